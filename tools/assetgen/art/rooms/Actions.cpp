// The husband's scenes in stages 1 to 12: one pose per picture, with what he
// carries, wears or suffers, so a scene read frame by frame tells its story.

#include "tools/assetgen/art/items/Items.h"
#include "tools/assetgen/art/rooms/RoomKit.h"
#include "tools/assetgen/art/rooms/Rooms.h"
#include "tools/assetgen/kit/ArtError.h"

#include <cmath>
#include <string>
#include <string_view>

namespace rooms {

namespace {

constexpr double kHeight = 250;  // standing, in a 220 x 320 picture
constexpr double kFeet = 312;
constexpr double kMiddle = 110;

// A prop drawn with its centre in the hand, turned along the forearm.
template <typename Draw>
void inHand(cairo_t* cr, Point2 hand, double angle, Draw draw) {
    cairo_save(cr);
    cairo_translate(cr, hand.x, hand.y);
    cairo_rotate(cr, angle * M_PI / 180);
    draw(cr);
    cairo_restore(cr);
}

void trapOnFoot(cairo_t* cr, double x, double y) {
    ellipsePath(cr, x, y, 30, 9);
    fillShape(cr, darker(palette::kMetal, 0.2), 2.5);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, x - 26, y);
        cairo_curve_to(cr, x - 20, y - side * 30 - 10, x + 20, y - side * 30 - 10, x + 26, y);
        setColour(cr, palette::kMetal);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    burstLines(cr, x, y - 20, 26, 40, 5, 200, 340, 3, palette::kDanger);
}

void tacksUnder(cairo_t* cr, double x, double y) {
    for (double dx : {-40.0, -14.0, 18.0, 44.0}) {
        line(cr, x + dx, y, x + dx + 2, y - 12, 2, palette::kInk);
        ellipsePath(cr, x + dx, y + 2, 7, 4);
        fillShape(cr, kTack, 1.5);
    }
}

Pose hopping(Face face) {
    Pose pose = armsUp(face);
    pose.nearLeg = {40, -70};
    pose.farLeg = {-10, -10};
    pose.headTilt = -10;
    return pose;
}

void walkWithTongs(cairo_t* cr, int stride) {
    Pose pose = walking(stride, Face::Happy);
    pose.nearArm = {70, 10};
    const FigureJoints joints = husband(cr, pose, kMiddle - 20, kFeet, kHeight);
    inHand(cr, joints.nearHand, -90, [](cairo_t* c) { items::tongs(c, {-16, -4, 30, 70}); });
}

void cloakOver(cairo_t* cr, const FigureJoints& joints, Rgb colour, bool veil) {
    // a garment over the whole figure, hood round the head
    const Point2 head = joints.head;
    const double r = joints.headRadius;
    cairo_move_to(cr, head.x - r * 1.5, head.y);
    cairo_curve_to(cr, head.x - r * 1.4, head.y - r * 1.9, head.x + r * 1.4, head.y - r * 1.9, head.x + r * 1.5,
                   head.y);
    cairo_line_to(cr, head.x + r * 2.0, kFeet - 40);
    cairo_line_to(cr, head.x - r * 2.0, kFeet - 40);
    cairo_close_path(cr);
    fillShape(cr, colour, 3);
    ellipsePath(cr, head.x + r * 0.2, head.y, r * 0.85, r * 0.9);
    if (veil) {
        setColour(cr, palette::kInk, 0.5);
        cairo_fill(cr);
        for (double mesh = -0.6; mesh <= 0.6; mesh += 0.3)
            line(cr, head.x + r * (0.2 + mesh), head.y - r * 0.8, head.x + r * (0.2 + mesh), head.y + r * 0.8, 1,
                 palette::kLocked);
        ellipsePath(cr, head.x, head.y - r * 1.1, r * 1.9, r * 0.4);
        fillShape(cr, colour, 2.5);
        bee(cr, head.x + r * 0.4, head.y + r * 2.6, r * 1.2, true);
    } else {
        setColour(cr, palette::kSkin);
        cairo_fill(cr);
        for (double side : {-0.2, 0.5}) {
            cairo_arc(cr, head.x + r * side, head.y - r * 0.1, r * 0.12, 0, 2 * M_PI);
            setColour(cr, palette::kInk);
            cairo_fill(cr);
        }
        cairo_arc(cr, head.x, head.y + r * 0.9, r * 0.25, 0, 2 * M_PI);
        fillShape(cr, palette::kGold, 2);
    }
}

void action(cairo_t* cr, std::string_view name, const Canvas& canvas) {
    if (name == "walk" || name == "stride1" || name == "stride2") {
        husband(cr, walking(name == "stride2" ? 2 : 1), kMiddle, kFeet, kHeight);
    } else if (name == "trapped") {
        Pose pose = hopping(Face::Pain);
        pose.facing = Facing::Right;
        husband(cr, pose, kMiddle - 10, kFeet, kHeight);
        trapOnFoot(cr, 180, kFeet - 40);
    } else if (name == "stick") {
        Pose pose = walking(1, Face::Sly);
        pose.nearArm = {80, 0};
        const FigureJoints joints = husband(cr, pose, 70, kFeet, kHeight);
        inHand(cr, joints.nearHand, -45, [](cairo_t* c) { items::stick(c, {-20, -110, 130, 130}); });
    } else if (name == "stickTrap") {
        Pose pose = reaching(Face::Surprised);
        pose.lean = -10;
        const FigureJoints joints = husband(cr, pose, 60, kFeet, kHeight);
        line(cr, joints.nearHand.x, joints.nearHand.y, 206, kFeet - 40, 12, palette::kInk);
        line(cr, joints.nearHand.x, joints.nearHand.y, 206, kFeet - 40, 8, palette::kWood);
        trapOnFoot(cr, 190, kFeet - 40);
    } else if (name == "tongs") {
        walkWithTongs(cr, 1);
    } else if (name == "tacks" || name == "tacksTongs") {
        husband(cr, hopping(Face::Pain), kMiddle, kFeet - 20, kHeight);
        tacksUnder(cr, kMiddle, kFeet);
        drop(cr, 60, 70, 10, palette::kButtonBlue);
        if (name == "tacksTongs") items::tongs(cr, {150, 200, 40, 90});
    } else if (name == "handInCleaner") {
        Pose pose = reaching(Face::Pain);
        pose.nearArm = {120, -20};
        const FigureJoints joints = husband(cr, pose, 70, kFeet, kHeight);
        burstLines(cr, joints.nearHand.x, joints.nearHand.y, 14, 34, 6, 0, 360, 3, palette::kDanger);
    } else if (name == "eager") {
        husband(cr, reaching(Face::Happy), kMiddle - 10, kFeet, kHeight);
    } else if (name == "pickApple") {
        Pose pose = reaching(Face::Happy);
        pose.lean = 40;
        pose.nearArm = {20, 10};
        husband(cr, pose, kMiddle - 20, kFeet, kHeight);
    } else if (name == "eatApple") {
        Pose pose;
        pose.facing = Facing::Right;
        pose.face = Face::Happy;
        pose.nearArm = {150, 120};
        const FigureJoints joints = husband(cr, pose, kMiddle, kFeet, kHeight);
        inHand(cr, {joints.head.x + joints.headRadius, joints.head.y + joints.headRadius * 0.6}, 0, [](cairo_t* c) {
            cairo_arc(c, 0, 0, 14, 0, 2 * M_PI);
            fillShape(c, palette::kDanger, 2.5);
        });
    } else if (name == "sick") {
        Pose pose;
        pose.facing = Facing::Front;
        pose.face = Face::Pain;
        pose.lean = 10;
        pose.nearArm = {30, 60};
        pose.farArm = {30, 60};
        const FigureJoints joints = husband(cr, pose, kMiddle, kFeet, kHeight);
        cairo_arc(cr, joints.head.x, joints.head.y, joints.headRadius, 0, 2 * M_PI);
        setColour(cr, palette::kLeaf, 0.45);
        cairo_fill(cr);
        burstLines(cr, joints.head.x, joints.head.y, joints.headRadius * 1.3, joints.headRadius * 1.8, 5, 200, 340, 3,
                   palette::kLeaf);
    } else if (name == "frightened") {
        Pose pose = armsUp(Face::Scared);
        pose.facing = Facing::Right;
        pose.lean = -20;
        husband(cr, pose, kMiddle - 20, kFeet, kHeight);
        drop(cr, 160, 60, 10, palette::kButtonBlue);
        drop(cr, 40, 80, 8, palette::kButtonBlue);
    } else if (name == "surprised") {
        Pose pose = armsUp(Face::Surprised);
        pose.facing = Facing::Right;
        const FigureJoints joints = husband(cr, pose, kMiddle, kFeet, kHeight);
        drop(cr, joints.head.x + joints.headRadius * 1.4, joints.head.y - joints.headRadius, 10, palette::kButtonBlue);
        burstLines(cr, joints.head.x, joints.head.y, joints.headRadius * 1.4, joints.headRadius * 2.0, 5, 200, 340, 4);
    } else if (name == "jump") {
        Pose pose = armsUp(Face::Scared);
        pose.nearLeg = {60, -100};
        pose.farLeg = {60, -100};
        husband(cr, pose, 70, kFeet - 30, kHeight);
    } else if (name == "cleaner") {
        Pose pose = reaching(Face::Happy);
        husband(cr, pose, 70, canvas.height() - 6, 190);
        cairo_save(cr);
        cairo_translate(cr, 380, 0);
        cairo_scale(cr, -1, 1);
        items::cleaner(cr, {0, 20, 250, 200}, 0);
        cairo_restore(cr);
        burstLines(cr, 372, 214, 4, 18, 4, 200, 300, 3, palette::kStone);
    } else if (name == "openWardrobe") {
        Pose pose = reaching(Face::Happy);
        pose.facing = Facing::Left;
        husband(cr, pose, kMiddle + 10, kFeet, kHeight);
    } else if (name == "offer") {
        Pose pose = reaching(Face::Happy);
        pose.nearArm = {90, 0};
        pose.farArm = {85, 5};
        const FigureJoints joints = husband(cr, pose, 80, kFeet, kHeight);
        items::chocolates(cr, {joints.nearHand.x - 10, joints.nearHand.y - 40, 60, 60});
    } else if (name == "tempt") {
        Pose pose = reaching(Face::Sly);
        pose.nearArm = {90, 0};
        pose.headTilt = 15;
        const FigureJoints joints = husband(cr, pose, 80, kFeet, kHeight);
        items::chocolates(cr, {joints.nearHand.x - 10, joints.nearHand.y - 40, 60, 60});
        for (double side : {0.0, 1.0}) {
            cairo_save(cr);
            cairo_translate(cr, joints.head.x + 40 + side * 24, joints.head.y - 40 - side * 20);
            items::chocolates(cr, {-12, -12, 24, 24});
            cairo_restore(cr);
        }
    } else if (name == "mantle" || name == "suit") {
        const FigureJoints joints = husband(cr, walking(1, Face::Sly), kMiddle, kFeet, kHeight);
        cloakOver(cr, joints, name == "mantle" ? kMantle : hex(0xf6f1e4), name == "suit");
    } else {
        throw ArtError("no scene of the husband is called '" + std::string(name) + "'");
    }
}

}  // namespace

void drawAction(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    if (call.arg(0) == "flattened") {
        // the stone rolls on with him pressed flat on its face
        drawStone(canvas, call);
        cairo_save(cr);
        cairo_translate(cr, 150, 150);
        cairo_rotate(cr, -0.3);
        Pose pose = armsUp(Face::Pain);
        pose.nearLeg = {40, 0};
        pose.farLeg = {40, 0};
        pose.squash = 0.35;
        drawFigure(cr, Who::Husband, pose, {0, 60, 180});
        cairo_restore(cr);
        return;
    }
    action(cr, call.arg(0), canvas);
}

}  // namespace rooms
