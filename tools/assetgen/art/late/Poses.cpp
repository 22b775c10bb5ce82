// Every pose of the husband and the wife in stages 13 to 25: one pose row
// per Action picture (and the few room pictures that are one figure), with
// what the scene adds around the figure drawn after it.

#include "tools/assetgen/art/late/Items.h"
#include "tools/assetgen/art/late/LateArt.h"
#include "tools/assetgen/art/late/Shapes.h"

#include <cmath>
#include <numbers>

namespace late {

namespace {

// Fill of the stretched arm in rubberArmUp; the wrinkles across it use a darker pink set there.
const Rgb kRubber = hex(0xf7b8b0);

// Where headwear sits. Cairo's y grows downwards, so subtracting goes up, and the 1.05 puts the
// line just clear of the head's circle: a head at y 100 with radius 40 gives 58.
double headTop(const FigureJoints& j) {
    return j.head.y - j.headRadius * 1.05;
}

// ---- what the scenes add

void propellerCap(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    // The width handed over is the head's full diameter, twice the radius. The shell cap and the
    // bull's wig take 2.1 radii instead, so they come out slightly wider than the head.
    drawHeadgear(cr, 9, j.head.x, headTop(j), j.headRadius * 2);
}
// Draws the resting cap first, then lays the blur of the turning blades over it, so a change to
// propellerCap shows in the flying picture too.
void propellerSpinning(cairo_t* cr, const Canvas& canvas, const FigureJoints& j) {
    propellerCap(cr, canvas, j);
    // A flat disc 3.2 head radii wide and 0.6 high, centred 1.9 radii above the middle of the
    // head. Its height above the head is set by hand, so it has to be adjusted if the cap's
    // drawing changes height.
    ellipsePath(cr, j.head.x, j.head.y - j.headRadius * 1.9, j.headRadius * 1.6, j.headRadius * 0.3);
    // The low alpha keeps the cap visible through the disc.
    setColour(cr, palette::kDanger, 0.35);
    cairo_fill(cr);
    // Across, these lines follow the head; down the picture they are tied to the canvas, at 98% of
    // its height, so moving the figure up or down leaves them where they are.
    drawSpeedLines(cr, j.head.x - canvas.width() * 0.05, canvas.height() * 0.98, canvas.height() * 0.25, -90,
                   palette::kInk, 3);
}
void propellerKnocked(cairo_t* cr, const Canvas& canvas, const FigureJoints& j) {
    propellerCap(cr, canvas, j);
    // Centred one radius to the right of and one radius above the middle of the head, and drawn
    // after the cap so that the blow lies over it.
    drawBurst(cr, j.head.x + j.headRadius, j.head.y - j.headRadius, j.headRadius * 1.2, j.headRadius * 1.8, 7,
              palette::kDanger, 4);
}
void shellCap(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    drawHeadgear(cr, 7, j.head.x, headTop(j), j.headRadius * 2.1);
}
void bullWig(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    drawHeadgear(cr, 8, j.head.x, headTop(j), j.headRadius * 2.1);
}
// The wig stays upright here because the jumping row neither leans nor tilts the head;
// bullCharging has to turn it.
void bullSpringing(cairo_t* cr, const Canvas& canvas, const FigureJoints& j) {
    bullWig(cr, canvas, j);
    drawSpeedLines(cr, canvas.width() / 2, canvas.height() - 4, canvas.height() * 0.2, -90, palette::kInk, 2.5);
}
// Draws the wig in a frame turned about the middle of the head, so it swings round with the head
// instead of sliding off it.
void bullCharging(cairo_t* cr, const Canvas& canvas, const FigureJoints& j) {
    cairo_save(cr);
    cairo_translate(cr, j.head.x, j.head.y);
    // 0.6 radians is about 34 degrees, clockwise on the canvas, which is forwards for a figure
    // facing right. It is not worked out from the row's lean and headTilt, so changing those means
    // adjusting this by hand.
    cairo_rotate(cr, 0.6);
    // The origin is now the middle of the head, so x is 0 and the top is headTop's offset without
    // j.head.y.
    drawHeadgear(cr, 8, 0, -j.headRadius * 1.05, j.headRadius * 2.1);
    cairo_restore(cr);
    // Placed in canvas measures, so it must come after the restore; inside the turned frame the
    // lines would be rotated and shifted with the wig.
    drawSpeedLines(cr, canvas.width() * 0.2, canvas.height() * 0.5, canvas.width() * 0.2, 0, palette::kInk, 3);
}

// `side` is 1 for the picture's right of the head and -1 for its left. With the head at (100,
// 200), radius 50 and side 1, the clippers centre on (140, 140), in a box 70 wide that starts at
// (105, 105).
void clippersAt(cairo_t* cr, const FigureJoints& j, double side, double angle) {
    const double r = j.headRadius;
    const double x = j.head.x + side * r * 0.8, y = j.head.y - r * 1.2;
    drawClippers(cr, {x - r * 0.7, y - r * 0.7, r * 1.4, r * 1.4}, angle);
    drawBurst(cr, x, y, r * 0.8, r * 1.2, 6, palette::kInk, 2.5);
    // Five cut hairs fly off above the head. They spread from -1.1 to 1.1 radii across it and
    // alternate between 1.9 and 2.3 radii up, so they do not form a straight row. `side` plays no
    // part, so both cuts show the same hairs.
    for (int i = 0; i < 5; ++i) {
        const double hx = j.head.x + (i - 2) * r * 0.55, hy = j.head.y - r * (1.9 + (i % 2) * 0.4);
        strokeLine(cr, {hx, hy}, {hx + r * 0.25, hy - r * 0.15}, 3, palette::kHusbandHair);
    }
}
void clippersRight(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    clippersAt(cr, j, 1, 30);
}
void clippersLeft(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    clippersAt(cr, j, -1, -20);
}
void shornShine(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    drawSparkle(cr, j.head.x + j.headRadius * 0.6, j.head.y - j.headRadius * 0.8, j.headRadius * 0.5, palette::kWhite);
}

// The rubber arm goes on up out of the picture on its strip (x 69 to 81).
void rubberArmUp(cairo_t* cr, const Canvas& canvas, const FigureJoints& j) {
    constexpr double kArmX = 75;
    const double weight = outlineFor(canvas.width());
    // Runs from the raised far hand to y 0, the canvas's top edge, so the arm is cut off by the
    // edge and shows no end of its own.
    inkedLine(cr, j.farHand.at, {kArmX, 0}, 12, kRubber, weight);
    // Wrinkles every 26 units, stopping 10 short of the hand: a hand at y 90 gets them at 20, 46
    // and 72, and one at y 30 or higher gets none. They sit on the column x 75, not on the line
    // itself, so the pose must keep the hand close to that column or they drift off the arm.
    for (double y = 20; y < j.farHand.at.y - 10; y += 26)
        strokeLine(cr, {kArmX - 4, y}, {kArmX + 4, y + 4}, 2, hex(0xd88a84));
    drawSpeedLines(cr, kArmX + 24, 40, 30, -90, palette::kInk, 2.5);
}

// Shared by the two remote poses: the remote is the same in both, and `signal` adds the waves for
// the press.
void remoteInHand(cairo_t* cr, const FigureJoints& j, bool signal) {
    const double s = j.headRadius * 1.4;
    const Point2 at = j.nearHand.at;
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    // The body is laid out upright around the hand, and the quarter turn lays it flat, reaching
    // half of `s` to either side of the hand.
    cairo_rotate(cr, std::numbers::pi / 2);
    roundedRect(cr, {-s * 0.25, -s * 0.5, s * 0.5, s}, s * 0.1);
    fillShape(cr, hex(0x3a3f4c), 2);
    cairo_arc(cr, 0, -s * 0.3, s * 0.1, 0, 2 * std::numbers::pi);
    fillFlat(cr, palette::kDanger, 1);
    cairo_restore(cr);
    // Comes after the restore, so leaving early still hands back the context as it was, and the
    // waves below use plain canvas coordinates.
    if (!signal) return;
    // Three waves with radii of 0.4, 0.8 and 1.2 times `s`, centred on the remote's left end. The
    // arc from 135 to 225 degrees opens to the left, the way both remote rows face; a row facing
    // right would need it mirrored.
    for (int i = 1; i <= 3; ++i) {
        // cairo_arc joins on to any current point with a straight line, so each wave starts from
        // an empty path.
        cairo_new_path(cr);
        cairo_arc(cr, at.x - s * 0.5, at.y, s * 0.4 * i, std::numbers::pi * 0.75, std::numbers::pi * 1.25);
        setColour(cr, palette::kDanger);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}
void remoteAimed(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    remoteInHand(cr, j, false);
}
void remotePressed(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    remoteInHand(cr, j, true);
}

// A band 1.8 radii wide, from 0.45 radii above the middle of the head to 0.05 below it. It follows
// the head's position but not its tilt, which suits the visitor rows because they leave the head
// untilted.
void goggles(cairo_t* cr, const FigureJoints& j) {
    roundedRect(cr,
                {j.head.x - j.headRadius * 0.9, j.head.y - j.headRadius * 0.45, j.headRadius * 1.8, j.headRadius * 0.5},
                j.headRadius * 0.2);
    fillShape(cr, hex(0x9ae8ff), 2.5);
}
// A horseshoe centred on `at`, made of a thick half circle stroked twice and two metal tips.
// Everything scales with `size` except the ink's extra width.
void magnet(cairo_t* cr, Point2 at, double size) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, std::numbers::pi / 2);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, size * 0.5, std::numbers::pi, 2 * std::numbers::pi);
    setColour(cr, palette::kInk);
    // The ink pass is 4 units wider than the red one, which leaves a rim of 2 on either edge: at
    // size 50 the strokes are 21 and 17 wide.
    cairo_set_line_width(cr, size * 0.34 + 4);
    cairo_stroke(cr);
    // cairo_stroke clears the path, so the same arc is laid again for the red pass.
    cairo_arc(cr, 0, 0, size * 0.5, std::numbers::pi, 2 * std::numbers::pi);
    setColour(cr, palette::kDanger);
    cairo_set_line_width(cr, size * 0.34);
    cairo_stroke(cr);
    // The tips start where the half circle ends, half of `size` to either side, and share the red
    // stroke's width of 0.34, so they join it without a step. Change both factors together.
    for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, side * size * 0.5 - size * 0.17, 0, size * 0.34, size * 0.22);
        fillFlat(cr, palette::kMetal, 2);
    }
    cairo_restore(cr);
}
void visitorArrives(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    goggles(cr, j);
    drawSparkle(cr, j.head.x + j.headRadius * 1.5, j.head.y - j.headRadius, 22, palette::kWhite);
}
void visitorPulls(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    goggles(cr, j);
    magnet(cr, {j.nearHand.at.x + 10, j.nearHand.at.y}, j.headRadius * 1.3);
}
// Builds on the pulling picture, then adds the coin last so it lies over the magnet. The coin is
// placed from the hand in head radii, while the magnet's offset is a fixed 10 units, so their
// spacing changes with the figure's size.
void visitorGotIt(cairo_t* cr, const Canvas& canvas, const FigureJoints& j) {
    visitorPulls(cr, canvas, j);
    drawCoin(cr, j.nearHand.at.x + j.headRadius * 1.6, j.nearHand.at.y, j.headRadius * 0.7);
}

// The three coin poses place the coin from the near hand and size it by the head, so it follows
// when a row's arm or spot changes. Here it sits a little below and to the right of the hand.
void coinGrabbed(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    const double r = j.headRadius;
    drawCoin(cr, j.nearHand.at.x + r * 0.3, j.nearHand.at.y + r * 0.3, r * 0.55);
}
void coinPocketed(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    drawCoin(cr, j.nearHand.at.x, j.nearHand.at.y - j.headRadius * 0.2, j.headRadius * 0.5);
}
// Lifts the coin half a radius above the hand, as if held up, and makes it the largest of the
// three at 0.6 radii.
void coinLifted(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    const double r = j.headRadius;
    drawCoin(cr, j.nearHand.at.x, j.nearHand.at.y - r * 0.5, r * 0.6);
    drawSparkle(cr, j.nearHand.at.x + r, j.nearHand.at.y - r * 1.2, r * 0.7, palette::kWhite);
}
// Both sizes of the burst, 1.4 and 2.1 head radii, lie beyond the head's edge, which keeps the
// strokes off the screaming face.
void screamBurst(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    drawBurst(cr, j.head.x, j.head.y, j.headRadius * 1.4, j.headRadius * 2.1, 11, palette::kDanger, 4);
}

// The hand game's hands, held up at the end of the arm, leaning towards
// the other player: the husband plays to the right, the wife to the left.
void handShown(cairo_t* cr, const FigureJoints& j, HandSign sign, double lean) {
    // The sign is 2.2 head radii in size, larger than life so it reads clearly. It is set 0.3 of
    // that below the hand joint, and the burst 0.45 above the sign's own point: with a radius of
    // 20 the size is 44, the sign sits 13.2 below the joint and the burst's centre 6.6 above it.
    const double size = j.headRadius * 2.2;
    const Point2 hand{j.nearHand.at.x, j.nearHand.at.y + size * 0.3};
    drawHandSign(cr, hand.x, hand.y, size, sign, lean);
    drawBurst(cr, hand.x, hand.y - size * 0.45, size * 0.55, size * 0.8, 7, palette::kInk, 3);
}
// A pose row's drawing function receives only the context, the canvas and the joints, so each sign
// and lean needs a small function of its own. The lean is 20 for the husband and -20 for the wife.
void husbandRock(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    handShown(cr, j, HandSign::Rock, 20);
}
void husbandPaper(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    handShown(cr, j, HandSign::Paper, 20);
}
void husbandScissors(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    handShown(cr, j, HandSign::Scissors, 20);
}
void wifeRock(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    handShown(cr, j, HandSign::Rock, -20);
}
void wifePaper(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    handShown(cr, j, HandSign::Paper, -20);
}
void wifeScissors(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    handShown(cr, j, HandSign::Scissors, -20);
}
// The sparkle's place follows the head, but its size stays at 26 units whatever the figure's
// scale.
void proudSparkle(cairo_t* cr, const Canvas&, const FigureJoints& j) {
    drawSparkle(cr, j.head.x + j.headRadius * 1.6, j.head.y - j.headRadius, 26, palette::kGold);
}

// ---- the rows

constexpr Limb kHanging{10, 10};
// Both players wait with this arm; the same angles serve the husband facing right and the wife
// facing left.
constexpr Limb kReady{-30, 60};
// Shared by the rise, ready and hit rows, so he keeps his place from one picture to the next; the
// fly row has a spot of its own.
constexpr Spot kFlyerSpot{0.5, 0.979, 0.8};
// The four haircut rows share this one, so only the hair, the face and the clippers change between
// the pictures.
constexpr Spot kHaircutSpot{0.45, 0.975, 0.72};
constexpr Spot kHairdoSpot{0.6375, 0.975, 0.72};  // where the haircut left him
// All six of the husband's hand game rows stand here, and all six of the wife's on the next spot.
// A row given its own numbers would make the player jump when the pictures are swapped.
constexpr Spot kHusbandPlayer{0.36, 0.983, 0.87};
constexpr Spot kWifePlayer{0.653, 0.983, 0.935};
// For pocketing and lifting the coin; the grabbing and caught rows lean and carry their own spots.
constexpr Spot kPicker{0.5, 0.975, 0.72};

// Each row gives the name a call asks for, the figure, its pose and its spot; a row with a drawing
// function passes nullptr before it, and the others stop at the spot. Pose fields left out keep
// their defaults. Those named must follow the order in which the pose type declares them, or the
// table does not compile.
constexpr PoseRow kPoses[] = {
    // stage 13: the rubber husband, one arm stretching straight up
    {"rubber",
     Who::Husband,
     {.face = Face::Happy,
      .headTilt = -8,
      .nearArm = {30, 60},
      .farArm = {172, 0},
      .nearLeg = {8, 0},
      .farLeg = {8, 0}},
     {0.57, 0.96, 0.64},
     nullptr,
     rubberArmUp},
    // stage 18: the haircut and the new hairdos
    {"longhair", Who::Husband, {.nearArm = kHanging, .farArm = kHanging, .hair = Hair::Afro}, kHaircutSpot},
    {"cutright",
     Who::Husband,
     {.face = Face::Pain, .nearArm = kHanging, .farArm = kHanging, .hair = Hair::Afro},
     kHaircutSpot,
     nullptr,
     clippersRight},
    {"cutleft",
     Who::Husband,
     {.face = Face::Pain, .nearArm = kHanging, .farArm = kHanging, .hair = Hair::Afro},
     kHaircutSpot,
     nullptr,
     clippersLeft},
    {"shorn",
     Who::Husband,
     {.face = Face::Surprised, .nearArm = kHanging, .farArm = kHanging, .hair = Hair::Bald},
     kHaircutSpot,
     nullptr,
     shornShine},
    {"shellcap",
     Who::Husband,
     {.face = Face::Sly, .nearArm = {140, 40}, .farArm = {30, 80}},
     kHairdoSpot,
     nullptr,
     shellCap},
    {"bullwig",
     Who::Husband,
     {.face = Face::Sly, .nearArm = {140, 40}, .farArm = {30, 80}},
     kHairdoSpot,
     nullptr,
     bullWig},
    {"bulljump",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Shout,
      .nearArm = {170, 10},
      .farArm = {160, 20},
      .nearLeg = {-20, -50},
      .farLeg = {30, -40}},
     {0.5, 0.96, 0.72},
     nullptr,
     bullSpringing},
    {"bullcharge",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Angry,
      .lean = 35,
      .headTilt = 20,
      .nearArm = {-50, 60},
      .farArm = {60, 80},
      .nearLeg = {50, -70},
      .farLeg = {-40, -30}},
     {0.45, 0.947, 0.78},
     nullptr,
     bullCharging},
    // stage 20: out of the hose, the propeller cap, the flight and the crash
    {"rise",
     Who::Husband,
     {.facing = Facing::Right, .face = Face::Surprised, .nearArm = {150, 20}, .farArm = {150, 20}},
     kFlyerSpot},
    {"ready",
     Who::Husband,
     {.facing = Facing::Right, .face = Face::Sly, .nearArm = {40, 90}, .farArm = {-20, 30}, .nearLeg = {20, -30}},
     kFlyerSpot,
     nullptr,
     propellerCap},
    {"fly",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Happy,
      .lean = 15,
      .nearArm = {170, 10},
      .farArm = {160, 10},
      .nearLeg = {-10, -40},
      .farLeg = {10, -20}},
     {0.5, 0.927, 0.76},
     nullptr,
     propellerSpinning},
    {"hit",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Pain,
      .lean = -20,
      .nearArm = {120, -40},
      .farArm = {100, -30},
      .nearLeg = {40, -60},
      .farLeg = {-30, -30},
      .marks = Dizzy},
     kFlyerSpot,
     nullptr,
     propellerKnocked},
    {"shellstand",
     Who::Husband,
     {.face = Face::Sly, .headTilt = -10, .nearArm = {160, 10}, .farArm = {20, 10}},
     {0.5, 0.98, 0.78},
     nullptr,
     shellCap},
    {"shellcrouch",
     Who::Husband,
     {.face = Face::Angry, .nearArm = {-30, 20}, .farArm = {-30, 20}, .nearLeg = {35, -70}, .farLeg = {35, -70}},
     {0.5, 0.98, 0.62},
     nullptr,
     shellCap},
    // stage 16: squeezed into the hole in the wall, on its axis
    {"inthewall",
     Who::Husband,
     {.face = Face::Scared, .nearArm = {5, 0}, .farArm = {5, 0}, .marks = Sweat},
     {0.5, 0.875, 0.8125}},
    // stage 21: the remote
    {"remoteaim",
     Who::Husband,
     {.facing = Facing::Left, .nearArm = {90, 0}, .farArm = {20, 30}},
     {0.6, 0.98, 0.8},
     nullptr,
     remoteAimed},
    {"remotepress",
     Who::Husband,
     {.facing = Facing::Left, .face = Face::Sly, .nearArm = {90, 0}, .farArm = {20, 30}},
     {0.6, 0.98, 0.8},
     nullptr,
     remotePressed},
    // stage 24: the visitor from the teleport
    {"visitorarrive",
     Who::Husband,
     {.facing = Facing::Right, .face = Face::Sly, .nearArm = {30, 40}, .farArm = {20, 20}},
     {0.42, 0.9625, 0.78},
     nullptr,
     visitorArrives},
    {"visitorpull",
     Who::Husband,
     {.facing = Facing::Right, .face = Face::Sly, .nearArm = {90, 0}, .farArm = {20, 20}},
     {0.42, 0.9625, 0.78},
     nullptr,
     visitorPulls},
    {"visitorgot",
     Who::Husband,
     {.facing = Facing::Right, .face = Face::Happy, .nearArm = {90, 0}, .farArm = {20, 20}},
     {0.42, 0.9625, 0.78},
     nullptr,
     visitorGotIt},
    // stage 25: the wife watching her coins go, the husband taking them
    {"wifewatch",
     Who::Wife,
     {.facing = Facing::Left, .face = Face::Angry, .nearArm = {60, 110}, .farArm = {50, 120}},
     {0.55, 0.975, 0.92}},
    {"wifescream",
     Who::Wife,
     {.facing = Facing::Left, .face = Face::Shout, .headTilt = -10, .nearArm = {160, 30}, .farArm = {170, 20}},
     {0.55, 0.975, 0.92},
     nullptr,
     screamBurst},
    {"pickgrab",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Sly,
      .lean = 25,
      .nearArm = {20, 0},
      .farArm = {40, 10},
      .nearLeg = {30, -40}},
     {0.4, 0.975, 0.72},
     nullptr,
     coinGrabbed},
    {"pickpocket",
     Who::Husband,
     {.facing = Facing::Right, .face = Face::Sly, .nearArm = {-20, 80}, .farArm = {30, 40}},
     kPicker,
     nullptr,
     coinPocketed},
    {"picklift",
     Who::Husband,
     {.facing = Facing::Right, .face = Face::Happy, .nearArm = {170, 10}, .farArm = {40, 60}},
     kPicker,
     nullptr,
     coinLifted},
    {"pickcaught",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Scared,
      .lean = -25,
      .nearArm = {150, 60},
      .farArm = {140, 60},
      .nearLeg = {40, -60},
      .farLeg = {-20, -20},
      .marks = Sweat | Shock},
     {0.5, 0.9, 0.72}},
    // stage 22: the hand game
    {"husbandready",
     Who::Husband,
     {.facing = Facing::Right, .face = Face::Sly, .nearArm = kReady, .farArm = {20, 20}},
     kHusbandPlayer},
    {"husbandrock",
     Who::Husband,
     {.facing = Facing::Right, .face = Face::Shout, .lean = 6, .nearArm = {70, 40}, .farArm = {20, 20}},
     kHusbandPlayer,
     nullptr,
     husbandRock},
    {"husbandpaper",
     Who::Husband,
     {.facing = Facing::Right, .face = Face::Shout, .lean = 6, .nearArm = {70, 40}, .farArm = {20, 20}},
     kHusbandPlayer,
     nullptr,
     husbandPaper},
    {"husbandscissors",
     Who::Husband,
     {.facing = Facing::Right, .face = Face::Shout, .lean = 6, .nearArm = {70, 40}, .farArm = {20, 20}},
     kHusbandPlayer,
     nullptr,
     husbandScissors},
    {"husbandlost",
     Who::Husband,
     {.facing = Facing::Right,
      .face = Face::Crying,
      .lean = -10,
      .nearArm = {150, 30},
      .farArm = {150, 30},
      .nearLeg = {40, -80},
      .farLeg = {-10, -20}},
     kHusbandPlayer},
    {"husbandproud",
     Who::Husband,
     {.facing = Facing::Right, .face = Face::Happy, .nearArm = {160, 100}, .farArm = {30, 90}},
     kHusbandPlayer,
     nullptr,
     proudSparkle},
    {"wifeready",
     Who::Wife,
     {.facing = Facing::Left, .face = Face::Sly, .nearArm = kReady, .farArm = {20, 20}},
     kWifePlayer},
    {"wiferock",
     Who::Wife,
     {.facing = Facing::Left, .face = Face::Shout, .lean = 6, .nearArm = {55, 55}, .farArm = {20, 20}},
     kWifePlayer,
     nullptr,
     wifeRock},
    {"wifepaper",
     Who::Wife,
     {.facing = Facing::Left, .face = Face::Shout, .lean = 6, .nearArm = {55, 55}, .farArm = {20, 20}},
     kWifePlayer,
     nullptr,
     wifePaper},
    {"wifescissors",
     Who::Wife,
     {.facing = Facing::Left, .face = Face::Shout, .lean = 6, .nearArm = {55, 55}, .farArm = {20, 20}},
     kWifePlayer,
     nullptr,
     wifeScissors},
    {"wifelost",
     Who::Wife,
     {.facing = Facing::Left,
      .face = Face::Crying,
      .lean = -10,
      .nearArm = {150, 30},
      .farArm = {150, 30},
      .nearLeg = {40, -80},
      .farLeg = {-10, -20}},
     kWifePlayer},
    {"wiferobbed",
     Who::Wife,
     {.facing = Facing::Left, .face = Face::Angry, .nearArm = {160, 120}, .farArm = {40, 100}, .marks = Anger},
     kWifePlayer},
};

// "latepose NAME": the pose row NAME.
void drawLatePose(Canvas& canvas, const ArtCall& call) {
    // The whole table goes along with the call, so a new pose needs a row in kPoses and no new
    // function here.
    drawPoseCall(canvas, call, kPoses);
}

// One entry covers every pose in the table, since the pose's name travels as the call's argument.
constexpr Art kArt[] = {
    {"latepose", drawLatePose},
};

}  // namespace

// The span views a constant array that lives as long as the program, so the caller may keep it and
// has nothing to free.
std::span<const Art> poseArt() {
    return kArt;
}

}  // namespace late
