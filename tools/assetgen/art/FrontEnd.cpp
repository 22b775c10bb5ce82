// The title screen's pictures.

#include "tools/assetgen/kit/ArtCall.h"
#include "tools/assetgen/kit/Style.h"
#include "tools/assetgen/kit/Text.h"
#include "tools/assetgen/kit/Words.h"

#include <cmath>

namespace {

constexpr Words kWords[] = {
    {"title.name", "STASH", "스태시", "スタッシュ"},
    {"title.tagline", "Get the coin. Don't get caught.", "동전을 챙겨라. 들키지 말고!",
     "コインをゲット。バレないように！"},
};

// The game's name in fat gold letters on a wooden sign, the tagline under it.
void drawTitle(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const Box sign{w * 0.04, h * 0.06, w * 0.92, h * 0.62};
    dropShadow(cr, sign, 30, 8);
    roundedRect(cr, sign, 30);
    fillShape(cr, palette::kWood, outlineFor(h) * 1.2);
    TextStyle name;
    name.size = sign.height * 0.8;
    name.colour = palette::kGold;
    name.outline = palette::kInk;
    name.wrap = false;
    drawText(cr, call.lang, words("title.name", call.lang),
             {sign.x + 16, sign.y + 8, sign.width - 32, sign.height - 16}, name);
    TextStyle tagline;
    tagline.size = h * 0.16;
    tagline.colour = palette::kWhite;
    tagline.outline = palette::kInk;
    tagline.wrap = false;
    drawText(cr, call.lang, words("title.tagline", call.lang), {0, h * 0.72, w, h * 0.26}, tagline);
}

constexpr Art kArt[] = {
    {"title", drawTitle},
};

}  // namespace

std::span<const Art> frontEndArt() {
    return kArt;
}

std::span<const Words> frontEndWords() {
    return kWords;
}
