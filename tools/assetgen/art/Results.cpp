// The results overlay: its label, the bar of its three buttons (stage list,
// replay, next) with their pressed states and the next stage's lock, and the
// link buttons along the bottom.

#include "tools/assetgen/art/FrontEndDrawings.h"
#include "tools/assetgen/kit/Words.h"

#include <cmath>
#include <numbers>

namespace {

// The bar's buttons, as the overlay's touch areas lie on its 580 x 90 picture.
constexpr double kListX = 8, kNextX = 372, kSideY = 8, kSideWidth = 200, kSideHeight = 70;
constexpr double kReplayX = 246, kReplaySize = 86;

void drawReplayButton(cairo_t* cr, Box box, Press press) {
    const double cx = box.x + box.width / 2, r = box.width / 2 - 2;
    const double sink = press == Press::Pressed ? 4 : 0;
    cairo_arc(cr, cx, box.y + box.height / 2 + 3, r - 1, 0, 2 * std::numbers::pi);
    fillFlat(cr, darker(palette::kGo, 0.35), 2.5);
    cairo_arc(cr, cx, box.y + box.height / 2 - 1 + sink, r - 4, 0, 2 * std::numbers::pi);
    if (press == Press::Pressed)
        fillFlat(cr, darker(palette::kGo, 0.15), 2.5);
    else
        fillShape(cr, palette::kGo, 2.5);
    drawIcon(cr, Icon::Restart, cx, box.y + box.height / 2 - 1 + sink, r * 1.05, palette::kWhite);
}

Box sideButton(const Canvas& canvas, double x) {
    return gameBox(canvas, x, kSideY, kSideWidth, kSideHeight);
}

}  // namespace

// "resultlabel clear|gameover": the big word over the results.
void drawResultLabel(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const bool clear = call.arg(0) == "clear";
    const Box band = drawRibbon(cr, {0, 0, w, h}, clear ? palette::kGo : palette::kDanger);
    TextStyle style;
    style.size = h * 0.5;
    style.smallest = h * 0.25;
    style.colour = clear ? palette::kGold : palette::kWhite;
    style.outline = palette::kInk;
    style.wrap = false;
    drawText(cr, call.lang, words(clear ? "result.clear" : "result.gameover", call.lang),
             {band.x + w * 0.03, band.y, band.width - w * 0.06, band.height}, style);
}

// The bar of the overlay's three buttons: the stage list, replay, next.
void drawResultBar(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    drawIconButton(cr, call.lang, sideButton(canvas, kListX), palette::kButtonBlue, Press::Released, Icon::Grid,
                   words("result.list", call.lang));
    drawReplayButton(cr, gameBox(canvas, kReplayX, 0, kReplaySize, kReplaySize), Press::Released);
    drawIconButton(cr, call.lang, sideButton(canvas, kNextX), palette::kButton, Press::Released, Icon::Next,
                   words("result.next", call.lang));
}

// The next button locked: grey-blue, a padlock instead of the arrows.
void drawNextLock(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const Box box = sideButton(canvas, kNextX);
    drawButton(cr, box, palette::kLocked, Press::Released);
    const Box face = buttonFace(box, Press::Released);
    drawPadlock(cr, face.x + face.height * 0.5, face.y + face.height * 0.52, face.height * 0.62);
    TextStyle style;
    style.size = face.height * 0.4;
    style.smallest = face.height * 0.2;
    style.colour = darker(palette::kLocked, 0.4);
    const double textX = face.x + face.height * 0.95;
    drawText(cr, call.lang, words("result.next", call.lang),
             {textX, face.y + face.height * 0.1, face.x + face.width - textX - 8, face.height * 0.8}, style);
}

// "resultcover list|next|replay": a button of the bar pressed, drawn over it.
void drawResultCover(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const Box whole{0, 0, double(canvas.width()), double(canvas.height())};
    const std::string& which = call.arg(0);
    if (which == "replay") {
        drawReplayButton(cr, whole, Press::Pressed);
    } else if (which == "list") {
        drawIconButton(cr, call.lang, whole, palette::kButtonBlue, Press::Pressed, Icon::Grid,
                       words("result.list", call.lang));
    } else {
        drawIconButton(cr, call.lang, whole, palette::kButton, Press::Pressed, Icon::Next,
                       words("result.next", call.lang));
    }
}

// "linkbutton review|social": the wide link button at the bottom.
void drawLinkButton(Canvas& canvas, const ArtCall& call) {
    const bool review = call.arg(0) == "review";
    const Box box{6, 10, canvas.width() - 12.0, canvas.height() - 20.0};
    drawIconButton(canvas.cr(), call.lang, box, review ? palette::kButton : palette::kButtonBlue, Press::Released,
                   review ? Icon::Star : Icon::Heart, words(review ? "link.review" : "link.social", call.lang));
}

// The square link to the maker's other games: a play sign over its words.
void drawGameListButton(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const Box box{6, 6, w - 12, h - 12};
    drawButton(cr, box, palette::kGo, Press::Released);
    const Box face = buttonFace(box, Press::Released);
    drawIcon(cr, Icon::Play, face.x + face.width / 2, face.y + face.height * 0.36, face.height * 0.42, palette::kWhite);
    TextStyle style;
    style.size = face.height * 0.2;
    style.smallest = face.height * 0.1;
    style.colour = palette::kWhite;
    style.outline = palette::kInk;
    style.lineSpacing = 0.9;
    drawText(cr, call.lang, words("link.games", call.lang),
             {face.x + 8, face.y + face.height * 0.62, face.width - 16, face.height * 0.34}, style);
}
