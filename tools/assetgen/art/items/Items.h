#pragma once

#include "tools/assetgen/kit/Style.h"

#include <cairo.h>

// The things the husband carries, each one drawing for the item slot, the
// item card and, where it lies in a room, the room's picture. Each shape is
// drawn into the box it is given (Cairo's frame).
namespace items {

void stick(cairo_t* cr, Box box);
void flute(cairo_t* cr, Box box, bool golden);  // lying along the box
void shovel(cairo_t* cr, Box box);              // standing, blade down
// state 0 shut, 1 lid open with the coin, 2 lid open without it; the
// canister stands `apart` points further right of its stand, the drawing
// that much wider.
void cleaner(cairo_t* cr, Box box, int state, double apart = 0);
void canOpener(cairo_t* cr, Box box);
void tongs(cairo_t* cr, Box box);  // standing, tips down
void chocolates(cairo_t* cr, Box box);
void beeSuit(cairo_t* cr, Box box);
void mantle(cairo_t* cr, Box box);  // lying in a heap
void wand(cairo_t* cr, Box box);
void menuButton(cairo_t* cr, Box box);

// Item `number` centred in a square of `size` pixels at the canvas origin.
void drawItem(cairo_t* cr, int number, double size);

}  // namespace items
