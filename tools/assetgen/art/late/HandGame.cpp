// Stage 22: the hand game between the husband (left) and the wife (right):
// the three hand buttons, the sign between them, every bout's hands and
// reactions, and the lucky clover she wears until he takes it.

#include "tools/assetgen/art/late/Items.h"
#include "tools/assetgen/art/late/LateArt.h"
#include "tools/assetgen/art/late/Shapes.h"
#include "tools/assetgen/kit/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace late {

namespace {

constexpr Words kWords[] = {
    {"handgame.versus", "VS", "VS", "VS"},
};

// Hands 1, 2 and 3 of the game in the buttons' order: 2 beats 1, 3 beats 2,
// 1 beats 3.
constexpr HandSign kHands[] = {HandSign::Rock, HandSign::Paper, HandSign::Scissors};

// The three hand buttons on one bar: a fist, an open hand and a V, each on
// its own raised button where it is touched.
void drawHandButtons(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double H = canvas.height();
    const double lefts[] = {0, 226, 451};
    const Rgb colours[] = {hex(0xf07050), hex(0x4d9be0), hex(0x4cb860)};
    for (int i = 0; i < 3; ++i) {
        const Box button{lefts[i] + 1, 1, 128, H - 2};
        drawButton(cr, button, colours[i], Press::Released);
        const Box face = buttonFace(button, Press::Released);
        drawHandSign(cr, face.x + face.width / 2, face.y + face.height * 0.92, face.height * 0.86, kHands[i], 0);
    }
}

// The sign hung between the two players.
void drawVersus(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width();
    const double cx = W / 2, cy = 80, r = 46;
    strokeLine(cr, {cx, 0}, {cx, cy - r}, 4, palette::kInk);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    fillShape(cr, palette::kGold, outlineFor(W));
    TextStyle style;
    style.size = r;
    style.wrap = false;
    style.colour = palette::kDanger;
    style.outline = palette::kWhite;
    drawText(cr, call.lang, words("handgame.versus", call.lang), {cx - r * 0.8, cy - r * 0.6, r * 1.6, r * 1.2}, style);
    drawSparkle(cr, cx + r * 1.1, cy - r * 0.6, 22, palette::kWhite);
}

// "clover X,Y,W,H": the lucky four-leaf clover hairpin where it is worn (and touched).
void drawWornClover(Canvas& canvas, const ArtCall& call) {
    const Box b = boxArgs(canvas, call, 0).at(0);
    cairo_t* cr = canvas.cr();
    drawClover(cr, b.x + b.width / 2, b.y + b.height * 0.45, std::min(b.width, b.height) * 0.85);
    drawSparkle(cr, b.x + b.width * 0.9, b.y + b.height * 0.1, 16, palette::kWhite);
}

constexpr Art kArt[] = {
    {"handbuttons", drawHandButtons},
    {"versus", drawVersus},
    {"clover", drawWornClover},
};

}  // namespace

std::span<const Art> handGameArt() {
    return kArt;
}

std::span<const Words> handGameWords() {
    return kWords;
}

}  // namespace late
