// Things on the floors of stages 3, 5 and 7: the tacks, the cleaner and the
// tongs, the tree, the apple and the trap, the stone, the bell, the hole and
// the shovel.

#include "tools/assetgen/art/items/Items.h"
#include "tools/assetgen/art/rooms/RoomKit.h"
#include "tools/assetgen/art/rooms/Rooms.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

namespace rooms {

namespace {

// Draws each floor object as its own picture: a public function takes the cairo context from its
// canvas, builds paths in fixed coordinates and paints them back to front, so later shapes hide
// what they overlap. The cleaner, the tongs and the shovel are handed to the items code with a box
// to fill. Where a picture has variants, words or the first number of the call choose between
// them, and an unknown word leaves the plain picture. Nothing is kept from one call to the next;
// the tack list is constant and is filtered afresh each time.
struct Tack {
    double x;
    double y;
};

// Strewn over the floor; the cleaner sweeps them away from the left.
constexpr Tack kTacks[] = {{14, 40},  {40, 22},  {64, 44},  {96, 28},  {122, 46}, {150, 20},
                           {176, 40}, {204, 26}, {230, 46}, {258, 22}, {282, 42}, {306, 24},
                           {330, 46}, {352, 28}, {378, 42}, {110, 12}, {240, 12}, {366, 12}};

void tack(cairo_t* cr, double x, double y) {
    // lying point up: the pin glints above a red head
    line(cr, x, y, x + 2, y - 16, 2.5, palette::kInk);
    line(cr, x, y, x + 2, y - 15, 1.2, palette::kWhite);
    ellipsePath(cr, x, y + 2, 9, 5);
    fillShape(cr, palette::kDanger, 1.8);
}

}  // namespace

void drawTacks(Canvas& canvas, const ArtCall& call) {
    // 5 all the tacks; 4 to 1 fewer as the cleaner passes
    const double sweptTo[] = {0, 255, 215, 85, 35, 0};
    // The clamp keeps the index within 1 to 5, so entry 0 is just padding. Tacks at or left of the
    // limit are dropped: 5 gives 0 and keeps all 18, 4 gives 35 and loses the one at x 14, 3
    // leaves 15, 2 leaves 9 and 1 leaves 7. Moving a tack across a limit changes these counts.
    const double cleared = sweptTo[std::clamp(call.number(0), 1, 5)];
    for (const Tack& t : kTacks)
        if (t.x > cleared) tack(canvas.cr(), t.x, t.y);
}

void drawCleaner(Canvas& canvas, const ArtCall& call) {
    const int state = call.has("coin") ? 1 : call.has("empty") ? 2 : 0;
    // Opened, the canister stands out to the right, where the hand and the
    // tongs reach into it.
    const double apart = state == 0 ? 0 : canvas.width() - 320.0;
    items::cleaner(canvas.cr(), {0, 0, static_cast<double>(canvas.width()), 360}, state, apart);
}

void drawTongs(Canvas& canvas, const ArtCall&) {
    items::tongs(canvas.cr(), {0, 0, 80, 180});
}

void drawTree(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double w = outlineFor(200);
    // the trunk, wide at the root
    cairo_move_to(cr, 128, 500);
    cairo_curve_to(cr, 146, 420, 140, 320, 144, 240);
    cairo_line_to(cr, 196, 240);
    cairo_curve_to(cr, 198, 320, 190, 420, 212, 500);
    cairo_close_path(cr);
    fillShape(cr, palette::kWood, w);
    line(cr, 160, 300, 164, 460, 3, palette::kWoodDark);
    // the crown, full and bright enough to want a shake
    const double lobes[][3] = {{90, 170, 80}, {246, 170, 80}, {168, 100, 96}, {70, 80, 64},
                               {266, 84, 64}, {168, 220, 86}, {110, 236, 60}, {230, 236, 60}};
    for (const auto& lobe : lobes) {
        cairo_arc(cr, lobe[0], lobe[1], lobe[2], 0, 2 * std::numbers::pi);
        fillShape(cr, palette::kLeaf, w);
    }
    for (const auto& lobe : lobes) {
        cairo_arc(cr, lobe[0] - lobe[2] * 0.15, lobe[1] - lobe[2] * 0.15, lobe[2] * 0.7, 0, 2 * std::numbers::pi);
        setColour(cr, lighter(palette::kLeaf, 0.12));
        cairo_fill(cr);
    }
    // a stick caught in the branches
    line(cr, 40, 250, 120, 200, 12, palette::kInk);
    line(cr, 40, 250, 120, 200, 12 - 2 * w, palette::kWood);
    for (auto [x, y] : {std::pair{100.0, 120.0}, {220.0, 90.0}, {270.0, 200.0}, {160.0, 180.0}}) {
        cairo_arc(cr, x, y, 11, 0, 2 * std::numbers::pi);
        fillShape(cr, palette::kDanger, w * 0.6);
    }
}

void drawTreeSpirit(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    // a sly face in the crown, laughing at whoever eats its apple
    cairo_pattern_t* glow = cairo_pattern_create_radial(168, 160, 10, 168, 160, 150);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.85, 0.95, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.85, 0.95, 1, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, 168, 160, 150, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 168 + side * 70, 120);
        cairo_curve_to(cr, 168 + side * 50, 100, 168 + side * 20, 110, 168 + side * 14, 140);
        cairo_curve_to(cr, 168 + side * 40, 150, 168 + side * 60, 146, 168 + side * 70, 120);
        fillFlat(cr, palette::kGold, 3);
        cairo_arc(cr, 168 + side * 40, 132, 5, 0, 2 * std::numbers::pi);
        setColour(cr, palette::kInk);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 100, 190);
    cairo_curve_to(cr, 140, 250, 200, 250, 240, 186);
    cairo_curve_to(cr, 200, 210, 140, 212, 100, 190);
    fillFlat(cr, palette::kNight, 3);
    for (double tooth = 120; tooth < 230; tooth += 22) {
        cairo_move_to(cr, tooth, 200);
        cairo_line_to(cr, tooth + 8, 214);
        cairo_line_to(cr, tooth + 16, 202);
        fillFlat(cr, palette::kWhite, 0);
    }
}

void drawApple(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double w = outlineFor(70);
    // The outline starts in the dip at the top, runs down the left side to the notch at (35, 62)
    // and back up the right. It ends where it began, so closing it gives a clean join under the
    // stem.
    cairo_move_to(cr, 35, 18);
    cairo_curve_to(cr, 10, 4, -4, 40, 16, 60);
    cairo_curve_to(cr, 24, 68, 30, 64, 35, 62);
    cairo_curve_to(cr, 40, 64, 46, 68, 54, 60);
    cairo_curve_to(cr, 74, 40, 60, 4, 35, 18);
    cairo_close_path(cr);
    fillShape(cr, palette::kDanger, w);
    line(cr, 35, 18, 38, 6, 3.5, palette::kWoodDark);
    ellipsePath(cr, 48, 10, 9, 4.5);
    fillShape(cr, palette::kLeaf, w * 0.7);
    ellipsePath(cr, 22, 30, 5, 8);
    setColour(cr, palette::kWhite, 0.6);
    cairo_fill(cr);
}

void drawTrap(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double w = outlineFor(100);
    // a sprung-steel trap, jaws wide open, teeth up: do not step in
    ellipsePath(cr, 55, 74, 50, 16);
    fillShape(cr, darker(palette::kMetal, 0.2), w);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 55 + side * 8, 74);
        cairo_curve_to(cr, 55 + side * 20, 30, 55 + side * 54, 30, 55 + side * 52, 74);
        strokeInked(cr, palette::kMetal, 10, 10 - 2 * w);
        for (int tooth = 0; tooth < 4; ++tooth) {
            const double t = 0.2 + tooth * 0.2;
            const double tx = 55 + side * (8 + 44 * t), ty = 74 - 40 * std::sin(t * std::numbers::pi) * 0.95;
            cairo_move_to(cr, tx - 4, ty + 2);
            cairo_line_to(cr, tx, ty - 9);
            cairo_line_to(cr, tx + 4, ty + 2);
            fillFlat(cr, palette::kWhite, 1.5);
        }
    }
    ellipsePath(cr, 55, 74, 14, 6);
    fillShape(cr, palette::kDanger, w * 0.7);
    line(cr, 4, 92, 20, 80, 3, palette::kInk);
}

void drawStone(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double w = outlineFor(300) * 0.7;
    cairo_arc(cr, 150, 150, 140, 0, 2 * std::numbers::pi);
    fillShape(cr, palette::kStone, w);
    // cracks and spots, so its rolling shows
    for (auto [x, y, r] :
         {std::tuple{100.0, 90.0, 18.0}, {200.0, 120.0, 12.0}, {160.0, 220.0, 22.0}, {80.0, 190.0, 10.0}}) {
        cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
        setColour(cr, darker(palette::kStone, 0.2));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 40, 150);
    cairo_line_to(cr, 90, 140);
    cairo_line_to(cr, 120, 170);
    cairo_move_to(cr, 210, 40);
    cairo_line_to(cr, 220, 90);
    cairo_line_to(cr, 260, 110);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// "bell 1": the bell hanging still and silent, as it waits on the wall;
// "bell 2": swung, ringing. The stone run shows them in turn.
void drawBell(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = outlineFor(100);
    const bool ringing = call.number(0) != 1;
    roundedRect(cr, {30, 2, 40, 12}, 4);
    fillShape(cr, palette::kWoodDark, w);
    cairo_save(cr);
    cairo_translate(cr, 50, 12);
    // small enough that swung it stays inside its picture
    cairo_rotate(cr, ringing ? 0.3 : 0);
    cairo_scale(cr, 0.8, 0.8);
    cairo_move_to(cr, -8, 4);
    cairo_curve_to(cr, -26, 10, -22, 60, -38, 76);
    cairo_line_to(cr, 38, 76);
    cairo_curve_to(cr, 22, 60, 26, 10, 8, 4);
    cairo_close_path(cr);
    fillShape(cr, palette::kGold, w / 0.8);
    cairo_arc(cr, ringing ? 6 : 0, 82, 9, 0, 2 * std::numbers::pi);
    fillShape(cr, palette::kGoldDark, w / 0.8);
    cairo_restore(cr);
    if (!ringing) return;
    // the ringing, on both sides of the swung bell
    burstLines(cr, 50, 62, 36, 47, 3, -30, 30, 4, palette::kDanger);
    burstLines(cr, 50, 62, 36, 47, 3, 150, 210, 4, palette::kDanger);
}

// Gives one of three pictures: "ground", "rim" or the whole hole. "ground" is tested first and
// wins if both words are present.
void drawHole(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = outlineFor(120);
    if (call.has("ground")) {
        // the dug ground before the hole, hiding whoever is down in it
        cairo_move_to(cr, 0, 14);
        cairo_curve_to(cr, 40, 0, 80, 4, 120, 0);
        cairo_line_to(cr, 260, 0);
        cairo_curve_to(cr, 320, 4, 360, 0, 400, 14);
        cairo_line_to(cr, 400, 250);
        cairo_line_to(cr, 0, 250);
        cairo_close_path(cr);
        fillShape(cr, kDirt, w);
        for (auto [x, y] : {std::pair{40.0, 60.0}, {160.0, 90.0}, {300.0, 50.0}, {340.0, 140.0}, {90.0, 160.0}}) {
            ellipsePath(cr, x, y, 8, 4);
            setColour(cr, kDirtDark);
            cairo_fill(cr);
        }
        return;
    }
    const bool rimOnly = call.has("rim");
    if (!rimOnly) {
        // dirt thrown up round the hole, the dark pit inside
        for (double heap : {24.0, 226.0}) {
            ellipsePath(cr, heap, 74, 26, 18);
            fillShape(cr, kDirt, w);
        }
        ellipsePath(cr, 125, 60, 112, 40);
        fillShape(cr, kDirt, w);
        // The pit is 16 smaller than the dirt ellipse at the sides and 10 smaller at front and
        // back, and what shows between them is the rim.
        ellipsePath(cr, 125, 60, 96, 30);
        fillFlat(cr, hex(0x2a1a14), w * 0.6);
        return;
    }
    // the front lip alone, drawn over the husband in the pit
    cairo_move_to(cr, 13, 60);
    // The lip starts and ends at x 13 and 237, the side points of the dirt ellipse (125 minus and
    // plus 112). In the middle it runs from y 85.5 to 97.5, across the pit's front edge at y 90.
    // Change the ellipses and this curve together.
    cairo_curve_to(cr, 40, 94, 210, 94, 237, 60);
    cairo_curve_to(cr, 232, 110, 18, 110, 13, 60);
    cairo_close_path(cr);
    fillShape(cr, kDirt, w);
}

void drawShovel(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    if (!call.has("dig")) {
        items::shovel(cr, {0, 0, 100, 280});
        return;
    }
    // digging: tipped over, the blade in the ground, soil flying
    cairo_save(cr);
    cairo_translate(cr, 50, 140);
    cairo_rotate(cr, 0.35);
    cairo_translate(cr, -50, -140);
    items::shovel(cr, {0, 0, 100, 280});
    cairo_restore(cr);
    for (auto [x, y] : {std::pair{14.0, 220.0}, {30.0, 200.0}, {80.0, 210.0}, {90.0, 190.0}}) {
        cairo_arc(cr, x, y, 6, 0, 2 * std::numbers::pi);
        fillFlat(cr, kDirt, 1.5);
    }
}

}  // namespace rooms
