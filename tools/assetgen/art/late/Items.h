#pragma once

#include "tools/assetgen/kit/Style.h"

#include <cairo.h>

// The items of stages 13 to 25, each drawn to fill a square box: the slot's
// picture, the item card's picture and the rooms' loose items share them.
namespace late {

// Draws item `number` inside `box`; false when it is not one of ours.
bool drawItem(cairo_t* cr, int number, Box box);

// Pieces the rooms draw on their own too.
void drawStone(cairo_t* cr, Box box);
void drawWateringCan(cairo_t* cr, Box box, double tilt);
void drawRubberFruit(cairo_t* cr, Box box);
void drawClippers(cairo_t* cr, Box box, double angle);
void drawHammer(cairo_t* cr, double x, double y, double length, double angle);
// The ordinary wooden flute, lying along the box.
void drawFlute(cairo_t* cr, Box box);
// The gifts of the spirit, worn on the head: 7 a rolling shell cap, 8 a
// charging bull's wig, 9 a propeller cap. `width` is the head's width.
void drawHeadgear(cairo_t* cr, int item, double cx, double headTop, double width);
void drawClover(cairo_t* cr, double cx, double cy, double size);

}  // namespace late
