#pragma once

#include "tools/assetgen/kit/Canvas.h"
#include "tools/assetgen/kit/Creatures.h"
#include "tools/assetgen/kit/Paths.h"
#include "tools/assetgen/kit/Puppet.h"
#include "tools/assetgen/kit/Style.h"

#include <cairo.h>

// Small shapes the rooms share: lines, the coin in a scene, glints, the
// dizzy stars, puffs and bumps, and the husband in his usual poses.
namespace rooms {

using palette::kDirt;
using palette::kDirtDark;
using palette::kMantleHeap;
using palette::kMouseFur;
using palette::kPink;

void line(cairo_t* cr, double x1, double y1, double x2, double y2, double width, Rgb colour = palette::kInk);
// A gold coin as the money shows it, for scenes and items.
void coin(cairo_t* cr, double cx, double cy, double radius);
// A four-pointed glint.
void sparkle(cairo_t* cr, double cx, double cy, double radius, Rgb colour = palette::kWhite);
// A ring of little stars over a knocked head.
void dizzyStars(cairo_t* cr, double cx, double cy, double radius);
// Short strokes fanning out from a point: a sound, a ring, a sting.
void burstLines(cairo_t* cr, double cx, double cy, double inner, double outer, int count, double from, double to,
                double width, Rgb colour = palette::kInk);
// A soft puff of smoke or magic, `lobes` bumps round its rim.
void puff(cairo_t* cr, double cx, double cy, double radius, int lobes, Rgb colour, double weight);
// A drop of sweat or a tear.
void drop(cairo_t* cr, double x, double y, double size, Rgb colour);
// The red swelling and bite marks of a sting, a bite or a prick.
void bump(cairo_t* cr, double cx, double cy, double radius);

// The husband standing with his feet at (x, feetY), `height` tall.
FigureJoints husband(cairo_t* cr, const Pose& pose, double x, double feetY, double height);
Pose armsUp(Face face);

}  // namespace rooms
