/*
 * Draws the shared shapes in two steps: a helper such as roundedRect adds to the Cairo context's
 * current path, then fillShape, fillFlat or strokeInked paints that path and clears it. The larger
 * drawings are layers of such steps, painted back to front. Nothing here saves or restores the
 * context, so the source colour and line width stay changed after a call.
 */
#include "tools/assetgen/kit/Style.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double mix(double from, double to, double amount) {
    return from + (to - from) * amount;
}

}  // namespace

// The floor of 1.5 takes over when the shorter side is under 50 pixels.
double outlineFor(double shorterSide) {
    return std::max(1.5, shorterSide * 0.03);
}

Rgb lighter(Rgb colour, double amount) {
    return {mix(colour.r, 1, amount), mix(colour.g, 1, amount), mix(colour.b, 1, amount)};
}

Rgb darker(Rgb colour, double amount) {
    return {colour.r * (1 - amount), colour.g * (1 - amount), colour.b * (1 - amount)};
}

void setColour(cairo_t* cr, Rgb colour, double alpha) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

// The radius is capped at half the shorter side, so a large one gives a pill shape instead of
// crossing arcs. Cairo joins each arc to the one before with a straight line, which makes the
// sides.
void roundedRect(cairo_t* cr, Box box, double radius) {
    radius = std::min({radius, box.width / 2, box.height / 2});
    const double left = box.x, top = box.y, right = box.x + box.width, bottom = box.y + box.height;
    // Without a new subpath, a leftover current point would be joined to the first arc by a stray
    // line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, right - radius, top + radius, radius, -std::numbers::pi / 2, 0);
    cairo_arc(cr, right - radius, bottom - radius, radius, 0, std::numbers::pi / 2);
    cairo_arc(cr, left + radius, bottom - radius, radius, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, left + radius, top + radius, radius, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(cr);
}

void fillShape(cairo_t* cr, Rgb colour, double weight) {
    double x1, y1, x2, y2;
    // The gradient is fitted to the path's own bounds, so the path must be complete before the
    // call. Its axis leans right by a quarter of the width, which puts the lightest spot at the
    // top left.
    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    cairo_pattern_t* light = cairo_pattern_create_linear(x1, y1, x1 + (x2 - x1) * 0.25, y2);
    const Rgb top = lighter(colour, 0.3);
    cairo_pattern_add_color_stop_rgb(light, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(light, 0.35, colour.r, colour.g, colour.b);
    const Rgb bottom = darker(colour, 0.12);
    cairo_pattern_add_color_stop_rgb(light, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, light);
    // Preserving the path lets the stroke below reuse it; that stroke then clears it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, weight);
    cairo_stroke(cr);
}

void fillFlat(cairo_t* cr, Rgb colour, double weight) {
    setColour(cr, colour);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, weight);
    // With no outline there is no stroke to clear the path, so it is dropped here; otherwise it
    // would join the next shape.
    if (weight > 0)
        cairo_stroke(cr);
    else
        cairo_new_path(cr);
}

// With outer 10 and inner 6, 2 units of ink show on each side.
void strokeInked(cairo_t* cr, Rgb colour, double outer, double inner) {
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, outer);
    cairo_stroke_preserve(cr);
    setColour(cr, colour);
    cairo_set_line_width(cr, inner);
    cairo_stroke(cr);
}

void dropShadow(cairo_t* cr, Box box, double radius, double offset) {
    // Three faint layers, the largest first, share a top left corner and grow right and down.
    // Where all overlap the ink reaches about 0.25 opacity (1 - 0.91 cubed), fading in steps at
    // the edge.
    for (int ring = 3; ring >= 1; --ring) {
        roundedRect(cr, {box.x + offset, box.y + offset, box.width + ring, box.height + ring}, radius + ring);
        setColour(cr, palette::kInk, 0.09);
        cairo_fill(cr);
    }
}

Box buttonFace(Box box, Press press) {
    // A box 100 high has a lip of 9 and a face 91 high in both states; pressing only moves the
    // face down by 9.
    const double lip = std::max(2.0, box.height * 0.09);
    if (press == Press::Pressed) return {box.x, box.y + lip, box.width, box.height - lip};
    return {box.x, box.y, box.width, box.height - lip};
}

void drawButton(cairo_t* cr, Box box, Rgb colour, Press press) {
    const double weight = outlineFor(std::min(box.width, box.height)) * 0.8;
    const double radius = std::min(box.width, box.height) * 0.28;
    // A stroke straddles its path, so half the weight is taken off each side to keep the outline
    // inside the box.
    const double inset = weight / 2;
    box = {box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset};
    roundedRect(cr, box, radius);
    // This darker base fills the whole box; the face then covers all but the lip, which shows
    // below when released and above when pressed.
    fillFlat(cr, darker(colour, 0.35), weight);
    const Box face = buttonFace(box, press);
    roundedRect(cr, face, radius);
    if (press == Press::Pressed)
        fillFlat(cr, darker(colour, 0.15), weight);
    else
        fillShape(cr, colour, weight);
    if (press == Press::Released) {
        // the shine of the light on the upper edge
        roundedRect(cr,
                    {face.x + radius * 0.6, face.y + face.height * 0.1, face.width - radius * 1.2, face.height * 0.16},
                    face.height * 0.08);
        setColour(cr, palette::kWhite, 0.35);
        cairo_fill(cr);
    }
}

void drawPanel(cairo_t* cr, Box box, Rgb colour) {
    const double weight = outlineFor(std::min(box.width, box.height)) * 0.5;
    const double radius = std::min(box.width, box.height) * 0.07;
    // The shadow reaches past the box on the right and bottom by the offset plus 3.
    dropShadow(cr, box, radius, weight * 1.5);
    roundedRect(cr, {box.x + weight / 2, box.y + weight / 2, box.width - weight * 2, box.height - weight * 2}, radius);
    fillFlat(cr, colour, weight);
}

void strokeSegment(cairo_t* cr, Point2 from, Point2 to, double width, Rgb colour) {
    segmentPath(cr, from, to);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Expects an empty path, since cairo_arc would draw a line from an existing current point.
void drawGoldDisc(cairo_t* cr, double cx, double cy, double radius, double weight, double rimRadius, double rimWidth) {
    cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
    fillShape(cr, palette::kGold, weight);
    cairo_arc(cr, cx, cy, rimRadius, 0, 2 * std::numbers::pi);
    setColour(cr, palette::kGoldDark);
    cairo_set_line_width(cr, rimWidth);
    cairo_stroke(cr);
}

void drawPadlock(cairo_t* cr, double x, double y, double height) {
    const double width = height * 0.8, weight = std::max(1.5, height * 0.07);
    const double bodyTop = y - height * 0.05;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, bodyTop, width * 0.3, std::numbers::pi, 2 * std::numbers::pi);
    cairo_line_to(cr, x + width * 0.3, bodyTop);
    setColour(cr, palette::kInk);
    // The shackle is stroked twice, ink first and then metal, leaving 0.6 of the weight as ink on
    // each side. The body painted afterwards hides its lower ends.
    cairo_set_line_width(cr, weight * 2.2);
    cairo_stroke(cr);
    cairo_arc(cr, x, bodyTop, width * 0.3, std::numbers::pi, 2 * std::numbers::pi);
    setColour(cr, palette::kMetal);
    cairo_set_line_width(cr, weight);
    cairo_stroke(cr);
    roundedRect(cr, {x - width / 2, bodyTop, width, height * 0.55}, height * 0.08);
    fillShape(cr, palette::kGold, weight);
    cairo_arc(cr, x, bodyTop + height * 0.22, height * 0.07, 0, 2 * std::numbers::pi);
    cairo_rel_line_to(cr, 0, 0);
    setColour(cr, palette::kInk);
    cairo_fill(cr);
    cairo_rectangle(cr, x - height * 0.025, bodyTop + height * 0.22, height * 0.05, height * 0.16);
    cairo_fill(cr);
}

void drawCloseMark(cairo_t* cr, double x, double y, double radius, Press press) {
    const double weight = std::max(1.5, radius * 0.12);
    // The circle is drawn in by half the weight so the outline ends exactly at the radius: for 50,
    // the weight is 6 and the path lies at 47.
    cairo_arc(cr, x, y, radius - weight / 2, 0, 2 * std::numbers::pi);
    if (press == Press::Pressed)
        fillFlat(cr, darker(palette::kDanger, 0.25), weight);
    else
        fillShape(cr, palette::kDanger, weight);
    // Each tip lies about 0.59 of the radius from the centre, which keeps the cross clear of the
    // outline.
    const double arm = radius * 0.42;
    cairo_move_to(cr, x - arm, y - arm);
    cairo_line_to(cr, x + arm, y + arm);
    cairo_move_to(cr, x + arm, y - arm);
    cairo_line_to(cr, x - arm, y + arm);
    setColour(cr, palette::kWhite);
    cairo_set_line_width(cr, radius * 0.24);
    cairo_stroke(cr);
}
