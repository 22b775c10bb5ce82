#pragma once

#include <cairo.h>
#include <initializer_list>

struct Point2 {
    double x = 0;
    double y = 0;
};

// Path pieces every drawing builds on; each adds to the current path.
// An ellipse centred on (cx, cy), turned by `turn` radians; a radius of 0
// still gives a valid (tiny) path rather than a broken context.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double turn = 0);
// A closed polygon through the points in order.
void polygonPath(cairo_t* cr, std::initializer_list<Point2> points);
// A straight segment from `from` to `to`, left open.
void segmentPath(cairo_t* cr, Point2 from, Point2 to);
