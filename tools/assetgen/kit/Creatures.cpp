// The animals: the cat, the mouse, the snake, the bee and the spider. Each
// is drawn in its own frame: units of its height, feet (or body) at the
// origin, facing +x; a left-facing one is the mirror image.

#include "tools/assetgen/kit/Creatures.h"

#include "tools/assetgen/kit/PuppetParts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using palette::kBeeYellow;
using palette::kCatEye;
using palette::kCatFur;
using palette::kCatStripe;
using palette::kMouseFur;
using palette::kPink;
using palette::kSnake;
using palette::kSnakeBelly;
using palette::kSnakeDark;
using palette::kSpider;

// The creature's frame: origin at its placement point, one unit its
// height, facing +x. Undone by cairo_restore.
double enter(cairo_t* cr, Facing facing, Placement at) {
    // This save stays open when the function returns, so each caller has to end with its own
    // cairo_restore.
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    // A height of zero would give a scale that can't be inverted, which puts the Cairo context
    // into an error state, and the return below would divide by zero.
    const double h = std::max(at.height, 1.0);
    cairo_scale(cr, facing == Facing::Left ? -h : h, h);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline weight is worked out at full size for half the height, then divided by h,
    // because the scale set above multiplies line widths by h again.
    return outlineFor(h * 0.5) / h;
}

// Stroking uses up the current path. Callers rely on this: they gather several lines in the path,
// then paint them with one call, and the next shape starts from an empty path.
void stroke(cairo_t* cr, Rgb colour, double width) {
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A thick stroke with an ink rim: legs, tails, necks.
void inkedStroke(cairo_t* cr, Rgb colour, double width, double weight) {
    // The first stroke clears the path, so a copy is kept for the second. The wide ink stroke lies
    // under the narrower coloured one: width 0.08 with weight 0.01 gives 0.10 of ink and leaves a
    // rim of 0.01 on each side. When the path holds several lines, all their ink goes down before
    // the colour, so no rim cuts across where they meet.
    cairo_path_t* path = cairo_copy_path(cr);
    stroke(cr, palette::kInk, width + 2 * weight);
    cairo_append_path(cr, path);
    stroke(cr, colour, width);
    cairo_path_destroy(path);
}

// Only extends the path; nothing shows until a stroke follows.
void line(cairo_t* cr, double x1, double y1, double x2, double y2) {
    segmentPath(cr, {x1, y1}, {x2, y2});
}

// ---- the cat: a ginger tabby with a white muzzle and green eyes

struct CatHead {
    // Centre and half width in the creature's units, where up is negative y. The head is a little
    // flatter than wide, 0.88 r from centre to chin.
    double x, y, r;
    bool eyesShut = false;
    bool mouthOpen = false;  // hissing: fangs out
    bool earsFlat = false;
};

// Paints from back to front: the ears come first so that the head ellipse covers their bases, and
// the face goes on top. Positions are fractions of r, so the head can be moved or resized without
// touching them.
void drawCatHead(cairo_t* cr, const CatHead& head, double weight) {
    const double x = head.x, y = head.y, r = head.r;
    for (double side : {-1.0, 1.0}) {
        // The lean moves the ear tip outwards while the height drops. Upright, the tip is 0.8 r
        // out and 1.35 r up; flattened, it is 1.45 r out and only 0.9 r up.
        const double lean = head.earsFlat ? 0.9 : 0.25;
        cairo_move_to(cr, x + side * r * 0.85, y - r * 0.35);
        cairo_line_to(cr, x + side * r * (0.55 + lean), y - r * (head.earsFlat ? 0.9 : 1.35));
        cairo_line_to(cr, x + side * r * 0.15, y - r * 0.8);
        cairo_close_path(cr);
        fillShape(cr, kCatFur, weight);
        cairo_move_to(cr, x + side * r * 0.7, y - r * 0.5);
        cairo_line_to(cr, x + side * r * (0.52 + lean * 0.8), y - r * (head.earsFlat ? 0.82 : 1.12));
        cairo_line_to(cr, x + side * r * 0.3, y - r * 0.75);
        cairo_close_path(cr);
        setColour(cr, kPink);
        cairo_fill(cr);
    }
    ellipsePath(cr, x, y, r, r * 0.88);
    fillShape(cr, kCatFur, weight);
    // tabby stripes on the brow
    for (double dx : {-0.25, 0.0, 0.25})
        line(cr, x + dx * r, y - r * 0.85, x + dx * r * 0.8, y - r * 0.55);
    // All three brow lines are still in the path here, so one stroke paints them together.
    stroke(cr, kCatStripe, r * 0.1);
    ellipsePath(cr, x, y + r * 0.38, r * 0.5, r * 0.35);
    fillFlat(cr, palette::kWhite, 0);
    const double eyeY = y - r * 0.05;
    for (double side : {-1.0, 1.0}) {
        const double ex = x + side * r * 0.42;
        if (head.eyesShut) {
            cairo_move_to(cr, ex - r * 0.17, eyeY + r * 0.04);
            cairo_curve_to(cr, ex - r * 0.08, eyeY - r * 0.12, ex + r * 0.08, eyeY - r * 0.12, ex + r * 0.17,
                           eyeY + r * 0.04);
            stroke(cr, palette::kInk, weight * 1.1);
        } else {
            ellipsePath(cr, ex, eyeY, r * 0.17, r * 0.2);
            fillFlat(cr, kCatEye, weight * 0.7);
            ellipsePath(cr, ex, eyeY, r * 0.05, r * 0.16);
            setColour(cr, palette::kInk);
            cairo_fill(cr);
        }
    }
    // nose, mouth, whiskers
    cairo_move_to(cr, x - r * 0.1, y + r * 0.2);
    cairo_line_to(cr, x + r * 0.1, y + r * 0.2);
    cairo_line_to(cr, x, y + r * 0.3);
    cairo_close_path(cr);
    fillFlat(cr, kPink, weight * 0.5);
    if (head.mouthOpen) {
        // The control points at 0.85 r pull the lower lip down to only about 0.73 r below the
        // centre. The fangs end at 0.6 r, so they stay inside the mouth; lengthen them only
        // together with it.
        cairo_move_to(cr, x - r * 0.3, y + r * 0.38);
        cairo_curve_to(cr, x - r * 0.25, y + r * 0.85, x + r * 0.25, y + r * 0.85, x + r * 0.3, y + r * 0.38);
        cairo_close_path(cr);
        fillFlat(cr, hex(0x8a2f3c), weight * 0.7);
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, x + side * r * 0.24, y + r * 0.4);
            cairo_line_to(cr, x + side * r * 0.16, y + r * 0.6);
            cairo_line_to(cr, x + side * r * 0.1, y + r * 0.4);
            cairo_close_path(cr);
            fillFlat(cr, palette::kWhite, weight * 0.4);
        }
    } else {
        cairo_move_to(cr, x, y + r * 0.3);
        cairo_curve_to(cr, x - r * 0.05, y + r * 0.45, x - r * 0.2, y + r * 0.45, x - r * 0.25, y + r * 0.35);
        // A second move begins the other half of the smile at the nose tip again, so no line joins
        // the two corners.
        cairo_move_to(cr, x, y + r * 0.3);
        cairo_curve_to(cr, x + r * 0.05, y + r * 0.45, x + r * 0.2, y + r * 0.45, x + r * 0.25, y + r * 0.35);
        stroke(cr, palette::kInk, weight * 0.8);
    }
    for (double side : {-1.0, 1.0})
        for (double dy : {-0.06, 0.08})
            line(cr, x + side * r * 0.45, y + r * 0.3, x + side * r * 1.25, y + r * (0.22 + dy));
    // The whiskers run from 0.45 r out to 1.25 r, past the head's edge at r, so they are painted
    // last, over both muzzle and cheeks.
    stroke(cr, palette::kInk, weight * 0.5);
}

void drawCatTail(cairo_t* cr, double x, double y, double cx1, double cy1, double cx2, double cy2, double ex, double ey,
                 double weight) {
    // One curve from the root (x, y) through two control points to the tip (ex, ey).
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, cx1, cy1, cx2, cy2, ex, ey);
    inkedStroke(cr, kCatFur, 0.08, weight);
    // The dark tip has a radius of 0.045, just over the tail's half width of 0.04, so it covers
    // the round line end. The stroke before it left the path empty; otherwise the arc would be
    // joined to the old point by a line.
    cairo_arc(cr, ex, ey, 0.045, 0, 2 * std::numbers::pi);
    fillFlat(cr, kCatStripe, weight * 0.8);
}

void drawCatLeg(cairo_t* cr, double x, double y, double footX, double footY, double weight) {
    line(cr, x, y, footX, footY);
    inkedStroke(cr, kCatFur, 0.085, weight);
    // The paw sits slightly ahead of the leg, towards +x, so it points the way the cat faces, also
    // after mirroring.
    ellipsePath(cr, footX + 0.015, footY, 0.05, 0.03);
    fillFlat(cr, palette::kWhite, weight * 0.8);
}

void drawSittingCat(cairo_t* cr, bool shut, double w) {
    // Tail first, then body, chest, forelegs and head, each covering the joint of the part before.
    // The tail's end still shows where it sweeps along the ground to the front.
    drawCatTail(cr, -0.15, -0.05, -0.45, -0.02, -0.35, 0.02, 0.15, 0.0, w);
    const Point2 body[] = {{-0.25, -0.05}, {-0.28, -0.25}, {-0.12, -0.5}, {0.08, -0.55},
                           {0.18, -0.35},  {0.2, -0.05},   {0, 0.0}};
    puppet::smoothClosed(cr, body);
    fillShape(cr, kCatFur, w);
    for (double dy : {-0.2, -0.3})
        line(cr, -0.26, dy, -0.16, dy + 0.03);
    stroke(cr, kCatStripe, 0.035);
    ellipsePath(cr, 0.07, -0.32, 0.08, 0.14);
    fillFlat(cr, palette::kWhite, 0);
    drawCatLeg(cr, 0.04, -0.3, 0.04, -0.02, w);
    drawCatLeg(cr, 0.14, -0.3, 0.15, -0.02, w);
    // The ear tips reach -0.68 - 0.2 * 1.35 = -0.95, so the seated cat nearly fills its height of
    // one unit. The flags left out here keep their defaults: mouth closed, ears up.
    drawCatHead(cr, {0.08, -0.68, 0.2, shut}, w);
}

void drawStandingCat(cairo_t* cr, CatPose pose, double w) {
    // The two walking pictures differ only in the feet. In the second the far hind foot moves from
    // -0.32 to -0.18 and the near one from -0.14 to -0.3, so showing them in turn makes the legs
    // swing past each other. Eating uses the feet of the first.
    const bool step = pose == CatPose::WalkToo;
    const bool eating = pose == CatPose::Eat;
    const double backY = -0.5;
    drawCatTail(cr, -0.35, backY + 0.05, -0.6, backY - 0.05, -0.55, -0.95, -0.42, -0.95, w);
    // far legs, then the body, then the near legs
    drawCatLeg(cr, -0.25, backY + 0.1, step ? -0.18 : -0.32, -0.03, w);
    // The far feet end at -0.03 and the near ones at 0; standing slightly higher in the picture
    // sets them further back.
    drawCatLeg(cr, 0.22, backY + 0.1, step ? 0.3 : 0.16, -0.03, w);
    ellipsePath(cr, -0.02, backY + 0.05, 0.4, 0.17);
    fillShape(cr, kCatFur, w);
    for (double dx : {-0.2, -0.05, 0.1})
        line(cr, dx, backY - 0.1, dx - 0.04, backY + 0.02);
    stroke(cr, kCatStripe, 0.04);
    drawCatLeg(cr, -0.2, backY + 0.12, step ? -0.3 : -0.14, 0, w);
    drawCatLeg(cr, 0.26, backY + 0.12, step ? 0.2 : 0.34, 0, w);
    // To eat, the head drops from -0.7 to -0.22. Its chin is then at -0.22 + 0.2 * 0.88 = -0.044,
    // just above the ground.
    if (eating)
        drawCatHead(cr, {0.5, -0.22, 0.2, true}, w);
    else
        drawCatHead(cr, {0.42, backY - 0.2, 0.2, false}, w);
}

void drawHissingCat(cairo_t* cr, double w) {
    drawCatTail(cr, -0.3, -0.55, -0.45, -0.75, -0.4, -0.95, -0.35, -1.0, w);
    drawCatLeg(cr, -0.28, -0.5, -0.3, -0.02, w);
    drawCatLeg(cr, 0.2, -0.5, 0.24, -0.02, w);
    // the arched back with its fur standing up
    cairo_move_to(cr, -0.38, -0.4);
    // Thirteen points follow a half ellipse from the rump (a = pi) over the back to the shoulder
    // (a = 0). Each odd point is pushed 0.06 outwards, which gives six tufts. The count of steps
    // must stay even so that both ends are smooth: they lie at x = -0.38 and 0.3, right above the
    // points where the belly line joins.
    for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0, a = std::numbers::pi * (1 - t);
        const double x = std::cos(a) * 0.34 - 0.04, y = -0.42 - std::sin(a) * 0.38;
        const double spike = i % 2 ? 0.06 : 0;
        cairo_line_to(cr, x + std::cos(a) * spike, y - std::sin(a) * spike);
    }
    cairo_line_to(cr, 0.3, -0.4);
    cairo_curve_to(cr, 0.2, -0.3, -0.3, -0.3, -0.38, -0.4);
    cairo_close_path(cr);
    fillShape(cr, kCatFur, w);
    drawCatLeg(cr, -0.22, -0.45, -0.2, 0, w);
    drawCatLeg(cr, 0.26, -0.45, 0.32, 0, w);
    // The three flags go by position: eyes open, mouth open, ears flat. Reordering the fields of
    // CatHead would silently change the face.
    drawCatHead(cr, {0.42, -0.48, 0.2, false, true, true}, w);
}

void drawPouncingCat(cairo_t* cr, double w) {
    // The hind feet trail behind near the ground while the forelegs reach ahead at about half
    // height or more, so the body between them is tilted with its front end up.
    drawCatTail(cr, -0.4, -0.35, -0.6, -0.3, -0.7, -0.45, -0.75, -0.6, w);
    drawCatLeg(cr, -0.3, -0.3, -0.55, -0.08, w);
    drawCatLeg(cr, -0.25, -0.32, -0.45, -0.02, w);
    ellipsePath(cr, 0, -0.45, 0.42, 0.16, -0.35);
    fillShape(cr, kCatFur, w);
    drawCatLeg(cr, 0.25, -0.6, 0.55, -0.62, w);
    drawCatLeg(cr, 0.22, -0.55, 0.5, -0.45, w);
    for (double dy : {-0.05, 0.0, 0.05})
        line(cr, 0.58, -0.62 + dy, 0.64, -0.64 + dy * 1.5);
    // Three claws just ahead of the upper paw, which ends at x = 0.55. Their spacing grows by half
    // from root to point, so they fan out.
    stroke(cr, palette::kInk, w);
    drawCatHead(cr, {0.38, -0.78, 0.2, false, true, false}, w);
}

}  // namespace

// Opens the creature's frame, hands its outline weight to the figure for the pose, and closes the
// frame. Each case has to break, not return, or the frame would leak into whatever the caller
// draws next.
void drawCat(cairo_t* cr, CatPose pose, Facing facing, Placement at) {
    const double w = enter(cr, facing, at);
    switch (pose) {
    case CatPose::Sit:
        drawSittingCat(cr, false, w);
        break;
    case CatPose::Chew:
        // Chewing is the sitting cat with its eyes shut, so alternating Sit and Chew moves nothing
        // but the eyes.
        drawSittingCat(cr, true, w);
        break;
    case CatPose::Walk:
    case CatPose::WalkToo:
    case CatPose::Eat:
        drawStandingCat(cr, pose, w);
        break;
    case CatPose::Hiss:
        drawHissingCat(cr, w);
        break;
    case CatPose::Pounce:
        drawPouncingCat(cr, w);
        break;
    }
    cairo_restore(cr);
}

// ---- the mouse: grey, big round ears, a long pink tail

namespace {

void drawMouseHead(cairo_t* cr, double x, double y, double r, bool squeak, double w) {
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, x + side * r * 0.75, y - r * 0.75, r * 0.6, 0, 2 * std::numbers::pi);
        fillShape(cr, kMouseFur, w);
        cairo_arc(cr, x + side * r * 0.75, y - r * 0.75, r * 0.36, 0, 2 * std::numbers::pi);
        setColour(cr, kPink);
        cairo_fill(cr);
    }
    ellipsePath(cr, x, y, r, r * 0.9);
    fillShape(cr, kMouseFur, w);
    // The eye grows with the head but never falls below 0.8 of the outline weight, so that it
    // doesn't vanish in a small picture. At r = 0.22 it is 0.031, and the lower limit takes over
    // once w passes 0.0385.
    const double eye = std::max(r * 0.14, w * 0.8);
    for (double side : {-1.0, 1.0}) {
        if (squeak) {
            // A frightened eye is a wide white disc with a small pupil. Both branches end with an
            // unpainted circle in the path, which the shared ink fill after them paints, as pupil
            // or as the whole eye.
            cairo_arc(cr, x + side * r * 0.38, y - r * 0.1, eye * 1.6, 0, 2 * std::numbers::pi);
            fillFlat(cr, palette::kWhite, w * 0.6);
            cairo_arc(cr, x + side * r * 0.38, y - r * 0.1, eye * 0.7, 0, 2 * std::numbers::pi);
        } else {
            cairo_arc(cr, x + side * r * 0.38, y - r * 0.1, eye, 0, 2 * std::numbers::pi);
        }
        setColour(cr, palette::kInk);
        cairo_fill(cr);
    }
    cairo_arc(cr, x, y + r * 0.32, std::max(r * 0.14, w), 0, 2 * std::numbers::pi);
    fillFlat(cr, kPink, w * 0.5);
    if (squeak) {
        ellipsePath(cr, x, y + r * 0.62, r * 0.18, r * 0.16);
        fillFlat(cr, hex(0x8a2f3c), w * 0.5);
    }
    for (double side : {-1.0, 1.0})
        for (double dy : {-0.08, 0.1})
            line(cr, x + side * r * 0.25, y + r * 0.38, x + side * r * 1.2, y + r * (0.3 + dy));
    stroke(cr, palette::kInk, w * 0.45);
}

}  // namespace

void drawMouse(cairo_t* cr, MousePose pose, Facing facing, Placement at) {
    const double w = enter(cr, facing, at);
    if (pose == MousePose::Run) {
        // The running mouse is stretched out along x: tail, legs, body and head follow in that
        // order, so each covers the root of the one before.
        cairo_move_to(cr, -0.35, -0.25);
        cairo_curve_to(cr, -0.6, -0.2, -0.7, -0.5, -0.95, -0.35);
        inkedStroke(cr, kPink, 0.04, w * 0.6);
        for (double x : {-0.22, 0.18}) {
            line(cr, x, -0.15, x - 0.08, 0);
            line(cr, x + 0.04, -0.15, x + 0.12, 0);
        }
        // Both pairs of legs are in the path by now and get their rim and colour in one go. In
        // each pair one foot goes 0.08 back and the other 0.08 forward of its own hip, a full
        // gallop.
        inkedStroke(cr, kPink, 0.05, w * 0.6);
        ellipsePath(cr, -0.05, -0.3, 0.36, 0.2);
        fillShape(cr, kMouseFur, w);
        // speed lines behind it
        for (double y : {-0.45, -0.3, -0.15})
            line(cr, -0.55, y, -0.8, y);
        stroke(cr, palette::kInk, w * 0.6);
        drawMouseHead(cr, 0.35, -0.5, 0.22, false, w);
    } else {
        const bool squeak = pose == MousePose::Squeak;
        cairo_move_to(cr, -0.15, -0.05);
        cairo_curve_to(cr, -0.5, 0.0, -0.55, -0.3, -0.4, -0.4);
        inkedStroke(cr, kPink, 0.04, w * 0.6);
        for (double x : {-0.12, 0.12}) {
            ellipsePath(cr, x, -0.02, 0.09, 0.035);
            fillFlat(cr, kPink, w * 0.6);
        }
        const Point2 body[] = {{-0.2, -0.05}, {-0.2, -0.35}, {0, -0.5}, {0.2, -0.35}, {0.2, -0.05}};
        puppet::smoothClosed(cr, body);
        fillShape(cr, kMouseFur, w);
        ellipsePath(cr, 0, -0.22, 0.11, 0.15);
        fillFlat(cr, lighter(kMouseFur, 0.5), 0);
        // The arms tell the moods apart: thrown up and outwards beside the head when squeaking,
        // otherwise two short paws held before the chest. They come after the belly patch so that
        // it can't cover them.
        if (squeak) {
            for (double side : {-1.0, 1.0})
                line(cr, side * 0.12, -0.4, side * 0.3, -0.62);
            inkedStroke(cr, kPink, 0.05, w * 0.6);
        } else {
            for (double side : {-1.0, 1.0})
                line(cr, side * 0.08, -0.35, side * 0.04, -0.25);
            inkedStroke(cr, kPink, 0.05, w * 0.6);
        }
        // The ears reach -0.68 - 0.22 * (0.75 + 0.6) = -0.977, which keeps the upright mouse
        // within its height of one unit.
        drawMouseHead(cr, 0, -0.68, 0.22, squeak, w);
    }
    cairo_restore(cr);
}

void drawMouseFace(cairo_t* cr, Point2 centre, double size) {
    // Unlike the whole creatures, the face is drawn without the scaled frame, so radius and
    // outline are in the caller's own units and the outline needs its own lower limit of 1.
    cairo_save(cr);
    // ears and head span about 2.6 head radii across and 2.2 down
    const double r = size / 2.7;
    const double w = std::max(1.0, outlineFor(size) * 0.6);
    // The ears rise 1.35 r above the head's centre but the chin is only 0.9 r below it. Moving the
    // head down by 0.2 r brings the middle of the whole face close to the given centre.
    drawMouseHead(cr, centre.x, centre.y + r * 0.2, r, false, w);
    cairo_restore(cr);
}

// ---- the snake: green with a yellow belly, coiled on its spot

namespace {

// One flattened ring of the body, given by its centre height and half axes. Rings are stacked from
// the bottom up, so each covers the back of the one below.
void drawCoil(cairo_t* cr, double y, double rx, double ry, double w) {
    ellipsePath(cr, 0, y, rx, ry);
    fillShape(cr, kSnake, w);
    // the diamonds along the coil's front
    for (int i = -2; i <= 2; ++i) {
        // Five diamonds from -0.7 rx to 0.7 rx. The middle one sits 0.35 ry below the centre and
        // the outer ones 0.21 ry, so the row bends with the front of the coil.
        const double x = i * rx * 0.35, dy = y + ry * 0.35 * (1 - std::abs(i) * 0.2);
        cairo_move_to(cr, x, dy - ry * 0.3);
        cairo_line_to(cr, x + rx * 0.1, dy);
        cairo_line_to(cr, x, dy + ry * 0.3);
        cairo_line_to(cr, x - rx * 0.1, dy);
        cairo_close_path(cr);
    }
    setColour(cr, kSnakeDark);
    cairo_fill(cr);
}

// The head is seen from the side, with one eye and the snout towards +x. Tongue and dropped jaw
// come before the skull, which hides their roots: the tongue starts at 1.0 r, inside the skull's
// edge at 0.2 r + 1.05 r = 1.25 r.
void drawSnakeHead(cairo_t* cr, double x, double y, double r, SnakeMood mood, double w) {
    const bool angry = mood == SnakeMood::Angry, asleep = mood == SnakeMood::Asleep;
    if (mood == SnakeMood::Awake) {
        // the forked tongue flicking out
        cairo_move_to(cr, x + r * 1.0, y + r * 0.2);
        cairo_line_to(cr, x + r * 1.6, y + r * 0.25);
        cairo_line_to(cr, x + r * 1.8, y + r * 0.1);
        // Goes back to the fork at 1.6 r to draw the second prong.
        cairo_move_to(cr, x + r * 1.6, y + r * 0.25);
        cairo_line_to(cr, x + r * 1.8, y + r * 0.4);
        stroke(cr, palette::kDanger, w * 1.2);
    }
    if (angry) {
        // the jaw dropped wide
        cairo_move_to(cr, x - r * 0.3, y + r * 0.1);
        cairo_line_to(cr, x + r * 1.3, y + r * 0.9);
        cairo_line_to(cr, x - r * 0.1, y + r * 0.75);
        cairo_close_path(cr);
        fillShape(cr, kSnake, w);
    }
    ellipsePath(cr, x + r * 0.2, y, r * 1.05, r * 0.7);
    fillShape(cr, kSnake, w);
    if (angry) {
        cairo_move_to(cr, x + r * 0.1, y + r * 0.3);
        cairo_line_to(cr, x + r * 1.2, y + r * 0.25);
        cairo_line_to(cr, x + r * 1.1, y + r * 0.75);
        cairo_close_path(cr);
        fillFlat(cr, hex(0x8a2f3c), w * 0.7);
        // Each fang hangs from the upper edge of the mouth, so the mouth's fill has to be painted
        // before them.
        for (double fx : {0.75, 1.05}) {
            cairo_move_to(cr, x + r * fx, y + r * 0.27);
            cairo_line_to(cr, x + r * (fx + 0.08), y + r * 0.55);
            cairo_line_to(cr, x + r * (fx + 0.15), y + r * 0.26);
            cairo_close_path(cr);
            fillFlat(cr, palette::kWhite, w * 0.5);
        }
    }
    const double ex = x + r * 0.45, ey = y - r * 0.2;
    if (asleep) {
        cairo_move_to(cr, ex - r * 0.25, ey);
        cairo_curve_to(cr, ex - r * 0.1, ey + r * 0.18, ex + r * 0.1, ey + r * 0.18, ex + r * 0.25, ey);
        stroke(cr, palette::kInk, w * 1.2);
    } else {
        ellipsePath(cr, ex, ey, r * 0.26, r * 0.3);
        fillFlat(cr, angry ? hex(0xffd23c) : palette::kWhite, w * 0.7);
        ellipsePath(cr, ex + r * 0.04, ey, r * 0.07, r * 0.22);
        setColour(cr, palette::kInk);
        cairo_fill(cr);
        if (angry) {
            // The brow falls towards the snout, from 0.5 r above the eye's centre to 0.25 r, which
            // makes the frown.
            line(cr, ex - r * 0.35, ey - r * 0.5, ex + r * 0.35, ey - r * 0.25);
            stroke(cr, palette::kInk, w * 1.5);
        }
    }
    // The nostril also has a lower limit tied to the outline, so it stays visible on a small
    // snake.
    cairo_arc(cr, x + r * 1.0, y - r * 0.15, std::max(r * 0.06, w * 0.5), 0, 2 * std::numbers::pi);
    setColour(cr, palette::kInk);
    cairo_fill(cr);
}

}  // namespace

void drawSnake(cairo_t* cr, SnakeMood mood, Facing facing, Placement at) {
    const double w = enter(cr, facing, at);
    const bool asleep = mood == SnakeMood::Asleep, angry = mood == SnakeMood::Angry;
    const double squat = asleep ? 0.75 : 1.0;
    // Centre height and half height shrink by the same factor, so the lowest ring keeps its bottom
    // on the ground: -0.12 + 0.12 = 0 awake and -0.09 + 0.09 = 0 asleep.
    drawCoil(cr, -0.12 * squat, 0.5, 0.12 * squat, w);
    drawCoil(cr, -0.25 * squat, 0.4, 0.11 * squat, w);
    if (asleep) {
        // Asleep, a third ring takes the place of the neck and the head rests on it: the ring's
        // top is at -0.33 - 0.09 = -0.42 and the head's centre at -0.44.
        drawCoil(cr, -0.33, 0.3, 0.09, w);
        // the tail tip curled over the front
        cairo_move_to(cr, -0.45, -0.08);
        cairo_curve_to(cr, -0.6, -0.05, -0.62, 0.0, -0.5, 0.0);
        inkedStroke(cr, kSnake, 0.05, w);
        drawSnakeHead(cr, 0.15, -0.44, 0.12, mood, w);
    } else {
        // the neck rising in an S from the top coil to the head
        const double top = angry ? -0.8 : -0.72;
        cairo_move_to(cr, -0.1, -0.3);
        // The neck's end, the hood, the head and the anger strokes are all placed from top, so
        // changing that one value raises or lowers them together.
        cairo_curve_to(cr, -0.35, -0.5, 0.2, top + 0.2, 0.0, top + 0.05);
        inkedStroke(cr, kSnake, 0.12, w);
        cairo_move_to(cr, -0.08, -0.32);
        // The belly stripe is nearly the same curve, shifted up to 0.03 to the front. With its
        // half width of 0.02 it stays within the neck's half width of 0.06; change both curves
        // together.
        cairo_curve_to(cr, -0.3, -0.5, 0.23, top + 0.2, 0.03, top + 0.07);
        stroke(cr, kSnakeBelly, 0.04);
        if (angry) {
            // the hood spread behind the head
            ellipsePath(cr, 0.0, top + 0.12, 0.16, 0.2);
            fillShape(cr, kSnake, w);
            ellipsePath(cr, 0.0, top + 0.16, 0.08, 0.13);
            fillFlat(cr, kSnakeBelly, 0);
        }
        drawSnakeHead(cr, 0.05, top, angry ? 0.15 : 0.12, mood, w);
        if (angry) {
            // the anger: short strokes bursting from the head
            for (int i = 0; i < 3; ++i) {
                // The angles are -63, -90 and -117 degrees; negative ones point up, since y grows
                // downwards. Each stroke runs from 0.18 to 0.26 away from a point over the snout.
                const double a = -std::numbers::pi * (0.35 + 0.15 * i);
                line(cr, 0.25 + std::cos(a) * 0.18, top + std::sin(a) * 0.18, 0.25 + std::cos(a) * 0.26,
                     top + std::sin(a) * 0.26);
            }
            stroke(cr, palette::kDanger, w * 1.5);
        }
    }
    cairo_restore(cr);
}

// ---- the bee: fat yellow and black, glassy wings

void drawBee(cairo_t* cr, bool wingsUp, bool angry, Facing facing, Placement at) {
    // The bee's origin lies in its body, not at its feet, so a caller can turn it about that
    // point.
    const double w = enter(cr, facing, at);
    // wings behind the body
    for (double dx : {-0.12, 0.05}) {
        // Raised wings sit higher and lean the opposite way from lowered ones; alternating the
        // flag makes them beat.
        const double turn = wingsUp ? -0.5 : 0.5;
        ellipsePath(cr, dx, wingsUp ? -0.28 : -0.08, 0.14, 0.24, turn);
        setColour(cr, hex(0xe6f6ff), 0.8);
        // Keeping the path lets the same wing shape be outlined after its see-through fill.
        cairo_fill_preserve(cr);
        stroke(cr, palette::kInk, w * 0.8);
    }
    // the sting
    cairo_move_to(cr, -0.3, 0.0);
    cairo_line_to(cr, -0.48, 0.06);
    cairo_line_to(cr, -0.3, 0.1);
    cairo_close_path(cr);
    fillFlat(cr, palette::kInk, w * 0.5);
    ellipsePath(cr, -0.02, 0.05, 0.32, 0.22);
    fillShape(cr, kBeeYellow, w);
    cairo_save(cr);
    ellipsePath(cr, -0.02, 0.05, 0.32, 0.22);
    // The stripes are plain upright bars taller than the body, and the clip trims them to its
    // curve. A clip can only be narrowed or restored, so it needs its own save and restore: if it
    // stayed on, the head, which reaches x = 0.51, would be cut off at the body's end at 0.3.
    cairo_clip(cr);
    for (double x : {-0.22, -0.06})
        roundedRect(cr, {x, -0.2, 0.08, 0.5}, 0.01);
    setColour(cr, palette::kInk);
    cairo_fill(cr);
    cairo_restore(cr);
    // head, antennae, face
    for (double dx : {0.0, 0.08}) {
        cairo_move_to(cr, 0.32 + dx * 0.5, -0.12);
        cairo_curve_to(cr, 0.32 + dx, -0.3, 0.4 + dx, -0.35, 0.45 + dx, -0.36);
        stroke(cr, palette::kInk, w);
        cairo_arc(cr, 0.45 + dx, -0.36, 0.025, 0, 2 * std::numbers::pi);
        setColour(cr, palette::kInk);
        cairo_fill(cr);
    }
    cairo_arc(cr, 0.36, 0.0, 0.15, 0, 2 * std::numbers::pi);
    fillShape(cr, kBeeYellow, w);
    cairo_arc(cr, 0.41, -0.03, 0.035, 0, 2 * std::numbers::pi);
    setColour(cr, palette::kInk);
    cairo_fill(cr);
    if (angry) {
        line(cr, 0.33, -0.11, 0.46, -0.06);
        stroke(cr, palette::kInk, w * 1.2);
        line(cr, 0.38, 0.07, 0.47, 0.06);
        stroke(cr, palette::kInk, w);
    } else {
        // Angles grow clockwise on the screen, so an arc from 0.2 to 0.8 pi passes through the
        // bottom of the circle and curves as a smile.
        cairo_arc(cr, 0.41, 0.04, 0.05, 0.2, std::numbers::pi * 0.8);
        stroke(cr, palette::kInk, w * 0.8);
    }
    cairo_restore(cr);
}

// ---- the spider: round and dark, eight bent legs, hanging on its thread

void drawSpider(cairo_t* cr, Placement at) {
    // the thread from the top of the picture
    double left = 0, top = 0;
    // Device point (0, 0) is the surface's top edge; converting it finds that edge in the caller's
    // units even when the caller has moved the frame. After a shift down by 50, for example, top
    // becomes -50. This has to happen before the creature's own frame is entered.
    cairo_device_to_user(cr, &left, &top);
    // The smaller value keeps the thread from running downwards when the spider's point lies above
    // the picture.
    cairo_move_to(cr, at.x, std::min(top, at.y));
    cairo_line_to(cr, at.x, at.y);
    setColour(cr, palette::kWhite, 0.9);
    // Still in the caller's units, so the width comes from the height: 2 for a spider of 100, and
    // no less than 1 for small ones.
    cairo_set_line_width(cr, std::max(1.0, at.height * 0.02));
    cairo_stroke(cr);
    const double w = enter(cr, Facing::Right, at);
    for (double side : {-1.0, 1.0})
        for (int i = 0; i < 4; ++i) {
            const double y = -0.1 + i * 0.08;
            cairo_move_to(cr, side * 0.15, y);
            // The knees rise 0.2 above the root on the first leg but only 0.08 on the last, while
            // the feet reach further down, so the four legs spread like a fan. The roots at 0.15
            // lie inside the body's circle of 0.26, which is painted over them.
            cairo_line_to(cr, side * 0.4, y - 0.2 + i * 0.04);
            cairo_line_to(cr, side * 0.5, y + 0.15 + i * 0.05);
            inkedStroke(cr, kSpider, 0.035, w * 0.5);
        }
    cairo_arc(cr, 0, 0.05, 0.26, 0, 2 * std::numbers::pi);
    fillShape(cr, kSpider, w);
    cairo_arc(cr, 0, -0.2, 0.15, 0, 2 * std::numbers::pi);
    fillShape(cr, kSpider, w);
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, side * 0.06, -0.22, 0.045, 0, 2 * std::numbers::pi);
        fillFlat(cr, palette::kWhite, 0);
        // The pupils sit 0.01 below the centres of the eyes, so the spider looks down.
        cairo_arc(cr, side * 0.06, -0.21, 0.02, 0, 2 * std::numbers::pi);
        setColour(cr, palette::kInk);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}
