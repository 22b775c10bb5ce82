// The how-to-play popup: its panel and texts, and the little room its hand
// taps in (a wardrobe, a towel on a hook) and drags an item in (onto a shelf).

#include "tools/assetgen/art/FrontEndDrawings.h"
#include "tools/assetgen/kit/Words.h"

#include <cmath>
#include <numbers>

namespace {

// A soft shadow on the floor under a standing thing.
void floorShadow(cairo_t* cr, double cx, double y, double width) {
    cairo_save(cr);
    cairo_translate(cr, cx, y);
    cairo_scale(cr, 1, 0.22);
    cairo_arc(cr, 0, 0, width / 2, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
    setColour(cr, palette::kInk, 0.18);
    cairo_fill(cr);
}

void drawFlowerPotAt(cairo_t* cr, double cx, double bottom, double size) {
    const double weight = outlineFor(size);
    cairo_move_to(cr, cx - size * 0.3, bottom - size * 0.42);
    cairo_line_to(cr, cx + size * 0.3, bottom - size * 0.42);
    cairo_line_to(cr, cx + size * 0.22, bottom);
    cairo_line_to(cr, cx - size * 0.22, bottom);
    cairo_close_path(cr);
    fillShape(cr, hex(0xd8723e), weight);
    cairo_move_to(cr, cx, bottom - size * 0.42);
    cairo_line_to(cr, cx, bottom - size * 0.72);
    setColour(cr, palette::kLeaf);
    cairo_set_line_width(cr, weight * 1.3);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * size * 0.12, bottom - size * 0.56);
        cairo_rotate(cr, side * 0.6);
        cairo_scale(cr, 1, 0.45);
        cairo_arc(cr, 0, 0, size * 0.12, 0, 2 * std::numbers::pi);
        cairo_restore(cr);
        fillShape(cr, palette::kGrass, weight * 0.7);
    }
    for (int petal = 0; petal < 5; ++petal) {
        const double angle = petal * 2 * std::numbers::pi / 5;
        cairo_arc(cr, cx + std::cos(angle) * size * 0.11, bottom - size * 0.8 + std::sin(angle) * size * 0.11,
                  size * 0.09, 0, 2 * std::numbers::pi);
        fillShape(cr, palette::kWifeDress, weight * 0.6);
    }
    cairo_arc(cr, cx, bottom - size * 0.8, size * 0.07, 0, 2 * std::numbers::pi);
    fillFlat(cr, palette::kGold, weight * 0.6);
}

}  // namespace

// The panel: paper with its close button at the top right (x 516, y 746).
void drawHowToPlayPanel(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    drawPanel(cr, {0, 0, double(canvas.width()), double(canvas.height())});
    drawCloseButton(cr, 516, canvas.up(746), 29);
}

// The popup's title in the strip along the top, above page 2's text (which
// lies at y 676 to 766 of the panel and under this picture).
void drawHowToPlayTitle(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    drawIcon(cr, Icon::Question, 44, canvas.up(785), 32, palette::kGold);
    drawPanelTitle(cr, call.lang, {68, canvas.up(804), 300, 38}, words("howto.title", call.lang));
}

// "howtotext tap|drag": what the hand is showing, on a paper label.
void drawHowToPlayText(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    // Page 1's label ends at the card's right side: its paper stops 8
    // pixels short of the card's edge, the gap the card keeps on its left.
    const bool tap = call.arg(0) == "tap";
    const double right = tap ? 8 : 2;
    roundedRect(cr, {2, 2, w - 2 - right, h - 4}, 18);
    fillFlat(cr, lighter(palette::kGold, 0.6), 2.5);
    drawText(cr, call.lang, words(tap ? "howto.tap" : "howto.drag", call.lang), {14, 6, w - 26 - right, h - 12}, [] {
        TextStyle line = bodyText(36);
        line.wrap = false;
        return line;
    }());
}

// The room's window with the sun in it: the backdrop of both pages.
void drawHowToPlayRoom(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height(), weight = outlineFor(h) * 0.6;
    const Box frame{110, 40, w - 220, h - 90};
    roundedRect(cr, frame, 10);
    fillShape(cr, palette::kWood, weight);
    const Box glass{frame.x + 14, frame.y + 14, frame.width - 28, frame.height - 28};
    cairo_rectangle(cr, glass.x, glass.y, glass.width, glass.height);
    fillFlat(cr, palette::kSky, weight * 0.7);
    cairo_arc(cr, glass.x + glass.width * 0.72, glass.y + glass.height * 0.32, 34, 0, 2 * std::numbers::pi);
    fillShape(cr, palette::kGold, weight * 0.7);
    for (const auto& [x, y] : {std::pair{0.25, 0.35}, std::pair{0.45, 0.62}}) {
        const double cx = glass.x + glass.width * x, cy = glass.y + glass.height * y;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx - 18, cy, 14, 0, 2 * std::numbers::pi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy - 8, 18, 0, 2 * std::numbers::pi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 20, cy, 13, 0, 2 * std::numbers::pi);
        setColour(cr, palette::kWhite, 0.9);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, glass.x + glass.width / 2 - 4, glass.y, 8, glass.height);
    cairo_rectangle(cr, glass.x, glass.y + glass.height / 2 - 4, glass.width, 8);
    fillFlat(cr, palette::kWood, weight * 0.5);
    // curtains, and the sill
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? frame.x - 26 : frame.x + frame.width - 30;
        cairo_move_to(cr, x, 24);
        cairo_line_to(cr, x + 56, 24);
        cairo_curve_to(cr, x + 40, h * 0.5, x + 60, h * 0.7, x + 50, h - 40);
        cairo_line_to(cr, x + 6, h - 40);
        cairo_curve_to(cr, x - 4, h * 0.7, x + 16, h * 0.5, x, 24);
        fillShape(cr, palette::kWifeDress, weight);
    }
    cairo_rectangle(cr, 30, 14, w - 60, 12);
    fillFlat(cr, palette::kWoodDark, weight);
    cairo_rectangle(cr, frame.x - 20, frame.y + frame.height - 6, frame.width + 40, 16);
    fillShape(cr, palette::kWoodDark, weight);
}

// "wardrobe closed|open": the first thing the hand taps.
void drawWardrobe(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height(), weight = outlineFor(w);
    const bool open = call.arg(0) == "open";
    floorShadow(cr, w / 2, h - 6, w * 0.9);
    const Box body{10, 8, w - 20, h - 24};
    roundedRect(cr, body, 8);
    fillShape(cr, palette::kWood, weight);
    for (int foot = 0; foot < 2; ++foot) {
        cairo_rectangle(cr, foot == 0 ? body.x + 8 : body.x + body.width - 22, body.y + body.height, 14, 12);
        fillFlat(cr, palette::kWoodDark, weight * 0.7);
    }
    const double doorWidth = (body.width - 24) / 2;
    for (int door = 0; door < 2; ++door) {
        const Box d{body.x + 8 + door * (doorWidth + 8), body.y + 10, doorWidth, body.height - 20};
        if (open && door == 1) {
            // the right door swung open: the dark inside and a coat on its rail
            cairo_rectangle(cr, d.x, d.y, d.width, d.height);
            fillFlat(cr, palette::kWoodDark, weight * 0.7);
            cairo_move_to(cr, d.x + d.width * 0.5, d.y + 14);
            cairo_line_to(cr, d.x + d.width * 0.9, d.y + d.height * 0.65);
            cairo_line_to(cr, d.x + d.width * 0.1, d.y + d.height * 0.65);
            cairo_close_path(cr);
            fillShape(cr, palette::kHusbandShirt, weight * 0.7);
            cairo_move_to(cr, d.x + d.width, d.y);
            cairo_line_to(cr, w - 2, d.y - 6);
            cairo_line_to(cr, w - 2, d.y + d.height + 6);
            cairo_line_to(cr, d.x + d.width, d.y + d.height);
            cairo_close_path(cr);
            fillShape(cr, lighter(palette::kWood, 0.15), weight * 0.8);
            continue;
        }
        roundedRect(cr, d, 5);
        fillShape(cr, lighter(palette::kWood, 0.12), weight * 0.7);
        cairo_arc(cr, door == 0 ? d.x + d.width - 9 : d.x + 9, d.y + d.height * 0.5, 4.5, 0, 2 * std::numbers::pi);
        fillFlat(cr, palette::kGold, weight * 0.6);
    }
}

// "towel hanging|fallen": the second thing the hand taps, on its hook.
void drawTowel(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height(), weight = outlineFor(w);
    cairo_arc(cr, w / 2, 12, 7, 0, 2 * std::numbers::pi);
    fillShape(cr, palette::kMetal, weight * 0.7);
    if (call.arg(0) == "hanging") {
        cairo_move_to(cr, w * 0.22, 18);
        cairo_line_to(cr, w * 0.78, 18);
        cairo_line_to(cr, w * 0.74, h - 14);
        cairo_line_to(cr, w * 0.26, h - 14);
        cairo_close_path(cr);
        fillShape(cr, palette::kButtonBlue, weight);
        for (double y : {h * 0.62, h * 0.72}) {
            cairo_rectangle(cr, w * 0.26, y, w * 0.48, 5);
            fillFlat(cr, palette::kWhite, 0);
        }
        return;
    }
    // slipped off the hook: crumpled low, and what was behind it shows
    cairo_move_to(cr, w * 0.12, h - 8);
    cairo_curve_to(cr, w * 0.2, h * 0.58, w * 0.5, h * 0.7, w * 0.6, h * 0.56);
    cairo_curve_to(cr, w * 0.8, h * 0.6, w * 0.9, h * 0.8, w * 0.9, h - 8);
    cairo_close_path(cr);
    fillShape(cr, palette::kButtonBlue, weight);
    cairo_move_to(cr, w / 2, 20);
    cairo_line_to(cr, w / 2 + 10, 36);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, weight);
    cairo_stroke(cr);
}

// "shelf empty|full": where the dragged item goes; full holds the flower pot.
void drawShelf(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height(), weight = outlineFor(h) * 0.8;
    if (call.arg(0) == "full") drawFlowerPotAt(cr, w / 2, h - 16, 46);
    cairo_rectangle(cr, 4, h - 18, w - 8, 12);
    fillShape(cr, palette::kWood, weight);
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 22 : w - 34;
        cairo_move_to(cr, x, h - 6);
        cairo_line_to(cr, x + 12, h - 6);
        cairo_line_to(cr, x + 12, h - 1);
        cairo_line_to(cr, x, h - 1);
        cairo_close_path(cr);
        fillFlat(cr, palette::kWoodDark, weight * 0.6);
    }
    if (call.arg(0) == "empty") {
        // a faint outline where something could stand
        const double dashes[] = {5, 4};
        cairo_set_dash(cr, dashes, 2, 0);
        roundedRect(cr, {w / 2 - 22, 6, 44, h - 28}, 8);
        setColour(cr, palette::kInk, 0.35);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// The item the hand drags onto the shelf.
void drawFlowerPot(Canvas& canvas, const ArtCall&) {
    const double w = canvas.width(), h = canvas.height();
    floorShadow(canvas.cr(), w / 2, h - 6, w * 0.6);
    drawFlowerPotAt(canvas.cr(), w / 2, h - 6, h * 0.9);
}
