// How an attempt at stages 1 to 12 ended, each a small scene in a round
// frame: the results overlay shows it after the loss. One pose row per
// scene, with what the scene draws under the husband and after him.

#include "tools/assetgen/art/items/Items.h"
#include "tools/assetgen/art/rooms/RoomKit.h"
#include "tools/assetgen/art/rooms/Rooms.h"
#include "tools/assetgen/kit/ArtError.h"

#include <cmath>
#include <numbers>
#include <string>

namespace rooms {

namespace {

// Paints one round picture per call: drawGameOver clips to a circle and fills wall and floor, lets
// scene() draw the loss chosen by the call's number, then drops the clip and strokes the rim on
// top. Most scenes set up a pose, draw the husband and use the joints that come back to place
// bumps, tears or wounds, so these follow him when the pose changes. Other props have fixed
// positions and must be moved by hand. The number picks a scene from 3 to 7 or 9 to 15; any other
// throws.
constexpr double kC = 180;  // the centre of the 360 x 360 picture
// The line where wall meets floor. Figures and props are placed by offsets from it, and a larger
// offset puts them lower in the picture, nearer the viewer.
constexpr double kFloorY = 250;

void frame(cairo_t* cr) {
    cairo_arc(cr, kC, kC, 172, 0, 2 * std::numbers::pi);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, 360, kFloorY);
    setColour(cr, palette::kWall);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, kFloorY, 360, 110);
    setColour(cr, palette::kFloor);
    cairo_fill(cr);
}

void ring(cairo_t* cr) {
    cairo_reset_clip(cr);
    cairo_arc(cr, kC, kC, 172, 0, 2 * std::numbers::pi);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

// Lying on his back along the floor, head to the left: the figure stood
// `at` turned a quarter round about his hips at (at.x, at.y).
FigureJoints lyingDown(cairo_t* cr, const Pose& pose, Placement at) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, -std::numbers::pi / 2);
    FigureJoints joints = drawFigure(cr, Who::Husband, pose, {0, 110, at.height});
    // back into the picture's frame, for what is drawn round him
    for (Point2* point : {&joints.head, &joints.nearHand.at, &joints.farHand.at, &joints.nearFoot, &joints.farFoot})
        cairo_user_to_device(cr, &point->x, &point->y);
    cairo_restore(cr);
    return joints;
}

void crying(cairo_t* cr, double x, double y, double size) {
    drop(cr, x - size, y, size * 0.5, palette::kButtonBlue);
    // The right tear hangs lower by 0.4 of the size, so the pair does not look even: with size 16
    // that is 6.4 pixels.
    drop(cr, x + size, y + size * 0.4, size * 0.5, palette::kButtonBlue);
}

// ---- what the scenes draw under the figure

void tacks(cairo_t* cr) {
    for (double x = 40; x < 330; x += 34) {
        line(cr, x, kFloorY + 40, x + 2, kFloorY + 28, 2.5, palette::kInk);
        ellipsePath(cr, x, kFloorY + 42, 9, 5);
        fillShape(cr, palette::kDanger, 2);
    }
}

void openCleaner(cairo_t* cr) {
    items::cleaner(cr, {200, 120, 150, 170}, 2);
}

// ---- what the scenes add after the figure

void sickAndGreen(cairo_t* cr, const FigureJoints& joints) {
    cairo_arc(cr, joints.head.x, joints.head.y, joints.headRadius, 0, 2 * std::numbers::pi);
    setColour(cr, palette::kLeaf, 0.45);
    cairo_fill(cr);
    cairo_arc(cr, 270, kFloorY + 50, 22, 0, 2 * std::numbers::pi);
    fillShape(cr, palette::kDanger, 3);
    cairo_arc(cr, 290, kFloorY + 42, 10, 0, 2 * std::numbers::pi);
    setColour(cr, palette::kWall);
    cairo_fill(cr);
    burstLines(cr, joints.head.x, joints.head.y, joints.headRadius * 1.3, joints.headRadius * 1.9, 5, 200, 340, 4,
               palette::kLeaf);
}

void trapShut(cairo_t* cr, const FigureJoints&) {
    ellipsePath(cr, 250, kFloorY + 50, 40, 12);
    fillShape(cr, darker(palette::kMetal, 0.2), 3);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 214, kFloorY + 50);
        cairo_curve_to(cr, 224, kFloorY + 50 - side * 40, 276, kFloorY + 50 - side * 40, 286, kFloorY + 50);
        setColour(cr, palette::kMetal);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    }
    burstLines(cr, 250, kFloorY + 30, 46, 66, 5, 200, 340, 4, palette::kDanger);
}

void coinFlownOff(cairo_t* cr, const FigureJoints& joints) {
    crying(cr, joints.head.x, joints.head.y + 10, 16);
    for (double side : {-1.0, 1.0}) {
        ellipsePath(cr, 270 + side * 30, 80, 24, 12);
        fillShape(cr, palette::kWhite, 3);
    }
    coin(cr, 270, 90, 30);
    burstLines(cr, 230, 130, 10, 40, 3, 120, 160, 4, palette::kInk);
}

void knockedOut(cairo_t* cr, const FigureJoints& joints) {
    bump(cr, joints.head.x - joints.headRadius * 0.6, joints.head.y - joints.headRadius * 0.7,
         joints.headRadius * 0.35);
    dizzyStars(cr, joints.head.x, joints.head.y - joints.headRadius * 1.6, 50);
}

void snakeBite(cairo_t* cr, const FigureJoints& joints) {
    // two fang marks on the swollen hand
    cairo_arc(cr, joints.nearHand.at.x, joints.nearHand.at.y, 14, 0, 2 * std::numbers::pi);
    fillShape(cr, hex(0xf06a6a), 2.5);
    for (double mark : {-5.0, 5.0}) {
        cairo_arc(cr, joints.nearHand.at.x + mark, joints.nearHand.at.y, 2.5, 0, 2 * std::numbers::pi);
        setColour(cr, palette::kInk);
        cairo_fill(cr);
    }
    ::drawSnake(cr, SnakeMood::Angry, Facing::Left, {270, kFloorY + 40, 120});
}

void stoneRollingAway(cairo_t* cr, const FigureJoints&) {
    cairo_arc(cr, 290, kFloorY - 40, 90, 0, 2 * std::numbers::pi);
    fillShape(cr, palette::kStone, 5);
    burstLines(cr, 190, kFloorY - 40, 0, 50, 3, 170, 190, 4);
}

void coinOutOfReach(cairo_t* cr, const FigureJoints&) {
    coin(cr, 300, kFloorY + 20, 26);
    drop(cr, 90, 80, 14, palette::kButtonBlue);
}

void tongsDropped(cairo_t* cr, const FigureJoints&) {
    items::tongs(cr, {270, kFloorY - 30, 50, 100});
    drop(cr, 90, 80, 14, palette::kButtonBlue);
}

void handFullOfTacks(cairo_t* cr, const FigureJoints& joints) {
    cairo_arc(cr, joints.nearHand.at.x, joints.nearHand.at.y, 18, 0, 2 * std::numbers::pi);
    fillShape(cr, hex(0xf06a6a), 3);
    // tacks stuck in it
    for (double angle = 0; angle < 6; angle += 1.55) {
        const double x = joints.nearHand.at.x + 22 * std::cos(angle), y = joints.nearHand.at.y + 22 * std::sin(angle);
        ellipsePath(cr, x, y, 8, 5);
        fillShape(cr, palette::kDanger, 1.5);
    }
    burstLines(cr, joints.nearHand.at.x, joints.nearHand.at.y, 32, 46, 5, 200, 340, 3, palette::kDanger);
}

void mouseSqueaking(cairo_t* cr, const FigureJoints&) {
    drop(cr, 185, 90, 12, palette::kButtonBlue);
    ::drawMouse(cr, MousePose::Squeak, Facing::Left, {250, kFloorY + 30, 80});
}

void blackenedByTheBang(cairo_t* cr, const FigureJoints& joints) {
    cairo_arc(cr, joints.head.x, joints.head.y, joints.headRadius * 1.05, 0, 2 * std::numbers::pi);
    setColour(cr, palette::kNight, 0.55);
    cairo_fill(cr);
    for (double side : {-1.0, 1.0})
        puff(cr, kC + side * 110, 90, 26, 7, palette::kStone, 3);
    puff(cr, kC, 40, 30, 7, palette::kStone, 3);
}

void stungBeeFlyingOff(cairo_t* cr, const FigureJoints& joints) {
    const Point2 lump{joints.head.x + joints.headRadius * 0.55, joints.head.y - joints.headRadius * 0.55};
    bump(cr, lump.x, lump.y, joints.headRadius * 0.42);
    burstLines(cr, lump.x, lump.y, joints.headRadius * 0.55, joints.headRadius * 0.85, 4, 250, 360, 3,
               palette::kDanger);
    ::drawBee(cr, false, true, Facing::Right, {290, 90, 56});
    burstLines(cr, 250, 100, 0, 40, 3, 150, 210, 4);
}

// ---- the rows

enum class Stance { Standing, Lying };

struct GameOverRow {
    int stage;
    Pose pose;
    Placement at;  // his feet; lying, his hips on the floor
    Stance stance = Stance::Standing;
    void (*under)(cairo_t* cr) = nullptr;
    void (*after)(cairo_t* cr, const FigureJoints& joints) = nullptr;
};

// armsUp's arms and legs, for the rows that start from it.
constexpr Limb kArmUp{150, 20};
constexpr Limb kLegStraight{12, 0};
constexpr Limb kLegLying{20, 0};
// On his back in the middle of the floor.
constexpr Placement kOnTheFloor{170, kFloorY + 30, 200};
constexpr Pose kLyingInPain{
    .face = Face::Pain, .nearArm = kArmUp, .farArm = kArmUp, .nearLeg = kLegLying, .farLeg = kLegLying};
constexpr Pose kHoppingOnTacks{
    .face = Face::Pain, .nearArm = kArmUp, .farArm = kArmUp, .nearLeg = {40, -80}, .farLeg = kLegStraight};

constexpr GameOverRow kScenes[] = {
    // the apple was the tree's trick: sick and green
    {3, kLyingInPain, kOnTheFloor, Stance::Lying, nullptr, sickAndGreen},
    // the trap shut on his foot
    {4,
     {.face = Face::Crying, .nearArm = {60, 40}, .farArm = {40, 30}, .nearLeg = {80, -80}, .farLeg = {70, -10}},
     {150, kFloorY + 50, 220},
     Stance::Standing,
     nullptr,
     trapShut},
    // missed: the coin flies off, he is left with nothing
    {5,
     {.face = Face::Crying, .nearArm = {110, 10}, .farArm = {20, 20}, .nearLeg = {80, -90}, .farLeg = {80, -90}},
     {140, kFloorY + 60, 220},
     Stance::Standing,
     nullptr,
     coinFlownOff},
    // knocked out: a bump and the stars
    {6, kLyingInPain, kOnTheFloor, Stance::Lying, nullptr, knockedOut},
    // bitten by the snake
    {7,
     {.face = Face::Crying, .nearArm = {100, 20}, .farArm = kArmUp, .nearLeg = kLegStraight, .farLeg = kLegStraight},
     {110, kFloorY + 60, 230},
     Stance::Standing,
     nullptr,
     snakeBite},
    // flattened by the stone, which rolls away
    {9,
     {.face = Face::Pain,
      .nearArm = {80, 0},
      .farArm = {80, 0},
      .nearLeg = kLegStraight,
      .farLeg = kLegStraight,
      .squash = 0.3},
     {110, kFloorY + 50, 230},
     Stance::Standing,
     nullptr,
     stoneRollingAway},
    // the tacks in his feet, the coin (or the tongs) out of reach
    {10, kHoppingOnTacks, {150, kFloorY + 20, 220}, Stance::Standing, tacks, coinOutOfReach},
    {11, kHoppingOnTacks, {150, kFloorY + 20, 220}, Stance::Standing, tacks, tongsDropped},
    // the hand full of tacks from the cleaner
    {12,
     {.face = Face::Crying, .nearArm = {150, 30}},
     {120, kFloorY + 60, 230},
     Stance::Standing,
     openCleaner,
     handFullOfTacks},
    // the mouse out at him: he falls back in fright
    {13,
     {.facing = Facing::Right,
      .face = Face::Scared,
      .lean = -25,
      .nearArm = kArmUp,
      .farArm = kArmUp,
      .nearLeg = kLegStraight,
      .farLeg = kLegStraight},
     {145, kFloorY + 40, 230},
     Stance::Standing,
     nullptr,
     mouseSqueaking},
    // the time ran out: blackened by the bang
    {14,
     {.face = Face::Surprised, .nearArm = kArmUp, .farArm = kArmUp, .nearLeg = kLegStraight, .farLeg = kLegStraight},
     {180, kFloorY + 60, 240},
     Stance::Standing,
     nullptr,
     blackenedByTheBang},
    // stung: a big red lump, the bee flying off
    {15,
     {.face = Face::Crying, .nearArm = {150, 40}, .farArm = {20, 20}},
     {150, kFloorY + 60, 240},
     Stance::Standing,
     nullptr,
     stungBeeFlyingOff},
};

void scene(cairo_t* cr, int stage) {
    for (const GameOverRow& row : kScenes) {
        if (row.stage != stage) continue;
        if (row.under) row.under(cr);
        const FigureJoints joints = row.stance == Stance::Lying ? lyingDown(cr, row.pose, row.at)
                                                                : drawFigure(cr, Who::Husband, row.pose, row.at);
        if (row.after) row.after(cr, joints);
        return;
    }
    throw ArtError("no game-over scene " + std::to_string(stage) + " in the early rooms");
}

}  // namespace

void drawGameOver(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    // The save and restore pair keeps the circular clip from outlasting the scene. The rim has to
    // come after it, over the edges of whatever the clip cut.
    cairo_save(cr);
    frame(cr);
    scene(cr, call.number(0));
    cairo_restore(cr);
    ring(cr);
}

}  // namespace rooms
