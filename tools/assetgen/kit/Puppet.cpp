// The puppet's body: each figure's build and clothes, the limbs hung on
// their joints, and the order the parts are laid on each other.

#include "tools/assetgen/kit/Puppet.h"

#include "tools/assetgen/kit/ArtError.h"
#include "tools/assetgen/kit/PuppetParts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace puppet {

namespace {

using palette::kBeeGlove;
using palette::kBeeSuit;
using palette::kMantle;
using palette::kRunnerSkin;
using palette::kRunnerVest;
using palette::kSpiritRobe;
using palette::kSpiritSkin;

}  // namespace

// The figure first gets a full set of its own clothes, then the costume overwrites part of it, so
// this order matters. The mantle changes the top and sleeves; the bee suit also changes legs,
// hands and shoes, while skin, hair and apron colour stay the figure's own.
Outfit outfitOf(Who who, Costume costume) {
    Outfit outfit;
    switch (who) {
    case Who::Husband:
        outfit = {palette::kSkin,
                  palette::kHusbandHair,
                  palette::kHusbandShirt,
                  palette::kHusbandShirt,
                  palette::kHusbandTrousers,
                  hex(0x5a3a28),
                  palette::kSkin,
                  palette::kWhite};
        break;
    case Who::Wife:
        outfit = {palette::kSkin, palette::kWifeHair, palette::kWifeDress, palette::kWifeDress,
                  palette::kSkin, hex(0xa8283e),      palette::kSkin,      palette::kWifeApron};
        break;
    case Who::Runner:
        outfit = {kRunnerSkin, hex(0x231c18),   kRunnerVest, kRunnerSkin,
                  kRunnerSkin, palette::kWhite, kRunnerSkin, palette::kWhite};
        break;
    case Who::Spirit:
        outfit = {kSpiritSkin, palette::kWhite, kSpiritRobe, kSpiritRobe,
                  kSpiritRobe, kSpiritRobe,     kSpiritSkin, hex(0x7fa7d6)};
        break;
    }
    if (costume == Costume::Mantle) outfit.top = outfit.sleeve = kMantle;
    if (costume == Costume::BeeSuit) {
        outfit.top = outfit.sleeve = outfit.legs = kBeeSuit;
        outfit.hands = kBeeGlove;
        outfit.shoes = hex(0x4a4a52);
    }
    return outfit;
}

namespace {

// Each figure's build in parts of its standing height, feet at 0, up negative.
struct Build {
    Who who;
    double headY, headR;
    double neckY;
    double shoulderY, shoulderX;
    double armUpper, armLower, armWidth, handR;
    // The hip and the leg lengths belong together: the Husband's straight leg ends at -0.3 + 0.14
    // + 0.125 = -0.035, just above the ground line, where drawShoe puts the shoe. Changing hipY
    // alone would lift or sink the feet.
    double hipY, hipX;
    double legUpper, legLower, legWidth, footLength;
};

// Rows are filled by position, in the order of the fields above. The shirt, dress, vest and robe
// further down have fixed coordinates in the same units, so moving a shoulder or hip here moves
// the limbs but not those shapes.
constexpr Build kBuilds[] = {
    {Who::Husband, -0.8, 0.19, -0.6, -0.56, 0.14, 0.13, 0.125, 0.075, 0.043, -0.3, 0.065, 0.14, 0.125, 0.09, 0.12},
    {Who::Wife, -0.79, 0.145, -0.64, -0.6, 0.115, 0.15, 0.14, 0.052, 0.034, -0.43, 0.05, 0.205, 0.19, 0.055, 0.09},
    {Who::Runner, -0.845, 0.15, -0.68, -0.65, 0.115, 0.16, 0.15, 0.055, 0.035, -0.45, 0.055, 0.215, 0.2, 0.065, 0.1},
    {Who::Spirit, -0.78, 0.16, -0.62, -0.58, 0.13, 0.15, 0.14, 0.085, 0.04, -0.3, 0.05, 0.15, 0.14, 0.07, 0.09},
};

// The reference points into the static table, so a Figure can hold it without a copy. A figure
// with no row of its own gets the first one, the Husband's.
const Build& buildOf(Who who) {
    for (const Build& build : kBuilds)
        if (build.who == who) return build;
    return kBuilds[0];
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// A limb hung from `root`: its bend and its end. `side` is the direction a
// positive swing goes (+1 towards +x).
struct LimbPoints {
    Point2 root, joint, end;
    double lowerAngle = 0;  // degrees from straight down, towards `side`
};

// Angles are measured from straight down and the lower part's bend is added to the upper's. With
// side 1, upper 90 and lower -90, the upper part goes straight out along +x and the lower part
// hangs straight down from its end.
LimbPoints layLimb(Point2 root, double side, Limb limb, double upperLength, double lowerLength) {
    const double a = radians(limb.upper), b = radians(limb.upper + limb.lower);
    const Point2 joint{root.x + side * std::sin(a) * upperLength, root.y + std::cos(a) * upperLength};
    const Point2 end{joint.x + side * std::sin(b) * lowerLength, joint.y + std::cos(b) * lowerLength};
    // The side is already multiplied in, so a positive lowerAngle leans towards +x for either side
    // and drawShoe can turn by it directly.
    return {root, joint, end, side * (limb.upper + limb.lower)};
}

// Runs from 0 at the root over 1 at the joint to 2 at the end, so 1.5 is halfway down the lower
// part, whatever the two lengths are.
Point2 along(const LimbPoints& limb, double part) {
    if (part <= 1)
        return {limb.root.x + (limb.joint.x - limb.root.x) * part, limb.root.y + (limb.joint.y - limb.root.y) * part};
    part -= 1;
    return {limb.joint.x + (limb.end.x - limb.joint.x) * part, limb.joint.y + (limb.end.y - limb.joint.y) * part};
}

void strokeLimb(cairo_t* cr, const LimbPoints& limb, double upTo, Rgb colour, double width) {
    cairo_move_to(cr, limb.root.x, limb.root.y);
    const Point2 to = along(limb, upTo);
    // Past the joint the line must pass through it; without this point a bent limb would be drawn
    // as a straight cut from root to end.
    if (upTo > 1) cairo_line_to(cr, limb.joint.x, limb.joint.y);
    cairo_line_to(cr, to.x, to.y);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A limb of `colour` with a cover (sleeve, trouser leg) of `cover` over its
// first `coverTo` (1: the upper part, 2: all of it).
void drawLimb(cairo_t* cr, const LimbPoints& limb, double width, double weight, Rgb colour, Rgb cover, double coverTo) {
    // The outline is a wider ink stroke laid underneath: the colour on top leaves `weight` of ink
    // showing on both sides and round the ends.
    strokeLimb(cr, limb, 2, palette::kInk, width + 2 * weight);
    strokeLimb(cr, limb, 2, colour, width);
    if (coverTo <= 0) return;
    // The cover is 12% wider than the limb, so cloth stands out from the skin, and its own ink
    // stroke draws the edge where the sleeve ends.
    strokeLimb(cr, limb, coverTo, palette::kInk, width * 1.12 + 2 * weight);
    strokeLimb(cr, limb, coverTo, cover, width * 1.12);
    // the light along the limb's upper side
    if (coverTo >= 1) {
        // Reached when the whole upper part is covered. For the values drawArm passes, that means
        // the Spirit and the bee suit (2), not the short sleeves (0.7 and 0.35).
        cairo_move_to(cr, limb.root.x - width * 0.18, limb.root.y);
        const Point2 to = along(limb, std::min(coverTo, 1.0) * 0.9);
        cairo_line_to(cr, to.x - width * 0.18, to.y);
        setColour(cr, lighter(cover, 0.25), 0.8);
        cairo_set_line_width(cr, width * 0.3);
        cairo_stroke(cr);
    }
}

void drawShoe(cairo_t* cr, const LimbPoints& leg, const Build& build, bool front, double outward, Rgb colour,
              double weight) {
    cairo_save(cr);
    cairo_translate(cr, leg.end.x, leg.end.y);
    // Cairo's positive turn takes +y towards -x, hence the minus: the shoe's own down axis then
    // follows the shin, and the sole tilts with the leg.
    cairo_rotate(cr, -radians(leg.lowerAngle));
    // From the side the shoe reaches from 0.25 foot lengths behind the ankle to 0.85 in front of
    // it. From the front it is shorter and shifted a little to the outer side, given by the sign
    // of `outward`.
    const double forward = front ? outward * build.footLength * 0.12 : build.footLength * 0.3;
    const double length = front ? build.footLength * 0.42 : build.footLength * 0.55;
    ellipsePath(cr, forward, build.legWidth * 0.25, length, build.legWidth * 0.48);
    cairo_restore(cr);
    fillShape(cr, colour, weight);
}

// What the drawing helpers share during one drawFigure call. It refers to the caller's pose and a
// row of kBuilds, so it must not outlive that call.
struct Figure {
    Who who;
    const Pose& pose;
    const Build& build;
    Outfit outfit;
    bool front;
    double weight;  // the outline, in parts of the height
    // The matrix as drawFigure found it. Props are drawn under it and joints are reported in it,
    // while the body is drawn under matrices of its own.
    cairo_matrix_t caller;
    cairo_matrix_t callerInverse;
};

// Goes through device space with the matrix in force now, so it must be called while the frame
// that `local` was laid in is still set; after a change of frame the same point would land
// elsewhere.
Point2 toCaller(cairo_t* cr, const Figure& figure, Point2 local) {
    double x = local.x, y = local.y;
    cairo_user_to_device(cr, &x, &y);
    cairo_matrix_transform_point(&figure.callerInverse, &x, &y);
    return {x, y};
}

// The angle is taken after both points are mapped, so mirroring, lean and squash are in it. It
// counts from straight down towards +x: a forearm held level and forwards gives 90 for a figure
// facing right and -90 for one facing left.
Hand handFor(cairo_t* cr, const Figure& figure, const LimbPoints& arm, double height) {
    const Point2 end = toCaller(cr, figure, arm.end), joint = toCaller(cr, figure, arm.joint);
    return {end, std::atan2(end.x - joint.x, end.y - joint.y) * 180 / std::numbers::pi, height};
}

// Layers go from back to front: limb, thumb, hand, prop, then fingers. `hand` is filled in even
// when nothing is held.
void drawArm(cairo_t* cr, const Figure& figure, const LimbPoints& arm, bool far, HeldProp held, Hand& hand,
             double height) {
    const Build& build = figure.build;
    const Outfit& outfit = figure.outfit;
    // From the side the far arm is darkened to set it back; from the front both arms are equally
    // near and keep the same colour.
    const double shade = far && !figure.front ? 0.12 : 0;
    const Rgb skin = darker(figure.who == Who::Spirit ? outfit.sleeve : outfit.skin, shade);
    const Rgb sleeve = darker(outfit.sleeve, shade);
    double coverTo = 0.7;
    if (figure.who == Who::Wife) coverTo = 0.35;
    if (figure.who == Who::Runner) coverTo = 0;
    // This test comes last so that the bee suit covers the whole arm of whoever wears it,
    // overriding the Wife's short sleeve and the Runner's bare arm.
    if (figure.who == Who::Spirit || figure.pose.costume == Costume::BeeSuit) coverTo = 2;
    if (figure.who == Who::Wife && figure.pose.costume == Costume::Own) {
        // her puffed sleeve at the shoulder
        ellipsePath(cr, arm.root.x, arm.root.y + build.armWidth * 0.4, build.armWidth * 0.95, build.armWidth * 0.8);
        fillShape(cr, sleeve, figure.weight);
    }
    drawLimb(cr, arm, build.armWidth, figure.weight, skin, sleeve, coverTo);
    const Rgb hands = darker(outfit.hands, shade);
    // the thumb peeping out on the hand's front (for a figure facing the viewer: its inner) side
    const double dx = arm.end.x - arm.joint.x, dy = arm.end.y - arm.joint.y,
                 length = std::max(std::hypot(dx, dy), 1e-6);
    // For an arm hanging straight down, the sideways direction below is +x when this is 1. That is
    // forwards in a side view and towards the body for the far arm of a front view; the near arm
    // of a front view needs the opposite sign.
    const double inward = figure.front && !far ? -1 : 1;
    const double tx = dy / length * inward, ty = -dx / length * inward;
    ellipsePath(cr, arm.end.x + tx * build.handR * 0.85 - dx / length * build.handR * 0.2,
                arm.end.y + ty * build.handR * 0.85 - dy / length * build.handR * 0.2, build.handR * 0.42,
                build.handR * 0.42);
    fillFlat(cr, hands, figure.weight);
    cairo_arc(cr, arm.end.x, arm.end.y, build.handR, 0, 2 * std::numbers::pi);
    fillShape(cr, hands, figure.weight);
    hand = handFor(cr, figure, arm, height);
    if (!held) return;
    cairo_save(cr);
    // The prop is drawn in the caller's frame, the one `hand` is given in, so it is neither
    // mirrored nor squashed with the body. The restore brings back the arm's frame for the
    // fingers.
    cairo_set_matrix(cr, &figure.caller);
    held(cr, hand);
    cairo_restore(cr);
    // the fingers closing over the prop
    cairo_arc(cr, arm.end.x, arm.end.y, build.handR * 0.78, 0, 2 * std::numbers::pi);
    fillShape(cr, hands, figure.weight * 0.8);
}

void drawLeg(cairo_t* cr, const Figure& figure, const LimbPoints& leg, bool far, double outward) {
    const Build& build = figure.build;
    const double shade = far && !figure.front ? 0.12 : 0;
    const Rgb legs = darker(figure.outfit.legs, shade);
    // Trousers are just the limb's colour here: coverTo 0 makes drawLimb stop before the cover, so
    // the second colour is not used.
    drawLimb(cr, leg, build.legWidth, figure.weight, legs, legs, 0);
    drawShoe(cr, leg, build, figure.front, outward, darker(figure.outfit.shoes, shade), figure.weight);
}

// Only adds to the path, so several dots can share one fill; the new sub-path keeps lines from
// joining them.
void dot(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
}

void drawHusbandTorso(cairo_t* cr, const Figure& figure) {
    const double w = figure.weight;
    const Outfit& o = figure.outfit;
    if (figure.front) {
        // The seat of the trousers spans -0.34 to -0.24 and goes first, so the shirt's hem at
        // about -0.3 hides its upper edge.
        roundedRect(cr, {-0.15, -0.34, 0.3, 0.1}, 0.04);
        fillShape(cr, o.legs, w);
        const Point2 shirt[] = {{-0.07, -0.615}, {-0.15, -0.575}, {-0.165, -0.47}, {-0.175, -0.37}, {-0.15, -0.3},
                                {0.15, -0.3},    {0.175, -0.37},  {0.165, -0.47},  {0.15, -0.575},  {0.07, -0.615}};
        smoothClosed(cr, shirt);
        fillShape(cr, o.top, w);
        for (double side : {-1.0, 1.0}) {
            polygonPath(cr, {{side * 0.085, -0.625}, {side * 0.005, -0.585}, {side * 0.05, -0.54}});
            fillFlat(cr, palette::kWhite, w * 0.8);
        }
        for (double y : {-0.51, -0.43, -0.35})
            dot(cr, 0, y, 0.011);
    } else {
        roundedRect(cr, {-0.11, -0.34, 0.23, 0.1}, 0.04);
        fillShape(cr, o.legs, w);
        const Point2 shirt[] = {{-0.055, -0.615}, {-0.11, -0.56}, {-0.125, -0.43}, {-0.115, -0.3},
                                {0.125, -0.3},    {0.16, -0.38},  {0.13, -0.5},    {0.075, -0.6}};
        smoothClosed(cr, shirt);
        fillShape(cr, o.top, w);
        polygonPath(cr, {{0.075, -0.62}, {0.02, -0.59}, {0.065, -0.545}});
        fillFlat(cr, palette::kWhite, w * 0.8);
        // The buttons follow the slant of the belly: x is 0.116 at the top button, 0.1 at the
        // middle and 0.084 at the lowest.
        for (double y : {-0.51, -0.43, -0.35})
            dot(cr, 0.1 + (y + 0.43) * -0.2, y, 0.011);
    }
    // Fills the buttons of whichever view ran above; they are still the current path.
    setColour(cr, darker(o.top, 0.45));
    cairo_fill(cr);
}

void drawWifeTorso(cairo_t* cr, const Figure& figure) {
    const double w = figure.weight;
    const Outfit& o = figure.outfit;
    if (figure.front) {
        const Point2 dress[] = {{-0.055, -0.645}, {-0.12, -0.6},  {-0.1, -0.5}, {-0.08, -0.45}, {-0.15, -0.31},
                                {-0.215, -0.2},   {-0.2, -0.175}, {0, -0.165},  {0.2, -0.175},  {0.215, -0.2},
                                {0.15, -0.31},    {0.08, -0.45},  {0.1, -0.5},  {0.12, -0.6},   {0.055, -0.645}};
        smoothClosed(cr, dress);
        fillShape(cr, o.top, w);
        roundedRect(cr, {-0.06, -0.575, 0.12, 0.14}, 0.02);
        fillShape(cr, o.apron, w * 0.8);
        const Point2 apron[] = {{-0.085, -0.45}, {-0.13, -0.3}, {-0.14, -0.22}, {0, -0.205},
                                {0.14, -0.22},   {0.13, -0.3},  {0.085, -0.45}};
        smoothClosed(cr, apron);
        fillShape(cr, o.apron, w * 0.8);
        // The waistband goes over both apron parts because it hides where they meet: the bib ends
        // at -0.435 and the skirt part starts at -0.45, both within the band.
        roundedRect(cr, {-0.095, -0.465, 0.19, 0.03}, 0.01);
        fillFlat(cr, o.apron, w * 0.8);
        // the apron's pocket
        roundedRect(cr, {-0.045, -0.34, 0.09, 0.05}, 0.012);
        fillFlat(cr, o.apron, w * 0.6);
    } else {
        const Point2 dress[] = {{-0.045, -0.645}, {-0.085, -0.6},  {-0.08, -0.45}, {-0.15, -0.3},
                                {-0.18, -0.19},   {-0.16, -0.172}, {0.16, -0.175}, {0.17, -0.2},
                                {0.12, -0.31},    {0.07, -0.45},   {0.095, -0.53}, {0.065, -0.63}};
        smoothClosed(cr, dress);
        fillShape(cr, o.top, w);
        roundedRect(cr, {0.0, -0.57, 0.09, 0.13}, 0.02);
        fillShape(cr, o.apron, w * 0.8);
        const Point2 apron[] = {{0.0, -0.45},   {0.075, -0.45}, {0.12, -0.3},
                                {0.15, -0.215}, {0.02, -0.205}, {-0.02, -0.3}};
        smoothClosed(cr, apron);
        fillShape(cr, o.apron, w * 0.8);
        roundedRect(cr, {-0.085, -0.465, 0.165, 0.03}, 0.01);
        fillFlat(cr, o.apron, w * 0.8);
        // the bow tied at her back
        for (double dy : {-0.035, 0.035}) {
            ellipsePath(cr, -0.11, -0.45 + dy, 0.035, 0.022);
            fillFlat(cr, o.apron, w * 0.7);
        }
    }
}

void drawRunnerTorso(cairo_t* cr, const Figure& figure) {
    const double w = figure.weight;
    const Outfit& o = figure.outfit;
    const double x = figure.front ? 0 : 0.01;
    roundedRect(cr, {x - 0.115, -0.49, 0.23, 0.13}, 0.03);
    // The shorts have a fixed colour because the outfit's leg colour is the Runner's bare skin; a
    // costume therefore does not recolour them.
    fillShape(cr, hex(0x2f3550), w);
    const Point2 vest[] = {{x - 0.06, -0.68}, {x - 0.1, -0.64},  {x - 0.11, -0.55}, {x - 0.1, -0.46},
                           {x + 0.1, -0.46},  {x + 0.11, -0.55}, {x + 0.1, -0.64},  {x + 0.06, -0.68}};
    smoothClosed(cr, vest);
    fillShape(cr, o.top, w);
    const double bibX = figure.front ? x - 0.05 : x + 0.01;
    roundedRect(cr, {bibX, -0.6, 0.09, 0.08}, 0.01);
    fillFlat(cr, o.apron, w * 0.7);
    // the bib's number: one bold stroke
    cairo_move_to(cr, bibX + 0.035, -0.585);
    cairo_line_to(cr, bibX + 0.05, -0.592);
    cairo_line_to(cr, bibX + 0.05, -0.53);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 0.012);
    cairo_stroke(cr);
}

void drawSpiritRobe(cairo_t* cr, const Figure& figure) {
    const double w = figure.weight;
    const Outfit& o = figure.outfit;
    // The robe narrows to a tail that ends at the ground line, at (0.14, 0), in place of the legs,
    // which drawFigure leaves out for the Spirit.
    const Point2 robe[] = {{-0.07, -0.625}, {-0.15, -0.57}, {-0.18, -0.4}, {-0.14, -0.25},
                           {-0.06, -0.14},  {0.04, -0.06},  {0.14, 0.0},   {0.07, -0.1},
                           {0.13, -0.22},   {0.17, -0.4},   {0.15, -0.57}, {0.07, -0.625}};
    smoothClosed(cr, robe);
    fillShape(cr, o.top, w);
    roundedRect(cr, {-0.16, -0.45, 0.32, 0.035}, 0.015);
    fillFlat(cr, o.apron, w * 0.8);
}

void drawSpiritGlow(cairo_t* cr) {
    // The light fades to nothing at radius 0.6, the same radius as the disc filled below, so the
    // glow shows no edge. Change both together.
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, -0.55, 0.05, 0, -0.55, 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.9, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.9, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, 0, -0.55, 0.6, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this gives up ours without harm to it.
    cairo_pattern_destroy(glow);
}

// Widths are multiples of the figure's shoulder width, so one cape fits every build, while the hem
// stays at a fixed height near the ground.
void drawMantle(cairo_t* cr, const Figure& figure) {
    const Build& b = figure.build;
    const double w = figure.weight, top = b.neckY - 0.01, s = b.shoulderX;
    if (figure.front) {
        const Point2 cape[] = {{-0.06, top},     {-s * 1.35, b.shoulderY + 0.04},
                               {-s * 1.6, -0.3}, {-s * 1.75, -0.075},
                               {0, -0.06},       {s * 1.75, -0.075},
                               {s * 1.6, -0.3},  {s * 1.35, b.shoulderY + 0.04},
                               {0.06, top}};
        smoothClosed(cr, cape);
        fillShape(cr, figure.outfit.top, w);
        cairo_move_to(cr, 0, top + 0.05);
        cairo_line_to(cr, 0, -0.07);
    } else {
        const Point2 cape[] = {
            {-0.05, top},     {-s * 1.2, b.shoulderY + 0.05}, {-s * 1.6, -0.25}, {-s * 1.7, -0.075}, {s * 1.25, -0.07},
            {s * 1.25, -0.3}, {s * 1.05, b.shoulderY + 0.06}, {0.06, top}};
        smoothClosed(cr, cape);
        fillShape(cr, figure.outfit.top, w);
        cairo_move_to(cr, s * 0.6, top + 0.06);
        cairo_curve_to(cr, s * 0.8, -0.35, s * 0.7, -0.2, s * 0.85, -0.075);
    }
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, w * 0.7);
    cairo_stroke(cr);
    // The clasp comes after the cape's front line has been stroked, so it sits on top of the
    // line's upper end.
    dot(cr, figure.front ? 0 : s * 0.55, top + 0.035, 0.025);
    fillShape(cr, palette::kGold, w * 0.7);
}

void drawTorso(cairo_t* cr, const Figure& figure) {
    switch (figure.who) {
    case Who::Husband:
        drawHusbandTorso(cr, figure);
        break;
    case Who::Wife:
        drawWifeTorso(cr, figure);
        break;
    case Who::Runner:
        drawRunnerTorso(cr, figure);
        break;
    case Who::Spirit:
        drawSpiritRobe(cr, figure);
        break;
    }
}

}  // namespace
}  // namespace puppet

// Heights relative to the Husband: where he is 200 tall, the Wife is 224. drawFigure does not
// apply this and uses the height in its Placement as given.
double standingHeight(Who who) {
    switch (who) {
    case Who::Husband:
        return 1.0;
    case Who::Wife:
        return 1.12;
    case Who::Runner:
        return 1.15;
    case Who::Spirit:
        return 1.05;
    }
    return 1.0;
}

// Works in a frame where the figure is 1 tall, its feet at the origin and +x forwards. All limbs
// are laid first; then the parts are painted from back to front, switching between the body's
// frame and the leaning torso's, and joints are noted while their frame is set.
FigureJoints drawFigure(cairo_t* cr, Who who, const Pose& pose, Placement at) {
    using namespace puppet;
    const Build& build = buildOf(who);
    // The outline is divided by the height because the frame scales it up again; the floor of 1
    // keeps a height of 0 from dividing by zero.
    Figure figure{who,
                  pose,
                  build,
                  outfitOf(who, pose.costume),
                  pose.facing == Facing::Front,
                  outlineFor(at.height * 0.45) / std::max(at.height, 1.0),
                  {},
                  {}};
    cairo_get_matrix(cr, &figure.caller);
    // from the device back to the caller's frame, for the joints
    figure.callerInverse = figure.caller;
    cairo_matrix_invert(&figure.callerInverse);

    const double squash = std::clamp(pose.squash, 0.1, 3.0);
    // A flattened figure spreads and a stretched one thins: squash 0.5 gives 1.45 times the width,
    // squash 2 about 0.71, and 1 leaves it alone.
    const double widen = squash < 1 ? 1 + (1 - squash) * 0.9 : 1 / std::sqrt(squash);
    const double mirror = pose.facing == Facing::Left ? -1 : 1;

    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, at.height * widen * mirror, at.height * squash);
    // The lift is inside the scale, so it counts in figure heights and shrinks with squash: 0.2 at
    // height 100 and squash 0.5 raises the figure by 10.
    cairo_translate(cr, 0, -pose.lift);

    const Point2 hip{0, build.hipY};
    // From the side, both legs and arms swing forwards for a positive angle. From the front the
    // far side is mirrored, so positive angles spread the limbs outwards.
    const double nearSide = 1, farSide = figure.front ? -1 : 1;
    const double legSpread = figure.front ? build.hipX : build.hipX * 0.3;
    const LimbPoints nearLeg =
        layLimb({legSpread * nearSide, hip.y}, nearSide, pose.nearLeg, build.legUpper, build.legLower);
    const LimbPoints farLeg = layLimb({-legSpread, hip.y}, farSide, pose.farLeg, build.legUpper, build.legLower);

    // the upper body leans about the hip: arms are laid in its frame
    cairo_matrix_t body;
    cairo_get_matrix(cr, &body);
    // Starts from the body's matrix each time, so it can be called again after the legs or the
    // head without adding up leans. A positive lean takes the shoulders towards +x, about the hip.
    auto inTorso = [&] {
        cairo_set_matrix(cr, &body);
        cairo_translate(cr, hip.x, hip.y);
        cairo_rotate(cr, radians(pose.lean));
        cairo_translate(cr, -hip.x, -hip.y);
    };
    const double shoulderX = figure.front ? build.shoulderX : build.shoulderX * 0.15;
    // Stretch lengthens just the near forearm. The floor of 0.2 keeps some length in it, so the
    // hand still has a direction to point in.
    const LimbPoints nearArm = layLimb({shoulderX, build.shoulderY}, nearSide, pose.nearArm, build.armUpper,
                                       build.armLower * std::max(0.2, pose.armStretch));
    const LimbPoints farArm =
        layLimb({-shoulderX, build.shoulderY}, farSide, pose.farArm, build.armUpper, build.armLower);
    const bool armsShow = pose.costume != Costume::Mantle;

    FigureJoints joints;
    if (who == Who::Spirit) {
        inTorso();
        drawSpiritGlow(cr);
    }
    // From the side the far arm must go behind the body, so it is painted before legs and torso;
    // from the front it waits until after the head.
    if (!figure.front && armsShow) {
        inTorso();
        drawArm(cr, figure, farArm, true, pose.farHeld, joints.farHand, at.height);
    }
    // The legs use the frame without the lean, so the feet stay put while the upper body tips.
    cairo_set_matrix(cr, &body);
    if (who != Who::Spirit) {
        drawLeg(cr, figure, farLeg, true, -1);
        drawLeg(cr, figure, nearLeg, false, 1);
    }
    // Feet are reported for the Spirit too, from the laid limbs, though no legs are painted.
    joints.farFoot = toCaller(cr, figure, farLeg.end);
    joints.nearFoot = toCaller(cr, figure, nearLeg.end);
    inTorso();
    drawTorso(cr, figure);
    if (pose.costume == Costume::Mantle) drawMantle(cr, figure);

    // the head turns on the neck
    cairo_translate(cr, 0, build.neckY);
    // The turn happens with the origin at the neck; the next move goes up to the head's centre,
    // which is then the origin drawHead and the joints below work from.
    cairo_rotate(cr, radians(pose.headTilt));
    cairo_translate(cr, 0, build.headY - build.neckY);
    const bool lookingBack = pose.lookBack && !figure.front;
    if (lookingBack) cairo_scale(cr, -1, 1);
    drawHead(cr, {who, pose.face, pose.hair, pose.costume, !figure.front, 1 / at.height}, build.headR, figure.weight);
    joints.head = toCaller(cr, figure, {0, 0});
    // Measured from the centre to the crown, so the radius follows the vertical scale: the Husband
    // at height 200 and squash 0.5 gives 0.19 * 200 * 0.5 = 19.
    const Point2 headEdge = toCaller(cr, figure, {0, -build.headR});
    joints.headRadius = std::hypot(headEdge.x - joints.head.x, headEdge.y - joints.head.y);

    inTorso();
    if (figure.front && armsShow) drawArm(cr, figure, farArm, true, pose.farHeld, joints.farHand, at.height);
    if (armsShow) drawArm(cr, figure, nearArm, false, pose.nearHeld, joints.nearHand, at.height);
    // Under the mantle no arm or held prop is painted, but the hands are still worked out, so the
    // caller gets usable joints.
    if (!armsShow) {
        joints.nearHand = handFor(cr, figure, nearArm, at.height);
        joints.farHand = handFor(cr, figure, farArm, at.height);
    }
    cairo_restore(cr);
    // Drawn after the restore because the head joint is in the caller's frame. The sign follows
    // the face, so looking back turns it round.
    drawMarks(cr, pose.marks, joints.head, joints.headRadius, lookingBack ? -mirror : mirror);
    return joints;
}

// Takes what drawArm passes to a held prop. It runs in the caller's frame, so the shine stays at
// the coin's upper left whichever way the figure faces.
void holdCoin(cairo_t* cr, const Hand& hand) {
    const double r = hand.figureHeight * 0.055, weight = outlineFor(r * 3) * 0.7;
    // held at the fingertips, a little beyond the hand along the forearm
    const double a = hand.angle * std::numbers::pi / 180;
    const double x = hand.at.x + std::sin(a) * r * 0.9, y = hand.at.y + std::cos(a) * r * 0.9;
    drawGoldDisc(cr, x, y, r, weight, r * 0.68, weight * 0.7);
    cairo_move_to(cr, x - r * 0.45, y - r * 0.25);
    cairo_curve_to(cr, x - r * 0.35, y - r * 0.55, x - r * 0.1, y - r * 0.6, x + r * 0.05, y - r * 0.62);
    setColour(cr, palette::kWhite, 0.8);
    cairo_set_line_width(cr, r * 0.16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void drawFace(cairo_t* cr, Who who, Face face, Point2 centre, double size) {
    // the head with its hair and bun spans about 2.4 radii
    const double r = size / 2.45;
    // The hair rises above the head, so the centre is moved down to balance the picture. At size
    // 98 the radius is 40 and the Wife's head drops by 8.8, the others' by 6.
    const double drop = who == Who::Wife ? 0.22 * r : 0.15 * r;
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y + drop);
    // Nothing is scaled here, so the outline is in the caller's units, not in parts of a height as
    // in drawFigure, and is at least 1.
    puppet::drawHead(cr, {who, face, Hair::Own, Costume::Own, false}, r, std::max(1.0, outlineFor(size) * 0.6));
    cairo_restore(cr);
}

void drawPoseRow(Canvas& canvas, const PoseRow& row) {
    cairo_t* cr = canvas.cr();
    // A row's spot is in fractions of the canvas, and the figure's height is a share of the canvas
    // height, so a row fits any canvas size.
    const Placement at{row.spot.x * canvas.width(), row.spot.y * canvas.height(), row.spot.height * canvas.height()};
    if (row.behind) {
        // where the joints will be, from a figure drawn and thrown away
        cairo_push_group(cr);
        // The joints exist only once the figure is drawn, yet `behind` must paint first. The
        // figure is therefore drawn twice, and a held prop's function runs twice too, so it must
        // draw the same both times.
        const FigureJoints joints = drawFigure(cr, row.who, row.pose, at);
        // Popping the group hands us its pattern; destroying it unpainted keeps the trial figure
        // off the canvas and frees its surface.
        cairo_pattern_destroy(cairo_pop_group(cr));
        row.behind(cr, canvas, joints);
    }
    const FigureJoints joints = drawFigure(cr, row.who, row.pose, at);
    if (row.after) row.after(cr, canvas, joints);
}

// The call's first argument names the row. The first match is drawn, so a later row of the same
// name would not be reached, and an unknown name throws ArtError rather than leaving a blank
// picture.
void drawPoseCall(Canvas& canvas, const ArtCall& call, std::span<const PoseRow> rows) {
    const std::string& name = call.arg(0);
    for (const PoseRow& row : rows)
        if (row.name == name) {
            drawPoseRow(canvas, row);
            return;
        }
    throw ArtError("no pose row is called '" + name + "'");
}
