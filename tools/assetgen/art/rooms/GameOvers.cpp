// How an attempt at stages 1 to 12 ended, each a small scene in a round
// frame: the results overlay shows it after the loss.

#include "tools/assetgen/art/items/Items.h"
#include "tools/assetgen/art/rooms/RoomKit.h"
#include "tools/assetgen/art/rooms/Rooms.h"
#include "tools/assetgen/kit/ArtError.h"

#include <cmath>
#include <numbers>
#include <string>

namespace rooms {

namespace {

constexpr double kC = 180;  // the centre of the 360 x 360 picture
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

// Lying on his back along the floor, head to the left.
FigureJoints lyingDown(cairo_t* cr, double x, Face face, double squash = 1.0) {
    cairo_save(cr);
    cairo_translate(cr, x, kFloorY + 30);
    cairo_rotate(cr, -std::numbers::pi / 2);
    Pose pose = armsUp(face);
    pose.nearLeg = {20, 0};
    pose.farLeg = {20, 0};
    pose.squash = squash;
    FigureJoints joints = drawFigure(cr, Who::Husband, pose, {0, 110, 200});
    // back into the picture's frame, for what is drawn round him
    for (Point2* point : {&joints.head, &joints.nearHand.at, &joints.farHand.at, &joints.nearFoot, &joints.farFoot})
        cairo_user_to_device(cr, &point->x, &point->y);
    cairo_restore(cr);
    return joints;
}

void tacks(cairo_t* cr) {
    for (double x = 40; x < 330; x += 34) {
        line(cr, x, kFloorY + 40, x + 2, kFloorY + 28, 2.5, palette::kInk);
        ellipsePath(cr, x, kFloorY + 42, 9, 5);
        fillShape(cr, kTack, 2);
    }
}

void crying(cairo_t* cr, double x, double y, double size) {
    drop(cr, x - size, y, size * 0.5, palette::kButtonBlue);
    drop(cr, x + size, y + size * 0.4, size * 0.5, palette::kButtonBlue);
}

void scene(cairo_t* cr, int number) {
    switch (number) {
    case 3: {  // the apple was the tree's trick: sick and green
        const FigureJoints joints = lyingDown(cr, 170, Face::Pain);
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
        return;
    }
    case 4: {  // the trap shut on his foot
        Pose pose;
        pose.face = Face::Crying;
        pose.nearLeg = {80, -80};
        pose.farLeg = {70, -10};
        pose.nearArm = {60, 40};
        pose.farArm = {40, 30};
        drawFigure(cr, Who::Husband, pose, {150, kFloorY + 50, 220});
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
        return;
    }
    case 5: {  // missed: the coin flies off, he is left with nothing
        Pose pose;
        pose.face = Face::Crying;
        pose.nearLeg = {80, -90};
        pose.farLeg = {80, -90};
        pose.nearArm = {110, 10};
        pose.farArm = {20, 20};
        const FigureJoints joints = drawFigure(cr, Who::Husband, pose, {140, kFloorY + 60, 220});
        crying(cr, joints.head.x, joints.head.y + 10, 16);
        for (double side : {-1.0, 1.0}) {
            ellipsePath(cr, 270 + side * 30, 80, 24, 12);
            fillShape(cr, palette::kWhite, 3);
        }
        coin(cr, 270, 90, 30);
        burstLines(cr, 230, 130, 10, 40, 3, 120, 160, 4, palette::kInk);
        return;
    }
    case 6: {  // knocked out: a bump and the stars
        const FigureJoints joints = lyingDown(cr, 170, Face::Pain);
        bump(cr, joints.head.x - joints.headRadius * 0.6, joints.head.y - joints.headRadius * 0.7,
             joints.headRadius * 0.35);
        dizzyStars(cr, joints.head.x, joints.head.y - joints.headRadius * 1.6, 50);
        return;
    }
    case 7: {  // bitten by the snake
        Pose pose = armsUp(Face::Crying);
        pose.nearArm = {100, 20};
        const FigureJoints joints = drawFigure(cr, Who::Husband, pose, {110, kFloorY + 60, 230});
        // two fang marks on the swollen hand
        cairo_arc(cr, joints.nearHand.at.x, joints.nearHand.at.y, 14, 0, 2 * std::numbers::pi);
        fillShape(cr, hex(0xf06a6a), 2.5);
        for (double mark : {-5.0, 5.0}) {
            cairo_arc(cr, joints.nearHand.at.x + mark, joints.nearHand.at.y, 2.5, 0, 2 * std::numbers::pi);
            setColour(cr, palette::kInk);
            cairo_fill(cr);
        }
        ::drawSnake(cr, SnakeMood::Angry, Facing::Left, {270, kFloorY + 40, 120});
        return;
    }
    case 9: {  // flattened by the stone, which rolls away
        Pose pose = armsUp(Face::Pain);
        pose.nearArm = {80, 0};
        pose.farArm = {80, 0};
        pose.squash = 0.3;
        drawFigure(cr, Who::Husband, pose, {110, kFloorY + 50, 230});
        cairo_arc(cr, 290, kFloorY - 40, 90, 0, 2 * std::numbers::pi);
        fillShape(cr, palette::kStone, 5);
        burstLines(cr, 190, kFloorY - 40, 0, 50, 3, 170, 190, 4);
        return;
    }
    case 10:
    case 11: {  // the tacks in his feet, the coin (or the tongs) out of reach
        tacks(cr);
        Pose pose = armsUp(Face::Pain);
        pose.nearLeg = {40, -80};
        drawFigure(cr, Who::Husband, pose, {150, kFloorY + 20, 220});
        if (number == 10)
            coin(cr, 300, kFloorY + 20, 26);
        else
            items::tongs(cr, {270, kFloorY - 30, 50, 100});
        drop(cr, 90, 80, 14, palette::kButtonBlue);
        return;
    }
    case 12: {  // the hand full of tacks from the cleaner
        items::cleaner(cr, {200, 120, 150, 170}, 2);
        Pose pose;
        pose.face = Face::Crying;
        pose.nearArm = {150, 30};
        const FigureJoints joints = drawFigure(cr, Who::Husband, pose, {120, kFloorY + 60, 230});
        cairo_arc(cr, joints.nearHand.at.x, joints.nearHand.at.y, 18, 0, 2 * std::numbers::pi);
        fillShape(cr, hex(0xf06a6a), 3);
        // tacks stuck in it
        for (double angle = 0; angle < 6; angle += 1.55) {
            const double x = joints.nearHand.at.x + 22 * std::cos(angle),
                         y = joints.nearHand.at.y + 22 * std::sin(angle);
            ellipsePath(cr, x, y, 8, 5);
            fillShape(cr, kTack, 1.5);
        }
        burstLines(cr, joints.nearHand.at.x, joints.nearHand.at.y, 32, 46, 5, 200, 340, 3, palette::kDanger);
        return;
    }
    case 13: {  // the mouse out at him: he falls back in fright
        Pose pose = armsUp(Face::Scared);
        pose.lean = -25;
        pose.facing = Facing::Right;
        drawFigure(cr, Who::Husband, pose, {145, kFloorY + 40, 230});
        drop(cr, 185, 90, 12, palette::kButtonBlue);
        ::drawMouse(cr, MousePose::Squeak, Facing::Left, {250, kFloorY + 30, 80});
        return;
    }
    case 14: {  // the time ran out: blackened by the bang
        Pose pose = armsUp(Face::Surprised);
        const FigureJoints joints = drawFigure(cr, Who::Husband, pose, {180, kFloorY + 60, 240});
        cairo_arc(cr, joints.head.x, joints.head.y, joints.headRadius * 1.05, 0, 2 * std::numbers::pi);
        setColour(cr, palette::kNight, 0.55);
        cairo_fill(cr);
        for (double side : {-1.0, 1.0})
            puff(cr, kC + side * 110, 90, 26, 7, palette::kStone, 3);
        puff(cr, kC, 40, 30, 7, palette::kStone, 3);
        return;
    }
    case 15: {  // stung: a big red lump, the bee flying off
        Pose pose;
        pose.face = Face::Crying;
        pose.nearArm = {150, 40};
        pose.farArm = {20, 20};
        const FigureJoints joints = drawFigure(cr, Who::Husband, pose, {150, kFloorY + 60, 240});
        const Point2 lump{joints.head.x + joints.headRadius * 0.55, joints.head.y - joints.headRadius * 0.55};
        bump(cr, lump.x, lump.y, joints.headRadius * 0.42);
        burstLines(cr, lump.x, lump.y, joints.headRadius * 0.55, joints.headRadius * 0.85, 4, 250, 360, 3,
                   palette::kDanger);
        ::drawBee(cr, false, true, Facing::Right, {290, 90, 56});
        burstLines(cr, 250, 100, 0, 40, 3, 150, 210, 4);
        return;
    }
    default:
        throw ArtError("no game-over scene " + std::to_string(number) + " in the early rooms");
    }
}

}  // namespace

void drawGameOver(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    frame(cr);
    scene(cr, call.number(0));
    cairo_restore(cr);
    ring(cr);
}

}  // namespace rooms
