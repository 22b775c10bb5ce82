// The screens' big pictures: the studio's logo, the title, the picture
// under it, the wall behind screens and rooms, the grid's header, the entry
// card and the stage preview cards.

#include "tools/assetgen/art/FrontEndDrawings.h"
#include "tools/assetgen/kit/Puppet.h"
#include "tools/assetgen/kit/Words.h"

#include <cmath>
#include <numbers>

namespace {

void drawCoin(cairo_t* cr, double cx, double cy, double r) {
    drawGoldDisc(cr, cx, cy, r, std::max(1.5, r * 0.12), r * 0.68, std::max(1.0, r * 0.08));
    cairo_arc(cr, cx - r * 0.35, cy - r * 0.35, r * 0.16, 0, 2 * std::numbers::pi);
    setColour(cr, palette::kWhite, 0.7);
    cairo_fill(cr);
}

// The studio's mark: a striped sock with a coin peeking out of its cuff.
void drawSock(cairo_t* cr, double cx, double cy, double size) {
    const double s = size, weight = outlineFor(size) * 0.7;
    drawCoin(cr, cx + s * 0.1, cy - s * 0.42, s * 0.16);
    cairo_move_to(cr, cx - s * 0.2, cy - s * 0.36);
    cairo_line_to(cr, cx + s * 0.26, cy - s * 0.36);
    cairo_line_to(cr, cx + s * 0.26, cy + s * 0.12);
    cairo_curve_to(cr, cx + s * 0.26, cy + s * 0.2, cx + s * 0.34, cy + s * 0.22, cx + s * 0.42, cy + s * 0.26);
    cairo_curve_to(cr, cx + s * 0.6, cy + s * 0.32, cx + s * 0.56, cy + s * 0.52, cx + s * 0.36, cy + s * 0.5);
    cairo_line_to(cr, cx - s * 0.06, cy + s * 0.46);
    cairo_curve_to(cr, cx - s * 0.24, cy + s * 0.44, cx - s * 0.2, cy + s * 0.3, cx - s * 0.2, cy + s * 0.18);
    cairo_close_path(cr);
    fillShape(cr, palette::kWifeApron, weight);
    cairo_save(cr);
    cairo_rectangle(cr, cx - s * 0.3, cy - s * 0.2, s, s * 0.1);
    cairo_rectangle(cr, cx - s * 0.3, cy - s * 0.02, s, s * 0.1);
    cairo_clip(cr);
    cairo_move_to(cr, cx - s * 0.2, cy - s * 0.36);
    cairo_line_to(cr, cx + s * 0.26, cy - s * 0.36);
    cairo_line_to(cr, cx + s * 0.26, cy + s * 0.12);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.18);
    cairo_close_path(cr);
    setColour(cr, palette::kWifeDress);
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRect(cr, {cx - s * 0.24, cy - s * 0.4, s * 0.54, s * 0.1}, s * 0.03);
    fillShape(cr, palette::kWifeDress, weight);
    // the heel and toe patches
    cairo_arc(cr, cx + s * 0.42, cy + s * 0.39, s * 0.09, -std::numbers::pi / 2, std::numbers::pi / 2);
    cairo_close_path(cr);
    fillFlat(cr, palette::kWifeDress, weight * 0.6);
}

// A chest of drawers with its top drawer pulled out and coins in it.
void drawChest(cairo_t* cr, Box box) {
    const double weight = outlineFor(box.width) * 0.5;
    roundedRect(cr, box, 10);
    fillShape(cr, palette::kWood, weight);
    const double drawer = (box.height - 40) / 3;
    for (int row = 1; row < 3; ++row) {
        const Box d{box.x + 14, box.y + 14 + row * (drawer + 6), box.width - 28, drawer};
        roundedRect(cr, d, 6);
        fillShape(cr, lighter(palette::kWood, 0.1), weight * 0.8);
        roundedRect(cr, {d.x + d.width / 2 - 20, d.y + d.height / 2 - 5, 40, 10}, 5);
        fillFlat(cr, palette::kGold, weight * 0.6);
    }
    const Box open{box.x + 4, box.y - 16, box.width - 8, drawer + 24};
    for (double x : {0.3, 0.5, 0.68})
        drawCoin(cr, open.x + open.width * x, open.y + 4, 13);
    roundedRect(cr, open, 6);
    fillShape(cr, lighter(palette::kWood, 0.18), weight * 0.8);
    roundedRect(cr, {open.x + open.width / 2 - 20, open.y + open.height / 2 - 5, 40, 10}, 5);
    fillFlat(cr, palette::kGold, weight * 0.6);
}

}  // namespace

// A gold coin filling the picture: the money of the how-to-play room.
void drawGoldCoin(Canvas& canvas, const ArtCall&) {
    const double r = canvas.width() / 2.0;
    drawCoin(canvas.cr(), r, r, r - 2);
}

// The studio's logo screen: our mark and name on plum.
void drawLogo(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    setColour(cr, palette::kInk);
    cairo_paint(cr);
    cairo_arc(cr, w / 2, h * 0.44, 170, 0, 2 * std::numbers::pi);
    setColour(cr, lighter(palette::kInk, 0.08));
    cairo_fill(cr);
    drawSock(cr, w / 2 - 40, h * 0.44, 280);
    TextStyle name;
    name.size = 58;
    name.smallest = 30;
    name.colour = palette::kPaper;
    name.wrap = false;
    drawText(cr, call.lang, words("logo.studio", call.lang), {40, h * 0.6, w - 80, 150}, name);
    TextStyle line = name;
    line.size = 28;
    line.smallest = 18;
    line.bold = false;
    line.colour = palette::kGold;
    drawText(cr, call.lang, words("logo.line", call.lang), {40, h * 0.6 + 150, w - 80, 60}, line);
}

// The game's name in fat gold letters on a wooden sign hung from two nails,
// a coin for the dot, the tagline under it.
void drawTitle(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const Box sign{w * 0.04, h * 0.08, w * 0.92, h * 0.6};
    dropShadow(cr, sign, 30, 8);
    roundedRect(cr, sign, 30);
    fillShape(cr, palette::kWood, outlineFor(h) * 1.2);
    // the grain of the planks
    setColour(cr, palette::kWoodDark, 0.35);
    for (double y : {0.3, 0.5}) {
        cairo_rectangle(cr, sign.x + 24, h * y, sign.width - 48, 3);
        cairo_fill(cr);
    }
    for (double x : {sign.x + 30, sign.x + sign.width - 30}) {
        cairo_arc(cr, x, sign.y + 22, 7, 0, 2 * std::numbers::pi);
        fillShape(cr, palette::kMetal, 2.5);
    }
    drawCoin(cr, sign.x + sign.width - 44, sign.y + sign.height - 34, 22);
    TextStyle name;
    name.size = sign.height * 0.8;
    name.colour = palette::kGold;
    name.outline = palette::kInk;
    name.wrap = false;
    drawText(cr, call.lang, words("title.name", call.lang),
             {sign.x + 40, sign.y + 10, sign.width - 100, sign.height - 20}, name);
    TextStyle tagline;
    tagline.size = h * 0.15;
    tagline.colour = palette::kWhite;
    tagline.outline = palette::kInk;
    tagline.wrap = false;
    drawText(cr, call.lang, words("title.tagline", call.lang), {0, h * 0.72, w, h * 0.26}, tagline);
}

// Under the title: the husband tiptoeing away from the chest of drawers
// with a coin, the wife peeking round the door.
void drawIntro(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    cairo_save(cr);
    cairo_translate(cr, w / 2, h - 26);
    cairo_scale(cr, 1, 0.16);
    cairo_arc(cr, 0, 0, w * 0.46, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
    setColour(cr, palette::kFloor, 0.6);
    cairo_fill(cr);
    drawChest(cr, {30, h - 200, 170, 180});
    Pose tiptoe;
    tiptoe.facing = Facing::Right;
    tiptoe.face = Face::Sly;
    tiptoe.lean = 12;
    tiptoe.nearArm = {-40, 80};
    tiptoe.farArm = {60, 60};
    tiptoe.nearLeg = {30, -40};
    tiptoe.farLeg = {-20, -10};
    tiptoe.nearHeld = [](cairo_t* cr, const Hand& hand) { drawCoin(cr, hand.at.x, hand.at.y, 16); };
    drawFigure(cr, Who::Husband, tiptoe, {w * 0.58, h - 24, 250});
    // the sneaking lines
    setColour(cr, palette::kInk, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int line = 0; line < 3; ++line) {
        cairo_move_to(cr, w * 0.4 - line * 4, h * 0.35 + line * 24);
        cairo_line_to(cr, w * 0.34 - line * 4, h * 0.35 + line * 24);
    }
    cairo_stroke(cr);
    // the wife peeking round the door frame on the right: the one not to be
    // caught by
    drawFace(cr, Who::Wife, Face::Surprised, {w - 52, 118}, 92);
    cairo_rectangle(cr, w - 40, 30, 40, h - 50);
    fillShape(cr, palette::kWood, outlineFor(w) * 0.5);
    TextStyle mark;
    mark.size = 48;
    mark.colour = palette::kWifeDress;
    mark.outline = palette::kInk;
    mark.wrap = false;
    drawText(cr, Lang::En, "?!", {w - 150, 40, 60, 60}, mark);
}

// The wall behind the screens and most rooms.
void drawWallPicture(Canvas& canvas, const ArtCall&) {
    drawWall(canvas.cr(), {0, 0, double(canvas.width()), double(canvas.height())}, 0, 0);
}

// Plain black: the fade covers and dark bands.
void drawBlack(Canvas& canvas, const ArtCall&) {
    setColour(canvas.cr(), hex(0x0c0b10));
    cairo_paint(canvas.cr());
}

// "heading KEY": a ribbon with the words under KEY (the grid's header).
void drawHeading(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const Box band = drawRibbon(cr, {0, 0, w, h}, palette::kWood);
    TextStyle style;
    style.size = h * 0.48;
    style.smallest = h * 0.24;
    style.colour = palette::kPaper;
    style.outline = palette::kInk;
    style.wrap = false;
    drawText(cr, call.lang, words(call.arg(0), call.lang),
             {band.x + w * 0.03, band.y, band.width - w * 0.06, band.height}, style);
}

// The card that drops in before a stage; the stage's number lands under it,
// so its bottom (screen y 488 to 518) stays clear.
void drawEntryCard(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const Box card{10, 6, w - 20, 112};
    drawPanel(cr, card, palette::kPaper);
    roundedRect(cr, {card.x + 12, card.y + 10, card.width - 30, card.height - 26}, 14);
    setColour(cr, palette::kWood, 0.25);
    cairo_fill(cr);
    TextStyle style;
    style.size = 78;
    style.smallest = 40;
    style.colour = palette::kButton;
    style.outline = palette::kInk;
    style.wrap = false;
    drawText(cr, call.lang, words("entry.card", call.lang), {card.x + 20, card.y + 8, card.width - 46, 90}, style);
}

// "preview N": until the rooms give their own, a card with the stage's door
// and number.
void drawStagePreview(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const Box card{4, 4, w - 10, h - 10};
    drawPanel(cr, card, palette::kWall);
    drawWall(cr, {card.x + 14, card.y + 14, card.width - 30, card.height - 30}, 0, 0);
    cairo_rectangle(cr, card.x + 14, card.y + card.height - 70, card.width - 30, 54);
    fillFlat(cr, palette::kFloor, 0);
    roundedRect(cr, {80, 40, 120, 170}, 10);
    fillShape(cr, palette::kWood, 3);
    cairo_arc(cr, 180, 128, 7, 0, 2 * std::numbers::pi);
    fillFlat(cr, palette::kGold, 2);
    drawCoin(cr, w - 130, h / 2 + 10, 40);
    TextStyle number;
    number.size = 150;
    number.colour = palette::kButton;
    number.outline = palette::kInk;
    number.wrap = false;
    drawText(cr, Lang::En, std::to_string(call.number(0)), {210, 20, 200, h - 40}, number);
}
