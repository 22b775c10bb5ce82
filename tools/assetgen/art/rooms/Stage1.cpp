// Stage 1: the wardrobe with the mouse and the blanket, the cat and its can.

#include "tools/assetgen/art/items/Items.h"
#include "tools/assetgen/art/rooms/RoomKit.h"
#include "tools/assetgen/art/rooms/Rooms.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace rooms {

namespace {

constexpr Rgb kWardrobeWood = hex(0xc07a44);
constexpr Rgb kBlanket = hex(0x6aa8d8);

// The body's box: the wardrobe's touch area in the picture.
constexpr Box kBody{58, 40, 226, 372};

// The stripes divide the height into quarters and the checks stand 36 apart, stopping 10 short of
// the right edge. The box {62, 104, 218, 104} gets stripes at y 130, 156 and 182 and six checks
// from x 86 to 266.
void blanketFolds(cairo_t* cr, Box box, double weight) {
    roundedRect(cr, box, box.height * 0.3);
    fillShape(cr, kBlanket, weight);
    for (int stripe = 1; stripe < 4; ++stripe) {
        const double y = box.y + box.height * stripe / 4;
        line(cr, box.x + 8, y, box.x + box.width - 8, y, 3, lighter(kBlanket, 0.4));
    }
    for (double check = box.x + 24; check < box.x + box.width - 10; check += 36)
        line(cr, check, box.y + 6, check, box.y + box.height - 6, 2, darker(kBlanket, 0.2));
}

}  // namespace

// Paints from back to front: legs, crown and body are common to both states, then the closed doors
// return early and the rest is the open interior. Positions mostly derive from kBody, but the
// shelf, the hangers and the mouse hole use fixed numbers and must be moved by hand if the box
// changes.
void drawWardrobe(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = outlineFor(200);
    const bool open = call.has("open");
    // legs and crown
    for (double leg : {kBody.x + 10, kBody.x + kBody.width - 30}) {
        // The legs start 4 pixels above the body's foot, so the body painted later hides their
        // tops and no gap shows.
        roundedRect(cr, {leg, kBody.y + kBody.height - 4, 20, 24}, 4);
        fillShape(cr, palette::kWoodDark, w);
    }
    roundedRect(cr, {kBody.x - 12, 14, kBody.width + 24, 34}, 8);
    fillShape(cr, kWardrobeWood, w);
    roundedRect(cr, kBody, 6);
    fillShape(cr, kWardrobeWood, w);
    // Works out to x 68 to 274 and y 52 to 400. The closed doors and the open interior both fill
    // this box.
    const Box inside{kBody.x + 10, kBody.y + 12, kBody.width - 20, kBody.height - 24};
    if (!open) {
        for (int door = 0; door < 2; ++door) {
            // Each door is 103 wide, so the two meet at x 171.
            const Box panel{inside.x + door * inside.width / 2, inside.y, inside.width / 2, inside.height};
            roundedRect(cr, panel, 4);
            fillShape(cr, lighter(kWardrobeWood, 0.12), w * 0.8);
            roundedRect(cr, {panel.x + 16, panel.y + 20, panel.width - 32, panel.height - 40}, 10);
            setColour(cr, darker(kWardrobeWood, 0.2));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        // the golden knobs that invite a pull
        for (double knob : {-14.0, 14.0}) {
            // The knobs stand 14 to either side of the seam, at x 157 and 185.
            cairo_arc(cr, inside.x + inside.width / 2 + knob, inside.y + inside.height * 0.5, 9, 0,
                      2 * std::numbers::pi);
            fillShape(cr, palette::kGold, w * 0.8);
        }
        // A mouse looks out of a hole gnawed at the foot of the left door:
        // something lives in there.
        const double doorFoot = inside.y + inside.height;
        // With y growing downward, the arc from pi to 2 pi is the upper half of the circle;
        // closing it draws the flat edge along the door's foot at y 400.
        cairo_arc(cr, 150, doorFoot, 33, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillFlat(cr, hex(0x2e1c16), w * 0.8);
        drawMouseFace(cr, {150, doorFoot - 18}, 52);
        return;
    }
    roundedRect(cr, inside, 4);
    fillFlat(cr, hex(0x4a2e24), w * 0.8);
    // the shelf the blanket and the money lie on (its top at y 209)
    roundedRect(cr, {inside.x, 209, inside.width, 12}, 2);
    fillShape(cr, kWardrobeWood, w * 0.6);
    line(cr, inside.x + 20, inside.y + 20, inside.x + inside.width - 20, inside.y + 20, 4, palette::kMetal);
    // The hangers start on the rail, 20 below the top of the interior at y 72, and are spaced
    // unevenly.
    for (double hanger : {110.0, 150.0, 230.0}) {
        cairo_move_to(cr, hanger, inside.y + 20);
        cairo_line_to(cr, hanger - 16, inside.y + 40);
        cairo_line_to(cr, hanger + 16, inside.y + 40);
        cairo_close_path(cr);
        setColour(cr, palette::kMetal);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // the doors swung wide to both sides
    for (double side : {-1.0, 1.0}) {
        // The free edge is 52 out from the hinge and taller than the hinge side, y 34 to 422
        // against 46 to 406, so the door seems to swing towards the viewer. The pair spans x 6 to
        // 336 before outlines.
        const double hinge = side < 0 ? kBody.x : kBody.x + kBody.width;
        cairo_move_to(cr, hinge, kBody.y + 6);
        cairo_line_to(cr, hinge + side * 52, kBody.y - 6);
        cairo_line_to(cr, hinge + side * 52, kBody.y + kBody.height + 10);
        cairo_line_to(cr, hinge, kBody.y + kBody.height - 6);
        cairo_close_path(cr);
        fillShape(cr, lighter(kWardrobeWood, 0.12), w * 0.8);
    }
}

// Two separate pictures in one function: the folded state returns early, and without that argument
// the crumpled heap is drawn.
void drawBlanket(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = outlineFor(110);
    if (call.has("folded")) {
        // folded on the shelf over the money: x 58..284, y 99..209
        blanketFolds(cr, {62, 104, 218, 104}, w);
        return;
    }
    // pulled down: lying crumpled on the floor
    auto heap = [cr] {
        // Kept as a lambda because the same outline is needed twice, once to fill and once to
        // clip.
        cairo_move_to(cr, 8, 190);
        cairo_curve_to(cr, 20, 150, 50, 120, 90, 126);
        cairo_curve_to(cr, 120, 96, 150, 110, 170, 118);
        cairo_curve_to(cr, 210, 92, 250, 110, 270, 130);
        cairo_curve_to(cr, 300, 128, 320, 160, 328, 190);
        cairo_close_path(cr);
    };
    heap();
    fillShape(cr, kBlanket, w);
    // the same checks as when it lay folded
    cairo_save(cr);
    // The outline is traced again as the clip, since the pattern lines run past the heap's edge.
    // The save before it lets the restore lift the clip; without that pair, later drawing would be
    // cut to the heap as well.
    heap();
    cairo_clip(cr);
    for (double check = 30; check < 330; check += 36)
        line(cr, check, 90, check - 10, 200, 2, darker(kBlanket, 0.2));
    for (double stripe = 140; stripe < 200; stripe += 20)
        line(cr, 0, stripe, 340, stripe - 6, 3, lighter(kBlanket, 0.4));
    cairo_restore(cr);
    // The clip is gone by now, so these curves must stay within the heap by their own coordinates:
    // they end at y 188, just above its foot at 190.
    for (double fold : {90.0, 170.0, 250.0}) {
        cairo_move_to(cr, fold, 128);
        cairo_curve_to(cr, fold - 14, 150, fold + 8, 168, fold - 6, 188);
        setColour(cr, lighter(kBlanket, 0.35));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

void drawCan(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = outlineFor(90);
    const bool open = call.has("open");
    roundedRect(cr, {8, 34, 74, 62}, 6);
    fillShape(cr, palette::kMetal, w);
    roundedRect(cr, {8, 48, 74, 36}, 2);
    fillShape(cr, hex(0x4d9be0), w * 0.7);
    // the label: a fish, cat food
    ellipsePath(cr, 42, 66, 16, 9);
    fillFlat(cr, hex(0xf2a24a), w * 0.5);
    cairo_move_to(cr, 56, 66);
    cairo_line_to(cr, 68, 58);
    cairo_line_to(cr, 68, 74);
    cairo_close_path(cr);
    fillFlat(cr, hex(0xf2a24a), w * 0.5);
    // One ellipse serves both states: the shut lid or the rim of the open tin. It spans x 8 to 82,
    // the same as the tin's body, and the path waits for whichever fill comes next.
    ellipsePath(cr, 45, 34, 37, 9);
    if (!open) {
        fillShape(cr, lighter(palette::kMetal, 0.2), w);
        line(cr, 58, 30, 70, 32, 4, palette::kInk);
        return;
    }
    fillFlat(cr, hex(0xa0583a), w);
    // A smaller, lighter ellipse leaves a dark ring of the first fill around the food.
    ellipsePath(cr, 45, 33, 30, 6);
    setColour(cr, hex(0xc8785a));
    cairo_fill(cr);
    // the lid bent back, and the smell rising
    cairo_move_to(cr, 16, 30);
    cairo_curve_to(cr, 10, 8, 40, 0, 52, 16);
    fillShape(cr, lighter(palette::kMetal, 0.2), w);
    for (double wisp : {30.0, 50.0, 66.0}) {
        cairo_move_to(cr, wisp, 24);
        // The control points lie on opposite sides of the line, which gives the wisp its S shape.
        cairo_curve_to(cr, wisp - 6, 16, wisp + 6, 10, wisp, 2);
        setColour(cr, palette::kInk, 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void drawCanOpener(Canvas& canvas, const ArtCall&) {
    items::canOpener(canvas.cr(), {0, 0, 90, 90});
}

void drawCat(Canvas& canvas, const ArtCall& call) {
    // 1 and 2 the walk's two steps, 3 eating from the tin in front of it
    const int frame = call.number(0);
    // Any number other than 1 or 2 gives the eating pose. The leading :: on the call below picks
    // the global drawCat rather than this function.
    const CatPose pose = frame == 1 ? CatPose::Walk : frame == 2 ? CatPose::WalkToo : CatPose::Eat;
    ::drawCat(canvas.cr(), pose, Facing::Right, {70, 97, 112});
}

void drawMouse(Canvas& canvas, const ArtCall& call) {
    // 1 sitting, 2 squeaking, 3 turned to run, 4 running down out of the room
    cairo_t* cr = canvas.cr();
    switch (call.number(0)) {
    case 1:
        ::drawMouse(cr, MousePose::Sit, Facing::Right, {30, 49, 56});
        return;
    case 2:
        ::drawMouse(cr, MousePose::Squeak, Facing::Right, {30, 49, 56});
        return;
    case 3:
        ::drawMouse(cr, MousePose::Run, Facing::Left, {30, 49, 40});
        return;
    // Takes 4 and any other number not handled above.
    default:
        cairo_translate(cr, 30, 25);
        // A quarter turn sends the drawing's right to the canvas's down, so the mouse facing right
        // runs downward. The point (0, 18) lands at (30 - 18, 25) = (12, 25). The turn is not
        // undone, so anything drawn on this context afterwards would be turned too.
        cairo_rotate(cr, std::numbers::pi / 2);
        ::drawMouse(cr, MousePose::Run, Facing::Right, {0, 18, 36});
    }
}

void drawItemPicture(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    // The width alone sets the size, and the glow is centred at half of it in both directions, so
    // the picture is expected to be square.
    const double size = canvas.width();
    if (call.has("card")) {
        // on the item card: a soft glow behind the item
        cairo_pattern_t* glow = cairo_pattern_create_radial(size / 2, size / 2, 0, size / 2, size / 2, size / 2);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.9);
        // The glow reaches zero opacity at half the width, so the corners beyond that circle stay
        // clear.
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        // The context holds its own reference to the source, so this only gives up the one from
        // creating the pattern.
        cairo_pattern_destroy(glow);
    }
    items::drawItem(cr, call.number(0), size);
}

void drawFloorLine(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    // The wood covers the whole canvas first; the light top edge and the dark bottom edge, 3
    // pixels each, go over it.
    cairo_rectangle(cr, 0, 0, canvas.width(), canvas.height());
    setColour(cr, palette::kWood);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, canvas.width(), 3);
    setColour(cr, lighter(palette::kWood, 0.3));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, canvas.height() - 3, canvas.width(), 3);
    setColour(cr, palette::kInk);
    cairo_fill(cr);
}

void drawGetMoney(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    // the coin held high by a happy husband, glittering
    cairo_arc(cr, 200, 130, 110, 0, 2 * std::numbers::pi);
    // The disc's path is already laid and waits for the fill. It ends at radius 110 while the glow
    // fades out at 120, so about 0.07 of opacity is left at its edge.
    cairo_pattern_t* glow = cairo_pattern_create_radial(200, 130, 10, 200, 130, 120);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.4, 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.4, 0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    Pose pose = armsUp(Face::Happy);
    // Replaces only the arms of the shared pose; the front view, the face and the spread legs
    // stay.
    pose.nearArm = {165, 5};
    pose.farArm = {120, 30};
    const FigureJoints joints = husband(cr, pose, 200, 392, 250);
    // The coin follows the joint returned by the figure, so it moves with the pose. Its centre is
    // 36 above the hand and its radius 44, so it overlaps the hand by 8 and looks held; it must
    // come after the husband to lie on top.
    coin(cr, joints.nearHand.at.x, joints.nearHand.at.y - 36, 44);
    // The strokes begin 12 outside the coin's rim. Eight of them from 200 to 340 degrees stand 20
    // apart and fan over the top, since 270 points up.
    burstLines(cr, joints.nearHand.at.x, joints.nearHand.at.y - 36, 56, 80, 8, 200, 340, 5, palette::kGold);
    // The first entry names the pair type so that the others can be plain braces.
    for (auto [x, y] : {std::pair{60.0, 80.0}, {340.0, 60.0}, {320.0, 200.0}, {80.0, 220.0}})
        sparkle(cr, x, y, 14, palette::kGold);
}

}  // namespace rooms
