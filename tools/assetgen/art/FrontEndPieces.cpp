/*
 * Paints the pieces that the popups and panels are built from, straight onto a cairo context.
 * Positions measured from the bottom of a picture are first turned into top-down boxes, and the
 * painters take those boxes. A button is painted in layers: its body, then the icon and text
 * placed inside the face reported for the same press state. The shared state is the cairo context,
 * whose current path and source colour carry over from one step to the next, so the order of calls
 * decides both what lies on top and what a fill covers.
 */
#include "tools/assetgen/art/FrontEndDrawings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The given y is the lower edge measured upwards, while a Box starts at its top edge, so the
// height is added before the flip. A button at y 278 and 110 high asks for up(388).
Box gameBox(const Canvas& canvas, double x, double y, double width, double height) {
    return {x, canvas.up(y + height), width, height};
}

void drawWall(cairo_t* cr, Box area, double originX, double originY) {
    cairo_save(cr);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    // The stripes and diamonds below start before the area and run past its end, and this clip
    // cuts them off. The restore at the end lifts it again for the caller.
    cairo_clip(cr);
    setColour(cr, palette::kWall);
    cairo_paint(cr);
    // soft wallpaper stripes, every 64 points of the whole wall
    constexpr double kStripe = 64;
    setColour(cr, palette::kWallShade, 0.45);
    // The pattern is anchored to the whole wall, so pieces drawn with different origins line up.
    // With area.x 100 and originX 50, floor(150 / 64) is 2, so first is 128 - 50 = 78: the last
    // repeat at or left of the area.
    const double first = std::floor((area.x + originX) / kStripe) * kStripe - originX;
    for (double x = first; x < area.x + area.width; x += kStripe) {
        cairo_rectangle(cr, x + kStripe * 0.42, area.y, kStripe * 0.16, area.height);
    }
    cairo_fill(cr);
    // small diamonds between the stripes
    setColour(cr, palette::kWallShade, 0.7);
    const double rowFirst = std::floor((area.y + originY) / kStripe) * kStripe - originY;
    // One repeat further than the stripes, because a diamond is centred on its grid point and
    // reaches 5 to each side. One centred just past the right or bottom edge still shows its tip
    // inside.
    for (double x = first; x < area.x + area.width + kStripe; x += kStripe)
        for (double y = rowFirst; y < area.y + area.height + kStripe; y += kStripe) {
            cairo_move_to(cr, x, y - 5);
            cairo_line_to(cr, x + 5, y);
            cairo_line_to(cr, x, y + 5);
            cairo_line_to(cr, x - 5, y);
            cairo_close_path(cr);
        }
    cairo_fill(cr);
    cairo_restore(cr);
}

// Wrapping stays at the TextStyle default, so a caller that needs a single line must switch it
// off, as drawQuitText does.
TextStyle bodyText(double size) {
    TextStyle style;
    style.size = size;
    style.smallest = size * 0.45;
    style.colour = palette::kInk;
    return style;
}

void drawLabelledButton(cairo_t* cr, Lang lang, Box box, Rgb colour, Press press, const std::string& label) {
    drawButton(cr, box, colour, press);
    // Measured with the same press state as the body, so the label stays on the face in either
    // state.
    const Box face = buttonFace(box, press);
    const double pad = face.height * 0.07;
    TextStyle style;
    style.size = face.height * 0.62;
    style.smallest = face.height * 0.25;
    style.colour = palette::kWhite;
    style.outline = palette::kInk;
    style.wrap = false;
    // The side margins are one and a half times the pad and the top and bottom ones a single pad.
    // A face 60 high has a pad of 4.2, which leaves 6.3 on each side.
    drawText(cr, lang, label, {face.x + pad * 1.5, face.y + pad, face.width - pad * 3, face.height - 2 * pad}, style);
}

namespace {

// Only adds an ellipse to the path; the caller fills it. The scale is undone before that, so the
// outline is not stretched along with the shape.
void noteHead(cairo_t* cr, double x, double y, double r) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.25, 1);
    cairo_arc(cr, 0, 0, r, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
}

}  // namespace

// Shapes are laid out in units of s, half the size, around the centre, with y growing downwards.
// The path must be empty on entry: cairo_save does not set it aside, and an arc or line would join
// on to whatever is left in it.
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, Rgb colour) {
    // Sizes below 25 all get the minimum weight of 1.5; a size of 50 gets 3.
    const double s = size / 2, weight = std::max(1.5, size * 0.06);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (icon) {
    case Icon::Note:
        noteHead(cr, cx - s * 0.5, cy + s * 0.55, s * 0.28);
        noteHead(cr, cx + s * 0.45, cy + s * 0.4, s * 0.28);
        fillFlat(cr, colour, weight);
        // A head reaches 1.25 * 0.28 = 0.35 s to each side, so the stems at -0.18 s and 0.77 s
        // stand just inside the heads' right edges at -0.15 s and 0.8 s.
        cairo_move_to(cr, cx - s * 0.18, cy + s * 0.55);
        cairo_line_to(cr, cx - s * 0.18, cy - s * 0.7);
        cairo_line_to(cr, cx + s * 0.77, cy - s * 0.85);
        cairo_line_to(cr, cx + s * 0.77, cy + s * 0.4);
        strokeInked(cr, colour, weight * 2.6, weight * 1.1);
        break;
    case Icon::Speaker:
        cairo_move_to(cr, cx - s * 0.85, cy - s * 0.3);
        cairo_line_to(cr, cx - s * 0.45, cy - s * 0.3);
        cairo_line_to(cr, cx + s * 0.05, cy - s * 0.75);
        cairo_line_to(cr, cx + s * 0.05, cy + s * 0.75);
        cairo_line_to(cr, cx - s * 0.45, cy + s * 0.3);
        cairo_line_to(cr, cx - s * 0.85, cy + s * 0.3);
        cairo_close_path(cr);
        fillFlat(cr, colour, weight);
        for (int wave = 1; wave <= 2; ++wave) {
            // Without a new sub-path, cairo would draw a line from the end of the first wave to
            // the start of the second.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + s * 0.05, cy, s * 0.35 * wave, -std::numbers::pi / 3.5, std::numbers::pi / 3.5);
        }
        strokeInked(cr, colour, weight * 2.6, weight * 1.1);
        break;
    case Icon::Star:
        for (int point = 0; point < 10; ++point) {
            // Starts at the top and turns 36 degrees per point; even points are the tips and odd
            // ones the inner corners.
            const double angle = -std::numbers::pi / 2 + point * std::numbers::pi / 5,
                         r = point % 2 ? s * 0.42 : s * 0.95;
            cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
        }
        cairo_close_path(cr);
        fillFlat(cr, colour, weight);
        break;
    case Icon::Heart:
        cairo_move_to(cr, cx, cy + s * 0.85);
        cairo_curve_to(cr, cx - s * 1.3, cy - s * 0.1, cx - s * 0.6, cy - s * 1.1, cx, cy - s * 0.35);
        cairo_curve_to(cr, cx + s * 0.6, cy - s * 1.1, cx + s * 1.3, cy - s * 0.1, cx, cy + s * 0.85);
        fillFlat(cr, colour, weight);
        break;
    case Icon::Grid:
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                roundedRect(cr, {cx - s * 0.9 + column * s * 0.62, cy - s * 0.9 + row * s * 0.62, s * 0.5, s * 0.5},
                            s * 0.1);
        fillFlat(cr, colour, weight * 0.8);
        break;
    case Icon::Restart:
    case Icon::Next:
        if (icon == Icon::Restart) {
            // Runs from -63 to 261 degrees, which leaves a gap of 36 degrees near the top.
            cairo_arc(cr, cx, cy, s * 0.62, -std::numbers::pi * 0.35, std::numbers::pi * 1.45);
            strokeInked(cr, colour, s * 0.42, s * 0.22);
            const double ax = cx + s * 0.62 * std::cos(-std::numbers::pi * 0.35),
                         ay = cy + s * 0.62 * std::sin(-std::numbers::pi * 0.35);
            // The head sits on the arc's start and covers it, with its tip pointing left across
            // the gap, so the turn reads as anticlockwise.
            cairo_move_to(cr, ax - s * 0.42, ay - s * 0.2);
            cairo_line_to(cr, ax + s * 0.22, ay - s * 0.42);
            cairo_line_to(cr, ax + s * 0.12, ay + s * 0.3);
            cairo_close_path(cr);
            fillFlat(cr, colour, weight);
        } else {
            for (int arrow = 0; arrow < 2; ++arrow) {
                // Each triangle is 0.8 s long but the step is 0.75 s, so the first tip runs 0.05 s
                // into the second triangle and the two join.
                const double x = cx - s * 0.75 + arrow * s * 0.75;
                cairo_move_to(cr, x, cy - s * 0.7);
                cairo_line_to(cr, x + s * 0.8, cy);
                cairo_line_to(cr, x, cy + s * 0.7);
                cairo_close_path(cr);
            }
            fillFlat(cr, colour, weight);
        }
        break;
    case Icon::Question:
        cairo_arc(cr, cx, cy, s * 0.92, 0, 2 * std::numbers::pi);
        fillFlat(cr, colour, weight);
        {
            TextStyle mark;
            mark.size = s * 1.5;
            mark.colour = palette::kInk;
            mark.wrap = false;
            drawText(cr, Lang::En, "?", {cx - s, cy - s, 2 * s, 2 * s}, mark);
        }
        break;
    case Icon::Door:
        roundedRect(cr, {cx - s * 0.55, cy - s * 0.9, s * 1.1, s * 1.8}, s * 0.12);
        fillFlat(cr, colour, weight);
        cairo_arc(cr, cx + s * 0.3, cy + s * 0.05, s * 0.1, 0, 2 * std::numbers::pi);
        fillFlat(cr, palette::kInk, 0);
        break;
    case Icon::Play:
        cairo_move_to(cr, cx - s * 0.55, cy - s * 0.8);
        cairo_line_to(cr, cx + s * 0.8, cy);
        cairo_line_to(cr, cx - s * 0.55, cy + s * 0.8);
        cairo_close_path(cr);
        fillFlat(cr, colour, weight);
        break;
    }
    cairo_restore(cr);
}

void drawIconButton(cairo_t* cr, Lang lang, Box box, Rgb colour, Press press, Icon icon, const std::string& label) {
    drawButton(cr, box, colour, press);
    const Box face = buttonFace(box, press);
    const double iconSize = face.height * 0.56;
    const double iconX = face.x + face.height * 0.16 + iconSize / 2;
    drawIcon(cr, icon, iconX, face.y + face.height / 2, iconSize, palette::kWhite);
    TextStyle style;
    style.size = face.height * 0.4;
    style.smallest = face.height * 0.2;
    style.colour = palette::kWhite;
    style.outline = palette::kInk;
    style.lineSpacing = 0.9;
    // For a face 100 high the icon spans 16 to 72 and the text starts at 80, with 12 kept free on
    // the right. The face must therefore be wider than 0.92 of its height, or no width is left for
    // the label.
    const double textX = iconX + iconSize / 2 + face.height * 0.08;
    drawText(cr, lang, label,
             {textX, face.y + face.height * 0.1, face.x + face.width - textX - face.height * 0.12, face.height * 0.8},
             style);
}

void drawShade(cairo_t* cr, Box box) {
    const double weight = outlineFor(std::min(box.width, box.height)) * 0.8;
    const double radius = std::min(box.width, box.height) * 0.28;
    roundedRect(cr, {box.x + weight / 2, box.y + weight / 2, box.width - weight, box.height - weight}, radius);
    setColour(cr, palette::kInk, 0.38);
    cairo_fill(cr);
    // the upper rim in shadow: the face sits lower than its frame
    roundedRect(cr, {box.x + weight, box.y + weight, box.width - 2 * weight, box.height * 0.16}, radius * 0.5);
    // This strip lies over the first shade, so the two add up: 1 - 0.62 * 0.7 gives about 0.57 ink
    // there against 0.38 elsewhere.
    setColour(cr, palette::kInk, 0.3);
    cairo_fill(cr);
}

// Returns the front band without its tails, so that a caller can place text on it.
Box drawRibbon(cairo_t* cr, Box box, Rgb colour) {
    const double w = box.width, h = box.height, weight = outlineFor(h);
    for (int side = -1; side <= 1; side += 2) {
        const double x = side < 0 ? box.x + 4 : box.x + w - 4;
        cairo_move_to(cr, x, box.y + h * 0.3);
        // Multiplying by -side always leads inwards. The tails come first because the band then
        // hides their inner ends: at a width of 400 the left tail spans 4 to 64 and the band
        // starts at 38.
        cairo_line_to(cr, x - side * w * 0.15, box.y + h * 0.3);
        cairo_line_to(cr, x - side * w * 0.15, box.y + h * 0.91);
        cairo_line_to(cr, x, box.y + h * 0.91);
        cairo_line_to(cr, x - side * w * 0.045, box.y + h * 0.6);
        cairo_close_path(cr);
        fillShape(cr, darker(colour, 0.25), weight);
    }
    const Box band{box.x + w * 0.095, box.y + h * 0.1, w * 0.81, h * 0.71};
    roundedRect(cr, band, h * 0.13);
    fillShape(cr, colour, weight);
    return band;
}

void drawPanelTitle(cairo_t* cr, Lang lang, Box box, const std::string& text) {
    TextStyle style;
    style.size = box.height * 0.72;
    style.smallest = box.height * 0.3;
    style.colour = palette::kWoodDark;
    style.wrap = false;
    drawText(cr, lang, text, box, style);
}

// Here y is already measured from the top, so callers convert it with canvas.up first.
void drawCloseButton(cairo_t* cr, double x, double y, double radius) {
    // The shadow is a disc of the same radius, shifted right and down, and must be painted before
    // the mark so that only its edge shows.
    cairo_arc(cr, x + radius * 0.08, y + radius * 0.12, radius, 0, 2 * std::numbers::pi);
    setColour(cr, palette::kInk, 0.25);
    cairo_fill(cr);
    drawCloseMark(cr, x, y, radius, Press::Released);
}
