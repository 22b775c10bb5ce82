#pragma once

// The puppet's parts shared by its body and its head (not for the drawings
// themselves: they use Puppet.h).

#include "tools/assetgen/kit/Puppet.h"

namespace puppet {

// The colours each figure is dressed in.
struct Outfit {
    Rgb skin;
    Rgb hair;
    Rgb top;     // shirt, dress, vest, robe
    Rgb sleeve;  // the upper arm's cover
    Rgb legs;    // trousers, or bare legs
    Rgb shoes;
    Rgb hands;  // skin, or gloves
    Rgb apron;  // the wife's apron, the runner's bib
};

Outfit outfitOf(Who who, Costume costume);

// A head of radius r centred on the current origin, looking at the viewer
// or, with `side`, turned towards +x. `weight` is the ink outline.
struct HeadLook {
    Who who = Who::Husband;
    Face face = Face::Calm;
    Hair hair = Hair::Own;
    Costume costume = Costume::Own;
    bool side = false;
    double pixel = 1;  // one pixel in the head's units: the smallest a detail may get
};
void drawHead(cairo_t* cr, const HeadLook& look, double r, double weight);

// The marks of `marks` around a head at `centre` of radius r, in the frame
// the head ended up in; `towards` is +1 or -1, the side the figure faces.
void drawMarks(cairo_t* cr, Mark marks, Point2 centre, double r, double towards);

// A closed path through the points, smoothed into curves (Catmull-Rom).
void smoothClosed(cairo_t* cr, std::span<const Point2> points);

}  // namespace puppet
