/*
 * Draws small shapes at coordinates and sizes chosen by the caller. Most of the shapes lay down a
 * cairo path and fill or stroke it at once, so whatever is drawn later covers what came before.
 * Nothing here saves or restores the context, so a caller must set its own colour and line width
 * again afterwards. Several outlines scale with the shape but have a lower limit, which keeps them
 * visible on tiny shapes.
 */
#include "tools/assetgen/art/rooms/RoomKit.h"

#include <cmath>
#include <numbers>

namespace rooms {

void line(cairo_t* cr, double x1, double y1, double x2, double y2, double width, Rgb colour) {
    strokeSegment(cr, {x1, y1}, {x2, y2}, width, colour);
}

void coin(cairo_t* cr, double cx, double cy, double radius) {
    // The rim has a floor of 1.5: a radius of 44 gives 4.4, while 6.5 would give 0.65 and is
    // raised to 1.5.
    const double weight = std::max(1.5, radius * 0.1);
    drawGoldDisc(cr, cx, cy, radius, weight, radius * 0.7, weight * 0.8);
    sparkle(cr, cx - radius * 0.35, cy - radius * 0.35, radius * 0.3);
}

void sparkle(cairo_t* cr, double cx, double cy, double radius, Rgb colour) {
    cairo_move_to(cr, cx, cy - radius);
    // Both control points sit on the centre, which pulls every side inward and leaves four sharp
    // tips.
    cairo_curve_to(cr, cx, cy, cx, cy, cx + radius, cy);
    cairo_curve_to(cr, cx, cy, cx, cy, cx, cy + radius);
    cairo_curve_to(cr, cx, cy, cx, cy, cx - radius, cy);
    cairo_curve_to(cr, cx, cy, cx, cy, cx, cy - radius);
    setColour(cr, colour);
    cairo_fill(cr);
}

namespace {

// Only lays down the path; the caller fills it. The first cairo_line_to acts as a move only when
// there is no current point, so any earlier path must be used up first. Ten corners, 36 degrees
// apart from the top, alternate between the full radius and 0.45 of it.
void star(cairo_t* cr, double cx, double cy, double radius) {
    for (int point = 0; point < 10; ++point) {
        const double angle = -std::numbers::pi / 2 + point * std::numbers::pi / 5;
        const double reach = point % 2 ? radius * 0.45 : radius;
        cairo_line_to(cr, cx + reach * std::cos(angle), cy + reach * std::sin(angle));
    }
    cairo_close_path(cr);
}

}  // namespace

void dizzyStars(cairo_t* cr, double cx, double cy, double radius) {
    ellipsePath(cr, cx, cy, radius, radius * 0.3);
    setColour(cr, palette::kInk, 0.35);
    cairo_set_line_width(cr, std::max(1.0, radius * 0.05));
    cairo_stroke(cr);
    for (int index = 0; index < 3; ++index) {
        // 0.4, 2.5 and 4.6 radians, about a third of a turn apart. The 0.3 on the sine matches the
        // flattened ring, so the stars sit on it.
        const double angle = 0.4 + index * 2.1;
        star(cr, cx + radius * std::cos(angle), cy + radius * 0.3 * std::sin(angle), radius * 0.28);
        fillFlat(cr, palette::kGold, std::max(1.0, radius * 0.05));
    }
}

void burstLines(cairo_t* cr, double cx, double cy, double inner, double outer, int count, double from, double to,
                double width, Rgb colour) {
    for (int index = 0; index < count; ++index) {
        // A single stroke takes the middle of the range, which also avoids a division by zero.
        const double t = count == 1 ? 0.5 : static_cast<double>(index) / (count - 1);
        const double angle = (from + (to - from) * t) * std::numbers::pi / 180;
        cairo_move_to(cr, cx + inner * std::cos(angle), cy + inner * std::sin(angle));
        cairo_line_to(cr, cx + outer * std::cos(angle), cy + outer * std::sin(angle));
    }
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void puff(cairo_t* cr, double cx, double cy, double radius, int lobes, Rgb colour, double weight) {
    // Drops the current point, so the rim is not joined to something drawn earlier.
    cairo_new_sub_path(cr);
    for (int lobe = 0; lobe < lobes; ++lobe) {
        const double a0 = 2 * std::numbers::pi * lobe / lobes, a1 = 2 * std::numbers::pi * (lobe + 1) / lobes;
        const double mid = (a0 + a1) / 2;
        // A lobe ends on the radius, but its control points lie 1.35 times as far out, so the rim
        // swells between the ends.
        cairo_curve_to(cr, cx + radius * 1.35 * std::cos(a0 + 0.1), cy + radius * 1.35 * std::sin(a0 + 0.1),
                       cx + radius * 1.35 * std::cos(mid + 0.3), cy + radius * 1.35 * std::sin(mid + 0.3),
                       cx + radius * std::cos(a1), cy + radius * std::sin(a1));
    }
    cairo_close_path(cr);
    fillShape(cr, colour, weight);
}

void drop(cairo_t* cr, double x, double y, double size, Rgb colour) {
    cairo_move_to(cr, x, y - size);
    cairo_curve_to(cr, x + size * 0.8, y, x + size * 0.6, y + size * 0.7, x, y + size * 0.7);
    cairo_curve_to(cr, x - size * 0.6, y + size * 0.7, x - size * 0.8, y, x, y - size);
    fillFlat(cr, colour, std::max(1.0, size * 0.12));
}

void bump(cairo_t* cr, double cx, double cy, double radius) {
    cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
    fillShape(cr, hex(0xf06a6a), std::max(1.2, radius * 0.15));
    // The glint reaches at most about 0.67 of the radius from the centre, so it stays inside the
    // swelling.
    cairo_arc(cr, cx - radius * 0.3, cy - radius * 0.3, radius * 0.25, 0, 2 * std::numbers::pi);
    setColour(cr, palette::kWhite, 0.6);
    cairo_fill(cr);
}

FigureJoints husband(cairo_t* cr, const Pose& pose, double x, double feetY, double height) {
    return drawFigure(cr, Who::Husband, pose, {x, feetY, height});
}

Pose armsUp(Face face) {
    Pose pose;
    pose.facing = Facing::Front;
    pose.face = face;
    pose.nearArm = {150, 20};
    pose.farArm = {150, 20};
    pose.nearLeg = {12, 0};
    pose.farLeg = {12, 0};
    return pose;
}

}  // namespace rooms
