/*
 * Draws the small motifs that scenes share, such as coins, water, sparkles and hand signs,
 * straight onto the caller's cairo context. Measures mostly follow from one radius, size or width,
 * so a motif keeps its proportions at different scales. Angles come in as degrees and, with y
 * running down, grow clockwise. Overlapping parts rely on paint order: dark edges go under their
 * colour, and fingers go under the palm that hides their roots. Nothing is kept between calls.
 */
#include "tools/assetgen/art/late/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace late {

namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

Box whole(const Canvas& canvas) {
    return {0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())};
}

double shorter(const Canvas& canvas) {
    return std::min(canvas.width(), canvas.height());
}

// The round cap is set between save and restore so it does not leak into the caller's later
// strokes.
void strokeLine(cairo_t* cr, Point2 from, Point2 to, double width, Rgb colour) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeSegment(cr, from, to, width, colour);
    cairo_restore(cr);
}

// The ink goes first and wider, and the colour covers its middle. A width of 16 with weight 3
// gives 22 points of ink, 3 showing on each side.
void inkedLine(cairo_t* cr, Point2 from, Point2 to, double width, Rgb colour, double weight) {
    strokeLine(cr, from, to, width + 2 * weight, palette::kInk);
    strokeLine(cr, from, to, width, colour);
}

void drawCoin(cairo_t* cr, double cx, double cy, double radius) {
    const double weight = outlineFor(radius * 2);
    drawGoldDisc(cr, cx, cy, radius - weight / 2, weight, radius * 0.72, std::max(1.0, radius * 0.08));
    // the raised star
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart from the top, alternate between long and short to make
        // five points. A radius of 50 gives 22.5 and 10.
        const double r = (i % 2 == 0) ? radius * 0.45 : radius * 0.2;
        const double a = radians(-90 + i * 36);
        if (i == 0)
            cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        else
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    // The path is not part of the saved state, so the star stays where it was traced and can be
    // filled after the restore.
    cairo_restore(cr);
    fillFlat(cr, lighter(palette::kGold, 0.45), weight * 0.5);
}

void drawCoinHeap(cairo_t* cr, double x, double y, double width) {
    // The lowest centres sit one r above y, so the heap rests on y. At width 100, r is 20 and the
    // top coin reaches 92 above y. Lower rows come first, so upper coins overlap them.
    const double r = width / 5;
    const Point2 spots[] = {{-1.6, -1}, {0, -1}, {1.6, -1}, {-0.8, -2.3}, {0.8, -2.3}, {0, -3.6}};
    for (Point2 s : spots)
        drawCoin(cr, x + s.x * r, y + s.y * r, r);
}

void drawWater(cairo_t* cr, Point2 from, Point2 to, double width) {
    const Rgb water = hex(0x5ab4f0);
    strokeLine(cr, from, to, width + 2, darker(water, 0.3));
    strokeLine(cr, from, to, width, water);
    strokeLine(cr, {from.x + width * 0.2, from.y}, {to.x + width * 0.2, to.y}, width * 0.25, lighter(water, 0.5));
    const double dx = to.x - from.x, dy = to.y - from.y;
    for (int i = 1; i <= 4; ++i) {
        // Dividing by 4.5 keeps the drops between about 0.22 and 0.89 of the way, clear of both
        // ends.
        const double t = i / 4.5;
        const double side = (i % 2 == 0 ? 1 : -1) * width * 1.1;
        ellipsePath(cr, from.x + dx * t + side, from.y + dy * t, width * 0.28, width * 0.4);
        fillFlat(cr, water, 1);
    }
}

void drawBurst(cairo_t* cr, double cx, double cy, double inner, double outer, int rays, Rgb colour, double width) {
    for (int i = 0; i < rays; ++i) {
        const double a = radians(i * 360.0 / rays + 12);
        strokeLine(cr, {cx + inner * std::cos(a), cy + inner * std::sin(a)},
                   {cx + outer * std::cos(a), cy + outer * std::sin(a)}, width, colour);
    }
}

// The lines trail back from (cx, cy), against the direction of angle. With angle 0, length 60 and
// width 4 they run left, 12 points apart, the middle one 60 long and the outer two 42.
void drawSpeedLines(cairo_t* cr, double cx, double cy, double length, double angle, Rgb colour, double width) {
    const double a = radians(angle), nx = -std::sin(a), ny = std::cos(a);
    for (int i = -1; i <= 1; ++i) {
        const double off = i * width * 3;
        const double l = length * (i == 0 ? 1.0 : 0.7);
        strokeLine(cr, {cx + nx * off, cy + ny * off},
                   {cx + nx * off - l * std::cos(a), cy + ny * off - l * std::sin(a)}, width, colour);
    }
}

void drawAngerMark(cairo_t* cr, double cx, double cy, double size) {
    // four curved strokes around the centre, each bulging in towards it
    const double w = size * 0.13;
    for (int i = 0; i < 4; ++i) {
        const double a = radians(45 + i * 90);
        // Each arc's centre lies 0.56 of size out and its radius is 0.3, so the stroke comes
        // within 0.26 of the mark's centre.
        const double px = cx + std::cos(a) * size * 0.56, py = cy + std::sin(a) * size * 0.56;
        const double towards = a + std::numbers::pi;
        // Without a fresh path, cairo_arc would draw a line from any current point to the start of
        // the arc.
        cairo_new_path(cr);
        cairo_arc(cr, px, py, size * 0.3, towards - 0.62, towards + 0.62);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeInked(cr, palette::kDanger, w + 4, w);
    }
}

void drawSparkle(cairo_t* cr, double cx, double cy, double size, Rgb colour) {
    const double s = size / 2, t = size * 0.12;
    polygonPath(cr, {{cx, cy - s},
                     {cx + t, cy - t},
                     {cx + s, cy},
                     {cx + t, cy + t},
                     {cx, cy + s},
                     {cx - t, cy + t},
                     {cx - s, cy},
                     {cx - t, cy - t}});
    fillFlat(cr, colour, std::max(1.0, size * 0.04));
}

// (x, y) is the wrist and the turning point. At angle 0 the hand points up, at 90 right and at 180
// down.
void drawHandSign(cairo_t* cr, double x, double y, double size, HandSign sign, double angle, Rgb skin) {
    const double weight = std::max(1.5, size * 0.05);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, radians(angle));
    const double w = size * 0.5;
    // the sleeve's cuff and the wrist
    roundedRect(cr, {-w * 0.42, -size * 0.18, w * 0.84, size * 0.22}, w * 0.1);
    fillShape(cr, skin, weight);
    // The finger turns about its root at half the hand's height. It reaches 0.6 of its width below
    // that point, so the palm painted afterwards covers the joint even when it is tilted.
    auto finger = [&](double fx, double tilt, double length, double width) {
        cairo_save(cr);
        cairo_translate(cr, fx, -size * 0.5);
        cairo_rotate(cr, radians(tilt));
        roundedRect(cr, {-width / 2, -length, width, length + width * 0.6}, width / 2);
        fillShape(cr, skin, weight);
        cairo_restore(cr);
    };
    switch (sign) {
    case HandSign::Rock: {
        // a round fist: four curled fingers in a row across the front, the
        // thumb folded over them
        roundedRect(cr, {-w * 0.6, -size * 0.78, w * 1.2, size * 0.66}, w * 0.36);
        fillShape(cr, skin, weight);
        // At size 100, w is 50 and the four fingers, 14 wide each, run from -28 to 28 on a fist
        // from -30 to 30.
        for (int i = 0; i < 4; ++i) {
            roundedRect(cr, {-w * 0.56 + i * w * 0.28, -size * 0.8, w * 0.28, size * 0.3}, w * 0.13);
            fillShape(cr, skin, weight * 0.9);
        }
        roundedRect(cr, {-w * 0.62, -size * 0.52, w * 0.9, size * 0.16}, size * 0.08);
        fillShape(cr, darker(skin, 0.08), weight * 0.9);
        break;
    }
    case HandSign::Paper: {
        // every finger spread wide open
        const double tilts[] = {-26, -9, 6, 22};
        for (int i = 0; i < 4; ++i)
            finger(-w * 0.36 + i * w * 0.24, tilts[i], size * (i == 1 || i == 2 ? 0.42 : 0.36), w * 0.22);
        cairo_save(cr);
        cairo_translate(cr, -w * 0.5, -size * 0.3);
        cairo_rotate(cr, radians(-62));
        roundedRect(cr, {-w * 0.12, -size * 0.3, w * 0.24, size * 0.34}, w * 0.12);
        fillShape(cr, skin, weight);
        cairo_restore(cr);
        roundedRect(cr, {-w * 0.5, -size * 0.58, w, size * 0.44}, w * 0.25);
        fillShape(cr, skin, weight);
        break;
    }
    case HandSign::Scissors: {
        // two fingers up in a V, the other two folded
        finger(-w * 0.16, -24, size * 0.52, w * 0.26);
        finger(w * 0.16, 24, size * 0.52, w * 0.26);
        // The palm's top lies above the finger roots, so it must come after both fingers to hide
        // where they cross.
        roundedRect(cr, {-w * 0.5, -size * 0.62, w, size * 0.5}, w * 0.28);
        fillShape(cr, skin, weight);
        ellipsePath(cr, w * 0.05, -size * 0.5, w * 0.38, size * 0.08);
        fillShape(cr, darker(skin, 0.06), weight * 0.8);
        break;
    }
    }
    cairo_restore(cr);
}

}  // namespace late
