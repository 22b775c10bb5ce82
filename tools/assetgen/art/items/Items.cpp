/*
 * Draws single objects with cairo, each in its own nominal frame of fixed coordinates, so one set
 * of numbers serves whatever size is asked for. drawItem picks the object by number and passes it
 * a padded square, or sends long thin ones through diagonal, which turns the context first. The
 * object's function then opens a Fit, which maps the frame into the box and supplies an outline
 * weight, and paints from back to front, later parts covering the joints of earlier ones. What
 * they share is the state of the cairo context, so each save needs its restore before Fit's
 * destructor runs its own.
 */
#include "tools/assetgen/art/items/Items.h"

#include "tools/assetgen/art/FrontEndDrawings.h"
#include "tools/assetgen/art/rooms/RoomKit.h"
#include "tools/assetgen/kit/ArtError.h"
#include "tools/assetgen/kit/Creatures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace items {

namespace {

using rooms::line;

// Draws in a nominal width x height frame fitted, centred, into the box;
// `weight` is the ink outline in the frame's units.
class Fit final {
public:
    // The smaller of the two ratios keeps the whole frame inside the box, and the leftover space
    // is split evenly. A 160 x 40 frame in an 80 x 80 box gets scale 0.5, becomes 80 x 20 and
    // starts 30 below the box's top.
    Fit(cairo_t* cr, Box box, double width, double height) : m_cr(cr) {
        const double scale = std::min(box.width / width, box.height / height);
        cairo_save(cr);
        cairo_translate(cr, box.x + (box.width - width * scale) / 2, box.y + (box.height - height * scale) / 2);
        cairo_scale(cr, scale, scale);
        // Cairo scales line widths along with the shapes, so dividing by the scale cancels that
        // out. An outline of 3 at scale 0.5 is stored as 6 and lands on the picture as 3.
        weight = outlineFor(std::min(box.width, box.height)) / scale;
    }
    // Undoes the transform and any colour, line width or fill rule set while drawing. It pops the
    // newest saved state, so the saves made inside a drawing must already be restored by then.
    ~Fit() { cairo_restore(m_cr); }
    // A copy would restore a second time for the one save.
    Fit(const Fit&) = delete;
    Fit& operator=(const Fit&) = delete;

    double weight = 1;

private:
    cairo_t* m_cr;
};

// Shared by the shovel's grip, the can opener's handles and the ribbon on the chocolates; a change
// here recolours all three.
constexpr Rgb kRed = hex(0xd8443c);
constexpr Rgb kSuit = hex(0xf6f1e4);
constexpr Rgb kChocolate = hex(0x6a3a24);

}  // namespace

void stick(cairo_t* cr, Box box) {
    Fit fit(cr, box, 100, 100);
    const double w = fit.weight;
    cairo_move_to(cr, 12, 88);
    cairo_curve_to(cr, 40, 60, 60, 44, 90, 12);
    // The inner width is smaller by twice the outline, which leaves a rim of w on either side:
    // with w at 2, 14 and 10. The difference has to stay positive, so w must be below 7 here.
    strokeInked(cr, palette::kWood, 14, 14 - 2 * w);
    // a twig and a leaf still on it
    line(cr, 52, 52, 44, 30, 7);
    // Repeats the twig's line narrower by w on each side, so the edge of the wider stroke beneath
    // remains as its outline.
    line(cr, 52, 52, 44, 30, 7 - 2 * w, palette::kWood);
    ellipsePath(cr, 40, 24, 10, 6);
    fillShape(cr, palette::kLeaf, w * 0.8);
    line(cr, 20, 80, 26, 74, 2, palette::kWoodDark);
}

void flute(cairo_t* cr, Box box, bool golden) {
    Fit fit(cr, box, 160, 40);
    const double w = fit.weight;
    const Rgb body = golden ? palette::kGold : hex(0xc9a86a);
    roundedRect(cr, {6, 12, 148, 18}, 9);
    fillShape(cr, body, w);
    // the mouthpiece, bound with a band
    roundedRect(cr, {4, 10, 26, 22}, 6);
    fillShape(cr, golden ? palette::kGoldDark : palette::kWood, w);
    // The holes run from x 52 to 137 in steps of 17, clear of the mouthpiece, which ends at 30,
    // and of the body's end at 154.
    for (int hole = 0; hole < 6; ++hole) {
        cairo_arc(cr, 52 + hole * 17, 21, 3.4, 0, 2 * std::numbers::pi);
        setColour(cr, palette::kInk);
        cairo_fill(cr);
    }
    if (golden) {
        rooms::sparkle(cr, 40, 12, 7);
        rooms::sparkle(cr, 140, 30, 5);
    }
}

void shovel(cairo_t* cr, Box box) {
    Fit fit(cr, box, 100, 280);
    const double w = fit.weight;
    // the grip
    roundedRect(cr, {30, 4, 40, 16}, 8);
    fillShape(cr, kRed, w);
    // The shaft reaches down to y 184, four units past the blade's top edge, and the blade painted
    // afterwards hides its end.
    roundedRect(cr, {44, 14, 12, 170}, 5);
    fillShape(cr, palette::kWood, w);
    // the blade
    cairo_move_to(cr, 22, 180);
    cairo_line_to(cr, 78, 180);
    cairo_line_to(cr, 78, 236);
    cairo_curve_to(cr, 78, 258, 60, 272, 50, 276);
    cairo_curve_to(cr, 40, 272, 22, 258, 22, 236);
    cairo_close_path(cr);
    fillShape(cr, palette::kMetal, w);
    line(cr, 50, 190, 50, 250, 2.5, darker(palette::kMetal, 0.3));
}

// State 0 is the closed canister, 1 the open one with a coin in the dust, and other values the
// open one without it. The distance `apart` moves the canister to the right and widens the frame
// by the same amount, so at 40 the frame is 360 wide and everything still fits.
void cleaner(cairo_t* cr, Box box, int state, double apart) {
    Fit fit(cr, box, 320 + apart, 360);
    const double w = fit.weight;
    const Rgb body = hex(0xe2583e);
    // the hose from the canister up to the handle, the nozzle on the floor
    cairo_move_to(cr, 190 + apart, 250);
    // The hose's start moves by the full distance and its first control point by half, while the
    // handle end stays put, so the hose stretches between them. It is painted before the canister,
    // which covers its start.
    cairo_curve_to(cr, 120 + apart * 0.5, 220, 60, 140, 78, 40);
    strokeInked(cr, hex(0x5a6272), 22, 22 - 2 * w);
    roundedRect(cr, {56, 18, 44, 56}, 12);
    fillShape(cr, palette::kMetal, w);
    roundedRect(cr, {70, 60, 14, 250}, 6);
    fillShape(cr, palette::kMetal, w);
    cairo_move_to(cr, 30, 350);
    cairo_line_to(cr, 110, 350);
    cairo_line_to(cr, 100, 318);
    cairo_line_to(cr, 50, 318);
    cairo_close_path(cr);
    fillShape(cr, hex(0x5a6272), w);
    // the canister
    cairo_save(cr);
    cairo_translate(cr, apart, 0);
    roundedRect(cr, {150, 200, 160, 148}, 40);
    fillShape(cr, body, w);
    for (double wheel : {180.0, 282.0}) {
        cairo_arc(cr, wheel, 346, 12, 0, 2 * std::numbers::pi);
        fillShape(cr, palette::kInk, w);
    }
    if (state == 0) {
        roundedRect(cr, {160, 196, 140, 30}, 14);
        fillShape(cr, darker(body, 0.15), w);
        roundedRect(cr, {212, 182, 36, 18}, 8);
        fillShape(cr, palette::kMetal, w);
        // This early way out has to close the canister's own save, or Fit would restore that one
        // and leave its scale on the context.
        cairo_restore(cr);
        return;
    }
    // lid flipped open: the dust inside, with the swept tacks
    cairo_save(cr);
    cairo_translate(cr, 168, 210);
    // About 100 degrees anticlockwise around the lid's left end, so it stands just past upright,
    // leaning away from the opening.
    cairo_rotate(cr, -1.75);
    roundedRect(cr, {0, -28, 140, 28}, 14);
    fillShape(cr, darker(body, 0.15), w);
    cairo_restore(cr);
    ellipsePath(cr, 230, 218, 70, 20);
    fillFlat(cr, hex(0x4a3a44), w);
    ellipsePath(cr, 230, 224, 58, 12);
    setColour(cr, hex(0x8e8490));
    cairo_fill(cr);
    for (double tack : {190.0, 214.0, 262.0, 276.0}) {
        // The remainder scatters the tacks by a few units without random numbers, so the picture
        // is the same on each run: 190 gives y 221 and 214 gives 224.
        cairo_arc(cr, tack, 220 + std::fmod(tack, 7), 6, 0, 2 * std::numbers::pi);
        fillFlat(cr, palette::kDanger, w * 0.5);
    }
    // Still inside the canister's translation, so the coin travels with it when `apart` grows.
    if (state == 1) rooms::coin(cr, 236, 212, 20);
    cairo_restore(cr);
}

void canOpener(cairo_t* cr, Box box) {
    Fit fit(cr, box, 100, 100);
    const double w = fit.weight;
    // two red handles, the steel head with its cutting wheel and key, turned
    // to lie across the picture with the handles' round ends and the key's
    // tip inside it
    cairo_save(cr);
    cairo_translate(cr, 42, 48);
    // About 34 degrees anticlockwise. The key's upper corner at (38, -26) ends up near (59, 5) in
    // the frame, so a larger turn or a longer key soon crosses the top edge.
    cairo_rotate(cr, -0.6);
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        // Both handles pivot on the same origin, about 9 degrees to either side, and the head
        // painted next covers where they meet.
        cairo_rotate(cr, side * 0.16);
        roundedRect(cr, {-7, 0, 14, 46}, 7);
        fillShape(cr, kRed, w);
        cairo_restore(cr);
    }
    roundedRect(cr, {-16, -30, 32, 32}, 8);
    fillShape(cr, palette::kMetal, w);
    cairo_arc(cr, 0, -14, 8, 0, 2 * std::numbers::pi);
    fillShape(cr, darker(palette::kMetal, 0.15), w);
    // the butterfly key
    cairo_move_to(cr, 16, -14);
    cairo_line_to(cr, 38, -26);
    cairo_line_to(cr, 38, -2);
    cairo_close_path(cr);
    fillShape(cr, palette::kMetal, w);
    cairo_restore(cr);
}

void tongs(cairo_t* cr, Box box) {
    Fit fit(cr, box, 80, 180);
    const double w = fit.weight;
    // Mirrors one arm about x 40. Both start at the same point, which the round joint painted last
    // covers.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 40, 14);
        cairo_curve_to(cr, 40 + side * 26, 40, 40 + side * 20, 120, 40 + side * 8, 170);
        strokeInked(cr, palette::kMetal, 11, 11 - 2 * w);
        // the rubber grip half way down
        cairo_move_to(cr, 40 + side * 20, 50);
        cairo_line_to(cr, 40 + side * 21, 92);
        strokeInked(cr, palette::kButtonBlue, 15, 15 - 2 * w);
    }
    cairo_arc(cr, 40, 14, 10, 0, 2 * std::numbers::pi);
    fillShape(cr, palette::kMetal, w);
}

void chocolates(cairo_t* cr, Box box) {
    Fit fit(cr, box, 100, 100);
    const double w = fit.weight;
    // a heart-shaped box tied with a ribbon
    cairo_move_to(cr, 50, 88);
    cairo_curve_to(cr, 10, 62, 4, 36, 18, 22);
    cairo_curve_to(cr, 32, 8, 48, 16, 50, 28);
    cairo_curve_to(cr, 52, 16, 68, 8, 82, 22);
    cairo_curve_to(cr, 96, 36, 90, 62, 50, 88);
    cairo_close_path(cr);
    fillShape(cr, rooms::kPink, w);
    for (int piece = 0; piece < 3; ++piece) {
        // The pieces sit at x 34, 50 and 66, the middle one 8 lower to follow the heart's point;
        // the ribbon then crosses over it.
        cairo_arc(cr, 34 + piece * 16, 46 + (piece == 1 ? 8 : 0), 7, 0, 2 * std::numbers::pi);
        fillShape(cr, kChocolate, w * 0.6);
    }
    line(cr, 50, 24, 50, 86, 6, kRed);
    for (double side : {-1.0, 1.0}) {
        ellipsePath(cr, 50 + side * 10, 20, 10, 6);
        fillShape(cr, kRed, w * 0.7);
    }
}

void beeSuit(cairo_t* cr, Box box) {
    Fit fit(cr, box, 140, 141);
    const double w = fit.weight;
    // overalls with the veiled hat on top
    cairo_move_to(cr, 40, 56);
    cairo_line_to(cr, 100, 56);
    cairo_line_to(cr, 122, 96);
    cairo_line_to(cr, 110, 104);
    cairo_line_to(cr, 98, 86);
    cairo_line_to(cr, 100, 136);
    cairo_line_to(cr, 74, 136);
    cairo_line_to(cr, 70, 104);
    cairo_line_to(cr, 66, 136);
    cairo_line_to(cr, 40, 136);
    cairo_line_to(cr, 42, 86);
    cairo_line_to(cr, 30, 104);
    cairo_line_to(cr, 18, 96);
    cairo_close_path(cr);
    fillShape(cr, kSuit, w);
    line(cr, 70, 60, 70, 100, 2, palette::kLocked);
    ellipsePath(cr, 70, 32, 44, 10);
    fillShape(cr, kSuit, w);
    roundedRect(cr, {46, 10, 48, 44}, 20);
    setColour(cr, palette::kInk, 0.55);
    // Keeps the veil's path so the same shape can be outlined in solid ink, while the see-through
    // fill lets the hat's brim show behind it.
    cairo_fill_preserve(cr);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
    for (double mesh = 52; mesh < 92; mesh += 8)
        line(cr, mesh, 14, mesh, 50, 0.8, palette::kLocked);
    // Painted after the veil and its mesh so that the crown hides their upper ends.
    ellipsePath(cr, 70, 12, 26, 8);
    fillShape(cr, kSuit, w);
    // a bee badge: the suit's purpose
    drawBee(cr, false, false, Facing::Right, {84, 78, 20});
}

void mantle(cairo_t* cr, Box box) {
    Fit fit(cr, box, 110, 156);
    const double w = fit.weight;
    // the cloak lying folded in a heap, its hood on top
    cairo_move_to(cr, 8, 150);
    cairo_curve_to(cr, 4, 110, 20, 70, 36, 54);
    cairo_curve_to(cr, 30, 20, 80, 12, 78, 52);
    cairo_curve_to(cr, 96, 70, 108, 110, 104, 150);
    cairo_close_path(cr);
    fillShape(cr, rooms::kMantleHeap, w);
    ellipsePath(cr, 56, 44, 16, 18);
    setColour(cr, darker(rooms::kMantleHeap, 0.45));
    cairo_fill(cr);
    for (double fold : {34.0, 58.0, 80.0}) {
        cairo_move_to(cr, fold, 80);
        // The offsets are relative to the fold's top, so each fold has the same slight S-bend
        // wherever it is placed.
        cairo_curve_to(cr, fold - 6, 110, fold + 4, 130, fold - 2, 148);
        setColour(cr, darker(rooms::kMantleHeap, 0.3));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 56, 72, 6, 0, 2 * std::numbers::pi);
    fillShape(cr, palette::kGold, w * 0.7);
}

// A spare item no room uses yet: a brass key with a round bow.
void key(cairo_t* cr, Box box) {
    Fit fit(cr, box, 100, 100);
    const double w = fit.weight;
    cairo_move_to(cr, 40, 60);
    cairo_line_to(cr, 86, 14);
    strokeInked(cr, palette::kGold, 12, 12 - 2 * w);
    // the bit's two teeth
    for (double along : {62.0, 74.0}) {
        // The shaft lies on the line where x and y add up to 100. Each tooth starts 2 above it, at
        // (62, 36) and (74, 24), hidden within the shaft's width, and runs down to the right at a
        // right angle to it.
        cairo_move_to(cr, along, 100 - along - 2);
        cairo_rel_line_to(cr, 9, 9);
        strokeInked(cr, palette::kGold, 10, 10 - 2 * w);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, 30, 70, 20, 0, 2 * std::numbers::pi);
    // Without a new sub-path cairo would join the two circles with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 30, 70, 8, 2 * std::numbers::pi, 0);
    // Under even-odd the inner circle stays empty, leaving a ring 12 thick. The shaft's end at
    // (40, 60) is about 14 from the centre, so it falls under the ring and not in the hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillShape(cr, palette::kGold, w);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void wand(cairo_t* cr, Box box) {
    Fit fit(cr, box, 100, 100);
    const double w = fit.weight;
    cairo_move_to(cr, 16, 88);
    cairo_line_to(cr, 64, 38);
    strokeInked(cr, palette::kNight, 10, 10 - 2 * w);
    // As wide as the shaft's inner colour, so the white tip keeps the dark rim on both sides.
    line(cr, 58, 44, 64, 38, 10 - 2 * w, palette::kWhite);
    // the star at its tip, glittering
    for (int point = 0; point < 10; ++point) {
        const double angle = -std::numbers::pi / 2 + point * std::numbers::pi / 5;
        const double reach = point % 2 ? 10 : 22;
        cairo_line_to(cr, 72 + reach * std::cos(angle), 28 + reach * std::sin(angle));
    }
    cairo_close_path(cr);
    fillShape(cr, palette::kGold, w);
    rooms::sparkle(cr, 30, 28, 8, palette::kGold);
    rooms::sparkle(cr, 88, 64, 6, palette::kGold);
}

// The fallen menu button as it lies in stage 9's room (its picture has no
// language versions, so its word is the English one there too).
void menuButton(cairo_t* cr, Box box) {
    // Used only for its transform, but it needs a name: an unnamed Fit would be destroyed, and the
    // context restored, before the button is drawn.
    const Fit fit(cr, box, 100, 60);
    drawMenuButton(cr, Lang::En, {2, 2, 96, 56}, Press::Released);
}

namespace {

// A long thing turned to lie corner to corner, so it fills the square.
template <typename Shape>
void diagonal(cairo_t* cr, double size, Shape shape, double width, double height) {
    // Longer than the side but shorter than the diagonal, about 1.41 times the side. For a 160 x
    // 40 shape at size 100 the box is 120 x 30, starting at (-10, 35) before the turn.
    const double length = size * 1.2;
    const bool tall = height > width;
    const double across = length * (tall ? width / height : height / width);
    cairo_save(cr);
    cairo_translate(cr, size / 2, size / 2);
    // The opposite turns bring both kinds to the same slant, from bottom left to top right: a tall
    // shape's top and a wide shape's right end go to the upper right.
    cairo_rotate(cr, tall ? std::numbers::pi / 4 : -std::numbers::pi / 4);
    cairo_translate(cr, -size / 2, -size / 2);
    const Box box = tall ? Box{(size - across) / 2, (size - length) / 2, across, length}
                         : Box{(size - length) / 2, (size - across) / 2, length, across};
    shape(cr, box);
    cairo_restore(cr);
}

}  // namespace

// Draws into a square of side `size` at the context's origin. The numbers have gaps, and one
// without a case throws before anything is painted.
void drawItem(cairo_t* cr, int number, double size) {
    const double pad = size * 0.06;
    const Box box{pad, pad, size - 2 * pad, size - 2 * pad};
    switch (number) {
    case 2:
        stick(cr, box);
        return;
    case 3:
        key(cr, box);
        return;
    case 5:
        // The width and height given to diagonal repeat the shape's own Fit frame; if they
        // differed, Fit would shrink the shape inside its box. The lambda is there to fix the
        // flute's extra argument.
        diagonal(
            cr, size, [](cairo_t* c, Box b) { flute(c, b, false); }, 160, 40);
        return;
    case 11:
        diagonal(
            cr, size, [](cairo_t* c, Box b) { flute(c, b, true); }, 160, 40);
        return;
    case 13:
        diagonal(cr, size, shovel, 100, 280);
        return;
    case 14:
        cleaner(cr, box, 0);
        return;
    case 15:
        canOpener(cr, box);
        return;
    case 18:
        diagonal(cr, size, tongs, 80, 180);
        return;
    case 21:
        chocolates(cr, box);
        return;
    case 22:
        beeSuit(cr, box);
        return;
    case 24:
        mantle(cr, box);
        return;
    case 25:
        wand(cr, box);
        return;
    case 26:
        // A box flatter than the square: at size 100 it is 88 x 60, and the 100 x 60 frame fits it
        // at scale 0.88.
        menuButton(cr, {pad, size * 0.2, size - 2 * pad, size * 0.6});
        return;
    default:
        throw ArtError("no drawing of item " + std::to_string(number));
    }
}

}  // namespace items
