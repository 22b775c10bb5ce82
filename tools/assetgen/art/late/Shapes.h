#pragma once

#include "tools/assetgen/kit/Canvas.h"
#include "tools/assetgen/kit/Puppet.h"
#include "tools/assetgen/kit/Style.h"

#include <cairo.h>
#include <initializer_list>

// Small drawing helpers the rooms of stages 13 to 25 share: paths, the coin,
// water, motion marks and the hand signs of the hand game. Coordinates are
// Cairo's (top left, y down).
namespace late {

Box whole(const Canvas& canvas);
double shorter(const Canvas& canvas);

// A stroked line with round ends.
void strokeLine(cairo_t* cr, Point2 from, Point2 to, double width, Rgb colour);
// A thick line drawn as an inked band: outline, then the colour inside.
void inkedLine(cairo_t* cr, Point2 from, Point2 to, double width, Rgb colour, double weight);

// The money: a gold disc with a darker rim and a raised star, as on the room's coin.
void drawCoin(cairo_t* cr, double cx, double cy, double radius);
// A few coins heaped on one another, their centre bottom at (x, y).
void drawCoinHeap(cairo_t* cr, double x, double y, double width);
// Falling water: a bright blue stream with drops, from `from` to `to`.
void drawWater(cairo_t* cr, Point2 from, Point2 to, double width);
// Short strokes fanned around a point: something moved or hit here.
void drawBurst(cairo_t* cr, double cx, double cy, double inner, double outer, int rays, Rgb colour, double width);
// Three short lines behind something moving, pointing along `angle` (degrees, 0 = right).
void drawSpeedLines(cairo_t* cr, double cx, double cy, double length, double angle, Rgb colour, double width);
// The red cross-shaped vein of anger.
void drawAngerMark(cairo_t* cr, double cx, double cy, double size);
// A sparkle of four points.
void drawSparkle(cairo_t* cr, double cx, double cy, double size, Rgb colour);

// The three hands of the hand game, told apart at a glance: a fist, an open
// hand, two fingers in a V. Drawn with the wrist at (x, y) pointing along
// `angle` (degrees, 0 = up), `size` tall.
enum class HandSign { Rock, Paper, Scissors };
void drawHandSign(cairo_t* cr, double x, double y, double size, HandSign sign, double angle, Rgb skin = palette::kSkin);

}  // namespace late
