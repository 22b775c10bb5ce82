// The husband's scenes in stages 1 to 12: one pose row per picture, with
// what he carries, wears or suffers, so a scene read frame by frame tells
// its story.

#include "tools/assetgen/art/items/Items.h"
#include "tools/assetgen/art/rooms/RoomKit.h"
#include "tools/assetgen/art/rooms/Rooms.h"

#include <cmath>
#include <numbers>

namespace rooms {

namespace {

// The forearm's direction as a unit step in Cairo's frame.
Point2 along(const Hand& hand) {
    // Angle 0 hangs straight down and 90 points to the right: with y growing downwards, sine goes
    // to x and cosine to y, so 45 degrees gives about (0.71, 0.71). The step has length one, so
    // callers multiply it by a length in pixels.
    const double a = hand.angle * std::numbers::pi / 180;
    return {std::sin(a), std::cos(a)};
}

// Shared by holdStick and trapOnStick, so that the trap sits exactly on the stick's tip. A figure
// 300 tall gets a stick 102 long. Change the proportion here, not in one of the two callers.
double stickLength(const Hand& hand) {
    return hand.figureHeight * 0.34;
}

// Held out along the forearm, its far end where it points.
void holdStick(cairo_t* cr, const Hand& hand) {
    // The stick starts one width behind the hand, so a stub shows past the grip. It is drawn twice
    // along the same path, first wide and then narrower: for a figure 300 tall the strokes are
    // 16.5 and 12.5, which leaves a rim of 2 on each side. The wood must come second or the rim
    // would cover it.
    const Point2 d = along(hand);
    const double length = stickLength(hand), width = hand.figureHeight * 0.045;
    const double x2 = hand.at.x + d.x * length, y2 = hand.at.y + d.y * length;
    line(cr, hand.at.x - d.x * width, hand.at.y - d.y * width, x2, y2, width + 3);
    line(cr, hand.at.x - d.x * width, hand.at.y - d.y * width, x2, y2, width - 1, palette::kWood);
    // The leaf sits 60% of the way along, pushed 10 sideways by turning the step a quarter: for a
    // level stick pointing right, (1, 0) becomes (0, 10), just below it.
    ellipsePath(cr, hand.at.x + d.x * length * 0.6 - d.y * 10, hand.at.y + d.y * length * 0.6 + d.x * 10, 8, 5);
    fillShape(cr, palette::kLeaf, 2);
}

// Held by the hinge, the tips pointing along the forearm.
void holdTongs(cairo_t* cr, const Hand& hand) {
    // The tongs are laid out pointing down, the direction of angle 0, and then turned. Cairo's
    // positive rotation carries "down" towards the left, so the angle is negated to match along().
    // The box starts 8% of its length above the origin, which puts the hand just under the top end
    // and makes it the pivot. Without the restore, later drawing would stay turned.
    const double length = hand.figureHeight * 0.4;
    cairo_save(cr);
    cairo_translate(cr, hand.at.x, hand.at.y);
    cairo_rotate(cr, -hand.angle * std::numbers::pi / 180);
    items::tongs(cr, {-length * 0.22, -length * 0.08, length * 0.44, length});
    cairo_restore(cr);
}

void holdChocolates(cairo_t* cr, const Hand& hand) {
    // The box stays upright whatever the angle of the forearm; only the hand's position moves it.
    // The hand falls 30% in from its left side and 75% of the way down.
    const double size = hand.figureHeight * 0.26;
    items::chocolates(cr, {hand.at.x - size * 0.3, hand.at.y - size * 0.75, size, size});
}

void holdApple(cairo_t* cr, const Hand& hand) {
    const double r = hand.figureHeight * 0.06;
    cairo_arc(cr, hand.at.x + r * 0.3, hand.at.y - r * 0.6, r, 0, 2 * std::numbers::pi);
    fillShape(cr, palette::kDanger, outlineFor(r * 3) * 0.7);
    // The stalk starts at the very top of the apple: the centre is 0.6 r above the hand and the
    // radius adds 1 r, hence 1.6 r.
    line(cr, hand.at.x + r * 0.3, hand.at.y - r * 1.6, hand.at.x + r * 0.5, hand.at.y - r * 2.1, 2.5,
         palette::kWoodDark);
}

// Draws a sprung trap centred on the given point, with size as half the width of its plate. The
// plate goes first so that the jaws lie over it.
void trapAt(cairo_t* cr, Point2 at, double size) {
    ellipsePath(cr, at.x, at.y, size, size * 0.3);
    fillShape(cr, darker(palette::kMetal, 0.2), 2.5);
    // With y growing downwards, side -1 bows the lower jaw and side 1 the upper one, which is
    // drawn last and so lies in front. A curve with both control points at 0.9 of the size reaches
    // only three quarters of that: for size 26 each jaw bulges about 17.5.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, at.x - size * 0.85, at.y);
        cairo_curve_to(cr, at.x - size * 0.6, at.y - side * size * 0.9, at.x + size * 0.6, at.y - side * size * 0.9,
                       at.x + size * 0.85, at.y);
        strokeInked(cr, palette::kMetal, 7, 4);
    }
    burstLines(cr, at.x, at.y - size * 0.6, size * 0.9, size * 1.4, 5, 200, 340, 3, palette::kDanger);
}

void trapOnFoot(cairo_t* cr, const Canvas&, const FigureJoints& joints) {
    trapAt(cr, joints.nearFoot, 26);
}

// Finds the tip with the same direction and length as holdStick, so the row using this must also
// hold the stick in the near hand, or the trap would hang in the air.
void trapOnStick(cairo_t* cr, const Canvas&, const FigureJoints& joints) {
    const Point2 d = along(joints.nearHand);
    const double length = stickLength(joints.nearHand);
    trapAt(cr, {joints.nearHand.at.x + d.x * length, joints.nearHand.at.y + d.y * length}, 24);
}

void tacksUnderFoot(cairo_t* cr, const Canvas& canvas, const FigureJoints& joints) {
    // The height comes from the canvas and not from the feet, so the tacks stay on the floor while
    // the pose lifts him. On a canvas 300 tall the points reach up to 280 and the heads end at
    // 298, just inside the picture. Sideways they follow the midpoint between the feet.
    const double y = canvas.height() - 8;
    for (double dx : {-60.0, -30.0, 0.0, 30.0, 60.0}) {
        const double x = (joints.nearFoot.x + joints.farFoot.x) / 2 + dx;
        line(cr, x, y, x + 2, y - 12, 2.5);
        ellipsePath(cr, x, y + 2, 8, 4);
        fillShape(cr, palette::kDanger, 1.5);
    }
}

void tacksAndTongs(cairo_t* cr, const Canvas& canvas, const FigureJoints& joints) {
    // The dropped tongs are boxed evenly around the origin, so they turn about their own middle,
    // by 1.2 radians or about 69 degrees.
    tacksUnderFoot(cr, canvas, joints);
    cairo_save(cr);
    cairo_translate(cr, canvas.width() * 0.82, canvas.height() - 30);
    cairo_rotate(cr, 1.2);
    items::tongs(cr, {-18, -40, 36, 80});
    cairo_restore(cr);
}

void prick(cairo_t* cr, const Canvas&, const FigureJoints& joints) {
    burstLines(cr, joints.nearHand.at.x, joints.nearHand.at.y, 12, 30, 7, 0, 330, 3.5, palette::kDanger);
}

void greenFace(cairo_t* cr, const Canvas&, const FigureJoints& joints) {
    // The tint is translucent, so the face has to be drawn before it and still shows through. The
    // disc stops a little short of the head's full radius, leaving its rim untinted.
    cairo_arc(cr, joints.head.x, joints.head.y, joints.headRadius * 0.95, 0, 2 * std::numbers::pi);
    setColour(cr, palette::kLeaf, 0.45);
    cairo_fill(cr);
}

// Little hearts rising: he sweet-talks.
void sweetTalk(cairo_t* cr, const Canvas&, const FigureJoints& joints) {
    // Each heart is further out, higher and smaller than the last. For a head radius of 40 the
    // sizes are 12.8, 10.4 and 8. The size shrinks by a fixed step, so a seventh heart would come
    // out negative and flip over.
    const double r = joints.headRadius;
    for (int heart = 0; heart < 3; ++heart) {
        const double x = joints.head.x + r * (1.3 + heart * 0.5), y = joints.head.y - r * (0.9 + heart * 0.6);
        const double size = r * (0.32 - heart * 0.06);
        // From the bottom point up the left lobe to the notch, then back down by the mirrored
        // curve; both halves must change together to keep the heart even.
        cairo_move_to(cr, x, y + size);
        cairo_curve_to(cr, x - size * 2, y - size * 0.2, x - size * 0.8, y - size * 1.6, x, y - size * 0.5);
        cairo_curve_to(cr, x + size * 0.8, y - size * 1.6, x + size * 2, y - size * 0.2, x, y + size);
        fillFlat(cr, palette::kDanger, 1.5);
    }
}

void cleanerAhead(cairo_t* cr, const Canvas& canvas, const FigureJoints&) {
    // the nozzle leads on the right, the canister rolls behind it
    cairo_save(cr);
    // Mirrors the cleaner: x becomes width - x, so the box from 0 to 240 ends flush with the right
    // edge. The shift must come before the flip; the other way round would throw it off the left
    // side.
    cairo_translate(cr, canvas.width(), 0);
    cairo_scale(cr, -1, 1);
    items::cleaner(cr, {0, 14, 240, canvas.height() - 14.0}, 0);
    cairo_restore(cr);
    // Drawn after the restore, because in the mirrored frame these marks would land at the left
    // edge.
    burstLines(cr, canvas.width() - 6, canvas.height() - 8, 4, 20, 4, 200, 300, 3, palette::kStone);
}

// Arm A swings back while leg A steps forward, and the B pair does the reverse. Several rows below
// use these limbs directly as well.
constexpr Limb kStrideArmA{-25, 20}, kStrideArmB{25, 20};
constexpr Limb kStrideLegA{25, -10}, kStrideLegB{-20, -25};

// The flag swaps arms and legs together, so each arm keeps swinging against the leg on its side.
// stride1 and stride2 differ only in this flag, which makes them the two halves of one walk.
constexpr Pose striding(Face face, bool otherStep) {
    Pose pose{.facing = Facing::Right, .face = face, .lean = 5};
    pose.nearArm = otherStep ? kStrideArmB : kStrideArmA;
    pose.farArm = otherStep ? kStrideArmA : kStrideArmB;
    pose.nearLeg = otherStep ? kStrideLegB : kStrideLegA;
    pose.farLeg = otherStep ? kStrideLegA : kStrideLegB;
    return pose;
}

// Hopping on the tacks, a foot snatched up.
constexpr Pose kOnTheTacks{.facing = Facing::Front,
                           .face = Face::Pain,
                           .nearArm = {150, 20},
                           .farArm = {150, 20},
                           .nearLeg = {45, -90},
                           .farLeg = {5, 0},
                           .lift = 0.04,
                           .marks = Shock | Sweat};

// The two fields after the placement are drawing hooks, told apart by position alone: the tacks
// and cleaner rows fill the first, while rows such as trapped, sick and tempt pass nullptr there
// to reach the second. Inside a pose, C++ wants the named fields in the order Pose declares them,
// and those left out keep their defaults.
constexpr PoseRow kPoses[] = {
    {"walk", Who::Husband, striding(Face::Happy, false)},
    {"stride1", Who::Husband, striding(Face::Calm, false)},
    {"stride2", Who::Husband, striding(Face::Calm, true)},
    {"trapped",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Pain,
      .nearArm = {150, 20},
      .farArm = {140, 30},
      .nearLeg = {30, -5},
      .farLeg = {-30, -70},
      .marks = Shock | Sweat},
     {.x = 0.42},
     nullptr,
     trapOnFoot},
    {"stick",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Sly,
      .lean = 5,
      .nearArm = {45, 10},
      .farArm = {60, 30},
      .nearLeg = kStrideLegA,
      .farLeg = kStrideLegB,
      .nearHeld = holdStick},
     // the stick held low ahead, its tip inside the picture
     {.x = 0.29}},
    {"stickTrap",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Surprised,
      .lean = -4,
      .nearArm = {50, 0},
      .farArm = {130, 30},
      .nearLeg = {10, 0},
      .farLeg = {-25, -20},
      .marks = Exclaim,
      .nearHeld = holdStick},
     // far enough right that his back stays inside the picture, the stick
     // poked down at the trap on the floor ahead of him
     {.x = 0.34, .height = 0.86},
     nullptr,
     trapOnStick},
    {"tongs",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Happy,
      .lean = 5,
      .nearArm = {75, 5},
      .farArm = kStrideArmB,
      .nearLeg = kStrideLegA,
      .farLeg = kStrideLegB,
      .nearHeld = holdTongs},
     {.x = 0.4}},
    {"tacks", Who::Husband, kOnTheTacks, {}, tacksUnderFoot},
    {"tacksTongs", Who::Husband, kOnTheTacks, {.x = 0.42}, tacksAndTongs},
    {"handInCleaner",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Pain,
      .lean = 20,
      .nearArm = {115, -15},
      .farArm = {150, 30},
      .nearLeg = {10, 0},
      .farLeg = {-15, -10},
      .marks = Shock},
     {.x = 0.35},
     nullptr,
     prick},
    {"eager",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Happy,
      .lean = 12,
      .nearArm = {85, 5},
      .farArm = {70, 10},
      .nearLeg = kStrideLegA,
      .farLeg = kStrideLegB,
      .marks = Hearts},
     {.x = 0.42}},
    {"pickApple",
     Who::Husband,
     {.facing = Facing::Right, .face = Face::Sly, .nearArm = {110, 60}, .farArm = {20, 20}, .nearHeld = holdApple}},
    {"eatApple",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Happy,
      .nearArm = {140, 115},
      .farArm = {20, 30},
      .marks = Hearts,
      .nearHeld = holdApple}},
    {"sick",
     Who::Husband,
     {.facing = Facing::Front,
      .face = Face::Pain,
      .lean = 10,
      .nearArm = {25, 80},
      .farArm = {25, 80},
      .nearLeg = {15, -20},
      .farLeg = {15, -20},
      .marks = Sweat},
     {},
     nullptr,
     greenFace},
    {"frightened",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Scared,
      .lean = -20,
      .nearArm = {150, 30},
      .farArm = {140, 30},
      .nearLeg = {-20, -30},
      .farLeg = {20, -40},
      .lift = 0.05,
      .marks = Shock | Sweat}},
    {"jump",
     Who::Husband,
     {.facing = Facing::Front,
      .face = Face::Scared,
      .nearArm = {165, 10},
      .farArm = {165, 10},
      .nearLeg = {60, -110},
      .farLeg = {60, -110},
      .lift = 0.1},
     {.x = 0.3}},
    {"surprised",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Surprised,
      .lean = -8,
      .nearArm = {130, 40},
      .farArm = {140, 40},
      .nearLeg = {10, 0},
      .farLeg = {-10, 0},
      .marks = Exclaim | Shock}},
    {"cleaner",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Happy,
      .lean = 15,
      .nearArm = {85, 5},
      .farArm = {75, 10},
      .nearLeg = kStrideLegA,
      .farLeg = kStrideLegB},
     {.x = 0.24},
     cleanerAhead},
    {"openWardrobe",
     Who::Husband,
     {.facing = Facing::Left,
      .face = Face::Happy,
      .lean = 10,
      .nearArm = {95, 0},
      .farArm = {60, 20},
      .nearLeg = {10, 0},
      .farLeg = {-10, 0}}},
    {"offer",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Happy,
      .lean = 8,
      .nearArm = {90, 0},
      .farArm = {80, 10},
      .nearHeld = holdChocolates}},
    {"tempt",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Sly,
      .headTilt = 15,
      .nearArm = {90, 0},
      .farArm = {40, 100},
      .nearHeld = holdChocolates},
     {},
     nullptr,
     sweetTalk},
    {"mantle",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Sly,
      .nearLeg = kStrideLegA,
      .farLeg = kStrideLegB,
      .costume = Costume::Mantle}},
    {"suit",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Happy,
      .nearArm = kStrideArmA,
      .farArm = kStrideArmB,
      .nearLeg = kStrideLegA,
      .farLeg = kStrideLegB,
      .costume = Costume::BeeSuit}},
};

}  // namespace

void drawAction(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    // "flattened" has no row in the table, since it needs the stone beneath him and a turned
    // frame; each other name is left to the table.
    if (call.arg(0) != "flattened") {
        drawPoseCall(canvas, call, kPoses);
        return;
    }
    // the stone rolls on with him pressed flat on its face
    drawStone(canvas, call);
    // The stone is already down, so it stays unturned and he lies on top of it. He is then placed
    // relative to (150, 150) and tilted about 17 degrees anticlockwise: his anchor (0, 90) lands
    // near (177, 236). These are fixed pixels, so they have to be adjusted by hand if the stone's
    // picture changes size.
    cairo_save(cr);
    cairo_translate(cr, 150, 150);
    cairo_rotate(cr, -0.3);
    const Pose flat{.face = Face::Pain,
                    .nearArm = {80, 0},
                    .farArm = {80, 0},
                    .nearLeg = {40, 0},
                    .farLeg = {40, 0},
                    .squash = 0.35,
                    .marks = Dizzy};
    drawFigure(cr, Who::Husband, flat, {0, 90, 200});
    cairo_restore(cr);
}

}  // namespace rooms
