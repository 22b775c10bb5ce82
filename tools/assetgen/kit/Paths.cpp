/*
 * Adds ellipses, polygons and segments to a cairo path and leaves filling or stroking to the
 * caller.
 */
#include "tools/assetgen/kit/Paths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double turn) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    // A zero scale would leave the context with a matrix it cannot invert.
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    // Without a new sub-path, a line would join the current point to the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    // The path outlives the restore, so a later stroke keeps an even width.
    cairo_restore(cr);
}

void polygonPath(cairo_t* cr, std::initializer_list<Point2> points) {
    bool first = true;
    for (Point2 p : points) {
        if (first)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr);
}

void segmentPath(cairo_t* cr, Point2 from, Point2 to) {
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
}
