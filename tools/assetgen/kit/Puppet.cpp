#include "tools/assetgen/kit/Puppet.h"

#include <cmath>

// A first stand-in: a round head on a body line, until the puppet is drawn.
FigureJoints drawFigure(cairo_t* cr, Who, const Pose&, Placement at) {
    FigureJoints joints;
    joints.headRadius = at.height * 0.12;
    joints.head = {at.x, at.y - at.height + joints.headRadius};
    cairo_arc(cr, joints.head.x, joints.head.y, joints.headRadius, 0, 2 * M_PI);
    fillShape(cr, palette::kSkin, outlineFor(at.height) * 0.5);
    cairo_move_to(cr, at.x, joints.head.y + joints.headRadius);
    cairo_line_to(cr, at.x, at.y);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, outlineFor(at.height));
    cairo_stroke(cr);
    joints.nearHand = joints.farHand = {at.x, at.y - at.height * 0.5};
    return joints;
}
