/*
 * Draws the late rooms' portable things with Cairo, each one laid out in fractions of the box or
 * size it is given so that it keeps its look at different picture sizes. A request for "lateitem"
 * is looked up in the table at the end, goes to drawItemArt, which may paint a glow first, and
 * then to drawItem, which picks the shape and its placing by number. Shapes are painted back to
 * front, so the order of fills inside a function decides what hides what. The only shared state is
 * the Cairo context: shapes that turn save and restore its frame, while the last colour and line
 * width set may stay behind.
 */
#include "tools/assetgen/art/late/Items.h"

#include "tools/assetgen/art/late/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace late {

namespace {

// The outline follows the shorter side, so a long thin box does not get a line too heavy for its
// narrow way.
double weightFor(Box box) {
    return outlineFor(std::min(box.width, box.height));
}

// A tuft of his curly hair, tied with a red band.
void drawLock(cairo_t* cr, Box b) {
    const double w = weightFor(b);
    const Rgb hair = palette::kHusbandHair;
    // Centres as fractions of the box, lowest row first and the crown last, so higher curls
    // overlap lower ones. The radius below uses the width alone, which keeps the curls round in a
    // box that is not square.
    const Point2 curls[] = {{0.3, 0.55}, {0.5, 0.45}, {0.7, 0.55}, {0.38, 0.32}, {0.62, 0.32}, {0.5, 0.2}};
    for (Point2 c : curls) {
        cairo_arc(cr, b.x + b.width * c.x, b.y + b.height * c.y, b.width * 0.17, 0, 2 * std::numbers::pi);
        fillShape(cr, hair, w);
    }
    // The shine needs a second pass: drawn in the loop above, it would be covered where the next
    // curl overlaps.
    for (Point2 c : curls) {
        cairo_arc(cr, b.x + b.width * c.x - 2, b.y + b.height * c.y - 2, b.width * 0.07, std::numbers::pi,
                  1.8 * std::numbers::pi);
        setColour(cr, lighter(hair, 0.35));
        cairo_set_line_width(cr, w * 0.8);
        cairo_stroke(cr);
    }
    // The band spans 0.70 to 0.82 of the height, and the two loose ends start exactly at its lower
    // edge and spread outwards.
    roundedRect(cr, {b.x + b.width * 0.32, b.y + b.height * 0.7, b.width * 0.36, b.height * 0.12}, b.height * 0.04);
    fillShape(cr, palette::kDanger, w);
    strokeLine(cr, {b.x + b.width * 0.42, b.y + b.height * 0.82}, {b.x + b.width * 0.36, b.y + b.height * 0.95},
               b.width * 0.06, palette::kDanger);
    strokeLine(cr, {b.x + b.width * 0.58, b.y + b.height * 0.82}, {b.x + b.width * 0.64, b.y + b.height * 0.95},
               b.width * 0.06, palette::kDanger);
}

// Only items 7, 8 and 9 come here, the ones drawHeadgear has a shape for.
void drawGiftIcon(cairo_t* cr, int item, Box b) {
    // the headgear on a plain dummy head, so it reads as something to wear
    const double cx = b.x + b.width / 2;
    ellipsePath(cr, cx, b.y + b.height * 0.68, b.width * 0.3, b.height * 0.26);
    fillShape(cr, hex(0xe8e0d8), weightFor(b));
    // The head reaches up to 0.68 - 0.26 = 0.42 of the height, and the headgear takes 0.45 as the
    // head's top, so it sits slightly down over the crown. Its 0.62 width is a little more than
    // the head's 0.6.
    drawHeadgear(cr, item, cx, b.y + b.height * 0.45, b.width * 0.62);
}

void drawFrame(cairo_t* cr, Box b) {
    const double w = weightFor(b);
    roundedRect(cr, {b.x + b.width * 0.15, b.y + b.height * 0.18, b.width * 0.7, b.height * 0.7}, b.width * 0.03);
    fillShape(cr, palette::kGoldDark, w);
    // Inset by a tenth of the box on each side of the gold panel, which leaves that much showing
    // as the frame.
    Box picture{b.x + b.width * 0.25, b.y + b.height * 0.28, b.width * 0.5, b.height * 0.5};
    cairo_rectangle(cr, picture.x, picture.y, picture.width, picture.height);
    fillFlat(cr, palette::kSky, w * 0.6);
    // The corners are fractions of the picture, not of the box, so the hills end exactly at its
    // sides and bottom.
    polygonPath(cr, {{picture.x, picture.y + picture.height},
                     {picture.x + picture.width * 0.4, picture.y + picture.height * 0.35},
                     {picture.x + picture.width * 0.7, picture.y + picture.height * 0.7},
                     {picture.x + picture.width, picture.y + picture.height * 0.45},
                     {picture.x + picture.width, picture.y + picture.height}});
    fillFlat(cr, palette::kGrass, w * 0.5);
    // Placed over the dip on the right, where the ridge lies at 0.7 of the picture's height, so
    // the disc stays clear of the hills.
    cairo_arc(cr, picture.x + picture.width * 0.75, picture.y + picture.height * 0.25, picture.width * 0.1, 0,
              2 * std::numbers::pi);
    fillFlat(cr, palette::kGold, w * 0.4);
    // the cord it hangs by
    cairo_move_to(cr, b.x + b.width * 0.3, b.y + b.height * 0.18);
    cairo_line_to(cr, b.x + b.width * 0.5, b.y + b.height * 0.06);
    cairo_line_to(cr, b.x + b.width * 0.7, b.y + b.height * 0.18);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, w * 0.8);
    cairo_stroke(cr);
}

// The angle is in degrees, clockwise for positive values, and turns the remote about the middle of
// its box.
void drawRemote(cairo_t* cr, Box b, double angle) {
    const double w = weightFor(b);
    cairo_save(cr);
    cairo_translate(cr, b.x + b.width / 2, b.y + b.height / 2);
    cairo_rotate(cr, angle * std::numbers::pi / 180);
    // In a square box the half diagonal is about 0.43 of the side (0.17 across, 0.4 down), less
    // than the 0.5 to the edge, so the remote's body stays inside at whatever angle it is turned.
    const double rw = b.width * 0.34, rh = b.height * 0.8;
    roundedRect(cr, {-rw / 2, -rh / 2, rw, rh}, rw * 0.25);
    fillShape(cr, hex(0x3a3f4c), w);
    cairo_arc(cr, 0, -rh * 0.3, rw * 0.2, 0, 2 * std::numbers::pi);
    fillFlat(cr, palette::kDanger, w * 0.5);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col) {
            // The columns cover -0.32 to -0.04 and 0.04 to 0.32 of the remote's width, evenly
            // about its middle. The rows start at -0.08, 0.07 and 0.22 of its height, below the
            // red button.
            roundedRect(cr, {-rw * 0.32 + col * rw * 0.36, -rh * 0.08 + row * rh * 0.15, rw * 0.28, rh * 0.09},
                        rw * 0.05);
            fillFlat(cr, palette::kMetal, w * 0.3);
        }
    cairo_restore(cr);
}

// The blanket of the wardrobe folded into a thick square, seen from above
// the front: the same blue, light stripes and darker checks as it lies in
// the room, its folds rounded at the front and a fringe along its edge, so it
// reads as cloth.
void drawFoldedBlanket(cairo_t* cr, Box b) {
    const double w = weightFor(b);
    const Rgb cloth = hex(0x6aa8d8);
    // Turns fractions of the box into canvas points. Only positions go through it; widths and
    // heights are scaled by hand.
    auto at = [&](double x, double y) { return Point2{b.x + b.width * x, b.y + b.height * y}; };
    // the side, in shade
    polygonPath(cr, {at(0.84, 0.4), at(0.97, 0.16), at(0.97, 0.66), at(0.84, 0.9)});
    fillShape(cr, darker(cloth, 0.25), w);
    // the front: three folds, one over the other
    for (int layer = 2; layer >= 0; --layer) {
        // Counts down from the bottom fold: the tops lie at 0.72, 0.55 and 0.38. Each fold is 0.2
        // high but only 0.17 from the next, so the upper one laps 0.03 over the one below.
        const Point2 corner = at(0.03, 0.38 + layer * 0.17);
        roundedRect(cr, {corner.x, corner.y, b.width * 0.81, b.height * 0.2}, b.height * 0.09);
        fillShape(cr, layer % 2 ? darker(cloth, 0.1) : cloth, w);
        strokeLine(cr, at(0.1, 0.48 + layer * 0.17), at(0.77, 0.48 + layer * 0.17), w, lighter(cloth, 0.4));
    }
    // the top, with the blanket's checks
    polygonPath(cr, {at(0.16, 0.16), at(0.97, 0.16), at(0.84, 0.4), at(0.03, 0.4)});
    // Painted after the folds, because its front edge at 0.4 must cover the top fold's rounded
    // upper edge, which starts at 0.38.
    fillShape(cr, lighter(cloth, 0.15), w);
    // The back edge runs from 0.16 to 0.97 and the front one from 0.03 to 0.84, both 0.81 long.
    // Taking the same share t of each keeps the lines parallel to the slanting sides.
    for (double t : {0.3, 0.55, 0.8})
        strokeLine(cr, at(0.16 + t * 0.81, 0.18), at(0.03 + t * 0.81, 0.38), w * 0.8, darker(cloth, 0.2));
    strokeLine(cr, at(0.14, 0.28), at(0.86, 0.28), w, lighter(cloth, 0.45));
    // the fringe along the bottom edge
    for (int tuft = 0; tuft < 7; ++tuft) {
        const double x = 0.1 + tuft * 0.11;
        strokeLine(cr, at(x, 0.9), at(x - 0.02, 0.97), w * 0.9, darker(cloth, 0.3));
    }
}

}  // namespace

// One closed outline of three curves, the last ending where the first began. Width and height
// scale separately, so a flatter box gives a flatter stone.
void drawStone(cairo_t* cr, Box b) {
    const double w = weightFor(b);
    cairo_move_to(cr, b.x + b.width * 0.1, b.y + b.height * 0.62);
    cairo_curve_to(cr, b.x + b.width * 0.05, b.y + b.height * 0.25, b.x + b.width * 0.45, b.y + b.height * 0.05,
                   b.x + b.width * 0.72, b.y + b.height * 0.18);
    cairo_curve_to(cr, b.x + b.width * 1.0, b.y + b.height * 0.3, b.x + b.width * 0.98, b.y + b.height * 0.8,
                   b.x + b.width * 0.7, b.y + b.height * 0.9);
    cairo_curve_to(cr, b.x + b.width * 0.45, b.y + b.height * 0.98, b.x + b.width * 0.14, b.y + b.height * 0.9,
                   b.x + b.width * 0.1, b.y + b.height * 0.62);
    cairo_close_path(cr);
    fillShape(cr, palette::kStone, w);
    // The crack is an open path and is stroked only; filling it would make a dark triangle.
    cairo_move_to(cr, b.x + b.width * 0.35, b.y + b.height * 0.35);
    cairo_line_to(cr, b.x + b.width * 0.5, b.y + b.height * 0.5);
    cairo_line_to(cr, b.x + b.width * 0.45, b.y + b.height * 0.68);
    setColour(cr, darker(palette::kStone, 0.35));
    cairo_set_line_width(cr, w * 0.7);
    cairo_stroke(cr);
}

// The tilt is in degrees about the middle of the box. The spout is on the left, so a negative tilt
// lowers it and a positive one raises it.
void drawWateringCan(cairo_t* cr, Box b, double tilt) {
    const double w = weightFor(b);
    const Rgb tin = hex(0x5cc0a8);
    cairo_save(cr);
    cairo_translate(cr, b.x + b.width / 2, b.y + b.height / 2);
    cairo_rotate(cr, tilt * std::numbers::pi / 180);
    // One scale for both directions keeps the can's proportions; a longer side only adds empty
    // room.
    const double s = std::min(b.width, b.height);
    // spout to the left, handle over the top
    polygonPath(cr, {{-s * 0.2, s * 0.1}, {-s * 0.5, -s * 0.22}, {-s * 0.44, -s * 0.28}, {-s * 0.14, -s * 0.04}});
    fillShape(cr, tin, w);
    ellipsePath(cr, -s * 0.49, -s * 0.26, s * 0.07, s * 0.05);
    fillShape(cr, darker(tin, 0.1), w);
    // The handle is stroked twice, first in ink and wider by w on both sides, then in tin, which
    // leaves an outline. The arc has to be built again because cairo_stroke clears the path.
    cairo_arc(cr, s * 0.05, -s * 0.12, s * 0.24, std::numbers::pi, 2 * std::numbers::pi);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, s * 0.07 + 2 * w);
    cairo_stroke(cr);
    cairo_arc(cr, s * 0.05, -s * 0.12, s * 0.24, std::numbers::pi, 2 * std::numbers::pi);
    setColour(cr, darker(tin, 0.2));
    cairo_set_line_width(cr, s * 0.07);
    cairo_stroke(cr);
    // The body comes after the spout and handle to hide their roots: the handle's ends stop at
    // -0.12 and the body's top is at -0.14.
    roundedRect(cr, {-s * 0.22, -s * 0.14, s * 0.54, s * 0.46}, s * 0.08);
    fillShape(cr, tin, w);
    roundedRect(cr, {-s * 0.22, s * 0.04, s * 0.54, s * 0.07}, 0);
    fillFlat(cr, lighter(tin, 0.35), w * 0.4);
    cairo_restore(cr);
}

void drawRubberFruit(cairo_t* cr, Box b) {
    const double w = weightFor(b);
    // The middle sits below the box's centre to leave room for the stem, which rises 1.35 r above
    // it: in a square box that is 0.56 - 0.49, about 0.07 from the top.
    const double cx = b.x + b.width / 2, cy = b.y + b.height * 0.56, r = std::min(b.width, b.height) * 0.36;
    cairo_move_to(cr, cx, cy - r * 0.8);
    cairo_curve_to(cr, cx + r * 1.5, cy - r * 1.3, cx + r * 1.4, cy + r, cx, cy + r);
    cairo_curve_to(cr, cx - r * 1.4, cy + r, cx - r * 1.5, cy - r * 1.3, cx, cy - r * 0.8);
    cairo_close_path(cr);
    fillShape(cr, hex(0xa05ad0), w);
    // the swirls that make it look anything but ordinary
    for (int i = 0; i < 3; ++i) {
        // The outer two swirls sit 0.55 r to either side and lower, the middle one a little above
        // the centre.
        const double sx = cx + (i - 1) * r * 0.55, sy = cy + (i == 1 ? -r * 0.1 : r * 0.25);
        cairo_new_sub_path(cr);
        for (int k = 0; k <= 24; ++k) {
            // A spiral in 24 short straight steps: the angle grows to 10.8 radians, about 1.7
            // turns, while the radius grows from 0 to 0.36 r.
            const double a = k * 0.45, rr = r * 0.03 * k * 0.5;
            const double px = sx + rr * std::cos(a), py = sy + rr * std::sin(a);
            if (k == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
        setColour(cr, hex(0xe8c8ff));
        cairo_set_line_width(cr, w * 0.8);
        cairo_stroke(cr);
    }
    // The stem starts in the dip at the top, the point where the fruit's two halves meet.
    cairo_move_to(cr, cx, cy - r * 0.8);
    cairo_curve_to(cr, cx - r * 0.1, cy - r * 1.1, cx + r * 0.1, cy - r * 1.2, cx + r * 0.05, cy - r * 1.35);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, w * 1.6);
    cairo_stroke(cr);
    ellipsePath(cr, cx + r * 0.35, cy - r * 1.15, r * 0.32, r * 0.14);
    fillShape(cr, palette::kLeaf, w * 0.8);
}

// Drawn with the blade up and then turned about the middle of the box by the angle in degrees,
// clockwise for positive values.
void drawClippers(cairo_t* cr, Box b, double angle) {
    const double w = weightFor(b);
    const double s = std::min(b.width, b.height);
    cairo_save(cr);
    cairo_translate(cr, b.x + b.width / 2, b.y + b.height / 2);
    cairo_rotate(cr, angle * std::numbers::pi / 180);
    // the comb of the blade at the top
    for (int i = 0; i < 6; ++i) {
        // Teeth 0.04 wide stand 0.07 apart, from -0.2 to 0.19. They reach down to -0.36, past the
        // top of the bar at -0.38, which is painted next and hides their roots.
        cairo_rectangle(cr, -s * 0.2 + i * s * 0.07, -s * 0.48, s * 0.04, s * 0.12);
        fillFlat(cr, palette::kMetal, w * 0.5);
    }
    roundedRect(cr, {-s * 0.24, -s * 0.38, s * 0.48, s * 0.12}, s * 0.03);
    fillShape(cr, palette::kMetal, w);
    cairo_move_to(cr, -s * 0.24, -s * 0.27);
    cairo_line_to(cr, s * 0.24, -s * 0.27);
    cairo_line_to(cr, s * 0.16, s * 0.42);
    cairo_curve_to(cr, s * 0.1, s * 0.5, -s * 0.1, s * 0.5, -s * 0.16, s * 0.42);
    cairo_close_path(cr);
    fillShape(cr, hex(0xe86a3c), w);
    roundedRect(cr, {-s * 0.05, -s * 0.1, s * 0.1, s * 0.18}, s * 0.04);
    fillFlat(cr, palette::kWhite, w * 0.5);
    cairo_restore(cr);
}

void drawHammer(cairo_t* cr, double x, double y, double length, double angle) {
    // (x, y) is the end of the handle; the head points along angle (0 = up)
    const double w = outlineFor(length);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle * std::numbers::pi / 180);
    // The frame's origin is the grip, so the hammer extends into negative y. The handle ends at
    // 0.82 of the length, inside the head, which covers 0.76 to 1 and is painted over it.
    roundedRect(cr, {-length * 0.06, -length * 0.82, length * 0.12, length * 0.82}, length * 0.04);
    fillShape(cr, palette::kWood, w);
    roundedRect(cr, {-length * 0.3, -length, length * 0.6, length * 0.24}, length * 0.04);
    fillShape(cr, hex(0x6c7684), w);
    roundedRect(cr, {-length * 0.3, -length, length * 0.1, length * 0.24}, length * 0.02);
    fillFlat(cr, lighter(hex(0x6c7684), 0.3), w * 0.5);
    cairo_restore(cr);
}

void drawFlute(cairo_t* cr, Box b) {
    // A flute's box is low and long, so its shorter side alone would give too faint an outline;
    // 2.5 times that side is used instead.
    const double w = outlineFor(std::min(b.width, b.height) * 2.5);
    const Rgb body = hex(0xc89860);
    const double h = b.height * 0.46, y = b.y + (b.height - h) / 2;
    // Pulled in by w at both ends to leave room for the outline. A corner radius of half the
    // height makes the ends fully round.
    roundedRect(cr, {b.x + w, y, b.width - 2 * w, h}, h / 2);
    fillShape(cr, body, w);
    for (int i = 0; i < 6; ++i) {
        cairo_arc(cr, b.x + b.width * (0.3 + i * 0.1), y + h / 2, h * 0.16, 0, 2 * std::numbers::pi);
        fillFlat(cr, darker(body, 0.45), w * 0.4);
    }
    cairo_rectangle(cr, b.x + b.width * 0.12, y, b.width * 0.04, h);
    fillFlat(cr, darker(body, 0.2), w * 0.4);
}

// headTop is the y of the top of the head and width the span the headgear is fitted to. Parts with
// negative offsets rise above headTop, up to about 0.9 of half the width, so the caller must leave
// room there.
void drawHeadgear(cairo_t* cr, int item, double cx, double headTop, double width) {
    const double w = outlineFor(width * 1.6);
    const double r = width / 2;
    switch (item) {
    case 7: {
        // an armadillo's banded shell as a cap: curl up in it and roll
        const Rgb shell = hex(0xc8965a);
        // The angles from pi to 2 pi give the upper half circle, since y grows downwards, and
        // closing the path adds the flat base. The crown ends 0.47 r above headTop.
        cairo_arc(cr, cx, headTop + r * 0.55, r * 1.02, std::numbers::pi, 2 * std::numbers::pi);
        cairo_close_path(cr);
        fillShape(cr, shell, w);
        for (int i = 1; i <= 3; ++i) {
            // The ribs point up left, straight up and up right. Each starts with its own move, so
            // a single stroke after the loop paints all three.
            const double a = std::numbers::pi + i * std::numbers::pi / 4;
            cairo_move_to(cr, cx, headTop + r * 0.55);
            cairo_line_to(cr, cx + r * 1.02 * std::cos(a), headTop + r * 0.55 + r * 1.02 * std::sin(a));
        }
        setColour(cr, darker(shell, 0.35));
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, cx, headTop + r * 0.55, r * (0.3 + i * 0.25), std::numbers::pi + 0.15,
                      2 * std::numbers::pi - 0.15);
            setColour(cr, darker(shell, 0.2));
            cairo_set_line_width(cr, w * 0.7);
            cairo_stroke(cr);
        }
        // The brim covers 0.45 to 0.67 r below headTop and so hides the dome's base line and the
        // feet of the ribs at 0.55.
        roundedRect(cr, {cx - r * 1.1, headTop + r * 0.45, r * 2.2, r * 0.22}, r * 0.1);
        fillShape(cr, darker(shell, 0.15), w);
        break;
    }
    case 8: {
        // a shaggy red wig with a bull's two horns: lower the head and charge
        const Rgb hair = hex(0xd83a30);
        // The horns go first, so that the hair painted afterwards covers their roots. The side
        // factor mirrors one set of curves.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, cx + side * r * 0.6, headTop + r * 0.2);
            cairo_curve_to(cr, cx + side * r * 1.3, headTop, cx + side * r * 1.4, headTop - r * 0.6,
                           cx + side * r * 1.1, headTop - r * 0.9);
            cairo_curve_to(cr, cx + side * r * 1.05, headTop - r * 0.4, cx + side * r * 0.9, headTop - r * 0.2,
                           cx + side * r * 0.45, headTop - r * 0.05);
            cairo_close_path(cr);
            fillShape(cr, hex(0xfff0d0), w);
        }
        cairo_move_to(cr, cx - r * 1.05, headTop + r * 0.75);
        for (int i = 0; i <= 8; ++i) {
            const double a = std::numbers::pi + i * std::numbers::pi / 8;
            // Nine points over the half circle alternate between 1.1 r and 0.85 r, which makes the
            // shaggy edge. Even ones are the long tufts, so both ends and the very top (i = 4)
            // stick out.
            const double rr = (i % 2 == 0) ? r * 1.1 : r * 0.85;
            cairo_line_to(cr, cx + rr * std::cos(a), headTop + r * 0.55 + rr * std::sin(a));
        }
        cairo_line_to(cr, cx + r * 1.05, headTop + r * 0.75);
        cairo_close_path(cr);
        fillShape(cr, hair, w);
        break;
    }
    case 9: {
        // a striped cap with a propeller on top: it lifts whoever wears it
        const Rgb cap = hex(0x5aa0f0);
        cairo_arc(cr, cx, headTop + r * 0.55, r * 0.95, std::numbers::pi, 2 * std::numbers::pi);
        cairo_close_path(cr);
        fillShape(cr, cap, w);
        cairo_move_to(cr, cx - r * 0.3, headTop - r * 0.38);
        cairo_line_to(cr, cx + r * 0.3, headTop - r * 0.38);
        cairo_line_to(cr, cx + r * 0.5, headTop + r * 0.55);
        cairo_line_to(cr, cx - r * 0.5, headTop + r * 0.55);
        cairo_close_path(cr);
        fillFlat(cr, palette::kGold, w * 0.5);
        // The stalk reaches down to 0.35 r above headTop, just inside the cap, whose top is at
        // 0.40, so no gap shows.
        roundedRect(cr, {cx - r * 0.06, headTop - r * 0.75, r * 0.12, r * 0.4}, r * 0.04);
        fillShape(cr, palette::kMetal, w * 0.7);
        for (int side = -1; side <= 1; side += 2) {
            ellipsePath(cr, cx + side * r * 0.55, headTop - r * 0.78, r * 0.55, r * 0.14);
            fillShape(cr, palette::kDanger, w * 0.8);
        }
        // The hub comes last, over the point where the two blades meet.
        cairo_arc(cr, cx, headTop - r * 0.78, r * 0.1, 0, 2 * std::numbers::pi);
        fillFlat(cr, palette::kGold, w * 0.5);
        break;
    }
    // An unknown number draws nothing and the caller is not told.
    default:
        break;
    }
}

void drawClover(cairo_t* cr, double cx, double cy, double size) {
    const double w = outlineFor(size * 1.5);
    // The stem is stroked in ink and then thinner in green for its outline, and before the leaves,
    // so they lie over its upper end.
    strokeLine(cr, {cx, cy}, {cx + size * 0.15, cy + size * 0.5}, size * 0.12 + 2 * w, palette::kInk);
    strokeLine(cr, {cx, cy}, {cx + size * 0.15, cy + size * 0.5}, size * 0.12, palette::kLeaf);
    for (int i = 0; i < 4; ++i) {
        const double a = i * std::numbers::pi / 2 + std::numbers::pi / 4;
        cairo_save(cr);
        cairo_translate(cr, cx + std::cos(a) * size * 0.2, cy + std::sin(a) * size * 0.2);
        cairo_rotate(cr, a + std::numbers::pi / 4);
        cairo_move_to(cr, 0, size * 0.2);
        cairo_curve_to(cr, -size * 0.35, -size * 0.05, -size * 0.1, -size * 0.3, 0, -size * 0.1);
        cairo_curve_to(cr, size * 0.1, -size * 0.3, size * 0.35, -size * 0.05, 0, size * 0.2);
        cairo_close_path(cr);
        // Cairo's path is not part of the saved state, and its points were already transformed
        // when added. The leaf therefore survives the restore and is filled in the caller's frame.
        cairo_restore(cr);
        fillShape(cr, palette::kGrass, w);
    }
    cairo_arc(cr, cx, cy, size * 0.08, 0, 2 * std::numbers::pi);
    fillFlat(cr, palette::kGold, w * 0.6);
}

// Returns false, with nothing drawn, for a number that has no case here; the caller has to turn
// that into an error.
bool drawItem(cairo_t* cr, int number, Box b) {
    const double s = std::min(b.width, b.height);
    // A margin of 0.08 of the shorter side all round: a 100 by 100 box leaves 84 by 84, starting
    // at 8, 8.
    const Box inner{b.x + s * 0.08, b.y + s * 0.08, b.width - s * 0.16, b.height - s * 0.16};
    switch (number) {
    case 1:
        // Flattened to 0.8 of the height and moved down by a tenth to stay centred.
        drawStone(cr, {inner.x, inner.y + inner.height * 0.1, inner.width, inner.height * 0.8});
        return true;
    case 4:
        // kept to the left: the rooms stand it near the right edge of the screen
        drawWateringCan(cr, {b.x + s * 0.02, b.y + s * 0.12, s * 0.74, s * 0.8}, 0);
        return true;
    case 6:
        drawLock(cr, inner);
        return true;
    case 7:
    case 8:
    case 9:
        drawGiftIcon(cr, number, inner);
        return true;
    case 10:
        drawRubberFruit(cr, inner);
        return true;
    case 12:
        drawClippers(cr, inner, 25);
        return true;
    case 16:
        // The grip stands at the lower left and the hammer leans right: with s = 100 it is at (30,
        // 90) and the end of the head, 80 away at 35 degrees, near (76, 24).
        drawHammer(cr, b.x + s * 0.3, b.y + s * 0.9, s * 0.8, 35);
        return true;
    case 17:
        drawFrame(cr, inner);
        return true;
    case 19:
        drawRemote(cr, inner, 30);
        return true;
    case 20:
        // Takes the whole box, as the blanket's own fractions already keep it 0.03 from the sides.
        drawFoldedBlanket(cr, b);
        return true;
    case 23:
        // Slightly left of the middle, because the stem leans right; its end comes to 0.48 + 0.12
        // = 0.6 of a square box.
        drawClover(cr, b.x + b.width * 0.48, b.y + b.height * 0.45, s * 0.8);
        return true;
    default:
        return false;
    }
}

}  // namespace late

// ---- the drawings the list names

#include "tools/assetgen/art/late/LateArt.h"
#include "tools/assetgen/kit/ArtError.h"

namespace late {

namespace {

// "lateitem N": item N filling its picture; the item card's bigger picture puts
// a warm glow behind it, as something just found.
void drawItemArt(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const Box box = whole(canvas);
    // Decided by the picture's shorter side in canvas units; at 150 or less the item stands on its
    // own without the glow.
    if (shorter(canvas) > 150) {
        cairo_pattern_t* glow =
            cairo_pattern_create_radial(box.width / 2, box.height / 2, 0, box.width / 2, box.height / 2, box.width / 2);
        // The glow fades from 0.9 opacity in the middle to none at half the width. Beyond that
        // radius Cairo goes on with the last stop, so the corners stay clear although the whole
        // canvas is painted.
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.9);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        // The context holds its own reference to its source, so only the one from the creation is
        // given up here; leaving this out would leak the pattern.
        cairo_pattern_destroy(glow);
    }
    // The message uses the argument as it was written, not the parsed number, so the faulty entry
    // can be found in the list.
    if (!drawItem(cr, call.number(0), box))
        throw ArtError("item " + call.arg(0) + " is not one of the late rooms' items");
}

constexpr Art kArt[] = {
    {"lateitem", drawItemArt},
};

}  // namespace

// The span points into a constant table that lasts for the whole run, so callers may keep it. A
// new drawing can be found through it only once it has a row there.
std::span<const Art> itemArt() {
    return kArt;
}

}  // namespace late
