// The opening story, told in the wife's poses and the door's: she finds the
// husband's coin, hides it in the wardrobe wrapped in a plastic bag, hears
// the door, slams the wardrobe and greets him as if nothing happened.

#include "tools/assetgen/art/Characters.h"
#include "tools/assetgen/kit/Puppet.h"

#include <cmath>
#include <numbers>

namespace {

// The rustling plastic bag she wraps the coin in.
void holdBag(cairo_t* cr, const Hand& hand) {
    const double s = hand.figureHeight * 0.11, weight = outlineFor(s * 2) * 0.6;
    const double x = hand.at.x, y = hand.at.y;
    cairo_move_to(cr, x - s * 0.25, y);
    cairo_curve_to(cr, x - s * 0.7, y + s * 0.2, x - s * 0.8, y + s * 1.1, x - s * 0.1, y + s * 1.15);
    cairo_curve_to(cr, x + s * 0.6, y + s * 1.2, x + s * 0.75, y + s * 0.3, x + s * 0.25, y);
    cairo_close_path(cr);
    setColour(cr, palette::kWhite, 0.8);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, weight);
    cairo_stroke(cr);
    // the coin showing through, and the crinkles
    cairo_arc(cr, x, y + s * 0.7, s * 0.28, 0, 2 * std::numbers::pi);
    setColour(cr, palette::kGold, 0.8);
    cairo_fill(cr);
    for (double dx : {-0.35, 0.3}) {
        cairo_move_to(cr, x + dx * s, y + s * 0.3);
        cairo_line_to(cr, x + dx * s * 0.8, y + s * 0.55);
    }
    setColour(cr, palette::kInk, 0.6);
    cairo_set_line_width(cr, weight * 0.6);
    cairo_stroke(cr);
}

// The husband's briefcase: he comes home from work.
void holdBriefcase(cairo_t* cr, const Hand& hand) {
    const double s = hand.figureHeight * 0.16, weight = outlineFor(s * 2) * 0.6;
    const double x = hand.at.x, y = hand.at.y + s * 0.12;
    cairo_arc(cr, x, y, s * 0.18, std::numbers::pi, 2 * std::numbers::pi);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, weight * 1.6);
    cairo_stroke(cr);
    roundedRect(cr, {x - s * 0.5, y, s, s * 0.7}, s * 0.08);
    fillShape(cr, hex(0x7a4a2a), weight);
    roundedRect(cr, {x - s * 0.08, y + s * 0.08, s * 0.16, s * 0.1}, s * 0.02);
    fillFlat(cr, palette::kGold, weight * 0.6);
}

// The coin she found: a little glint around it as she holds it up.
void glintAtHand(cairo_t* cr, const Canvas&, const FigureJoints& joints) {
    const double r = joints.nearHand.figureHeight * 0.11;
    const double a = joints.nearHand.angle * std::numbers::pi / 180;
    const double x = joints.nearHand.at.x + std::sin(a) * r * 0.45, y = joints.nearHand.at.y + std::cos(a) * r * 0.45;
    for (int i = 0; i < 4; ++i) {
        const double ray = std::numbers::pi / 4 + i * std::numbers::pi / 2 - std::numbers::pi / 4;
        cairo_move_to(cr, x + std::cos(ray) * r * 0.75, y + std::sin(ray) * r * 0.75);
        cairo_line_to(cr, x + std::cos(ray) * r * 1.15, y + std::sin(ray) * r * 1.15);
    }
    setColour(cr, palette::kGold);
    cairo_set_line_width(cr, std::max(2.0, r * 0.12));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

constexpr Limb kHandsClasped{-10, -70};
constexpr Spot kStanding{0.5, 0.985, 0.94};

// The story's pictures of the wife, in the order the story shows them.
constexpr PoseRow kWifeRows[] = {
    // found it: she holds his coin up, pleased with herself
    {"1",
     Who::Wife,
     {.facing = Facing::Front,
      .face = Face::Sly,
      .headTilt = 8,
      .nearArm = {30, 120},
      .farArm = {35, -100},
      .nearLeg = {4, 0},
      .farLeg = {4, 0},
      .nearHeld = holdCoin},
     kStanding,
     nullptr,
     glintAtHand},
    // a gasp: was that a sound?
    {"2",
     Who::Wife,
     {.facing = Facing::Front,
      .face = Face::Surprised,
      .nearArm = {125, 30},
      .farArm = {125, 30},
      .nearLeg = {8, 0},
      .farLeg = {8, 0},
      .lift = 0.03,
      .marks = Exclaim,
      .nearHeld = holdCoin},
     kStanding},
    // a glance towards the door, the coin hugged to her chest
    {"3",
     Who::Wife,
     {.facing = Facing::Right,
      .face = Face::Scared,
      .lean = -6,
      .headTilt = -4,
      .nearArm = {5, 125},
      .farArm = {10, 110},
      .nearLeg = {6, 0},
      .farLeg = {-6, 0},
      .marks = Sweat,
      .nearHeld = holdCoin},
     kStanding},
    // at the wardrobe, reaching for its knob
    {"4",
     Who::Wife,
     {.facing = Facing::Left,
      .face = Face::Sly,
      .lean = 6,
      .nearArm = {75, 15},
      .farArm = {20, 70},
      .nearLeg = {8, 0},
      .farLeg = {-8, 0},
      .farHeld = holdCoin},
     {0.56, 0.985, 0.94}},
    // stuffing the coin, wrapped in a bag, deep into the wardrobe
    {"5",
     Who::Wife,
     {.facing = Facing::Left,
      .face = Face::Sly,
      .lean = 24,
      .headTilt = -6,
      .nearArm = {105, 10},
      .farArm = {70, 30},
      .nearLeg = {-5, 0},
      .farLeg = {-18, 0},
      .nearHeld = holdBag},
     {0.6, 0.985, 0.94}},
    {"6",
     Who::Wife,
     {.facing = Facing::Left,
      .face = Face::Sly,
      .lean = 28,
      .headTilt = 6,
      .nearArm = {75, -15},
      .farArm = {115, 10},
      .nearLeg = {-5, 0},
      .farLeg = {-18, 0},
      .nearHeld = holdBag},
     {0.6, 0.985, 0.94}},
    // the door! she looks back over her shoulder, her hands still in the wardrobe
    {"7",
     Who::Wife,
     {.facing = Facing::Left,
      .face = Face::Surprised,
      .lean = 12,
      .nearArm = {95, 10},
      .farArm = {80, 20},
      .nearLeg = {-5, 0},
      .farLeg = {-15, 0},
      .lookBack = true,
      .marks = Exclaim | Sweat},
     {0.6, 0.985, 0.94}},
    // the wardrobe shut behind her: all innocence
    {"8",
     Who::Wife,
     {.facing = Facing::Front, .face = Face::Happy, .nearArm = kHandsClasped, .farArm = kHandsClasped, .marks = Sweat},
     kStanding},
    // "welcome home, dear!": a sweet wave to the door
    {"9",
     Who::Wife,
     {.facing = Facing::Front,
      .face = Face::Happy,
      .headTilt = 6,
      .nearArm = {150, 25},
      .farArm = kHandsClasped,
      .marks = Sweat},
     kStanding},
    {"10",
     Who::Wife,
     {.facing = Facing::Front,
      .face = Face::Happy,
      .headTilt = 6,
      .nearArm = {135, -25},
      .farArm = kHandsClasped,
      .marks = Sweat},
     kStanding},
};

// "storywife N": the wife's picture N of the story.
void drawStoryWife(Canvas& canvas, const ArtCall& call) {
    drawPoseCall(canvas, call, kWifeRows);
}

// ---- the door at the right of the room

constexpr Rgb kDoor = hex(0xc08552);
constexpr Rgb kHallway = hex(0x4a3d5c);

void drawDoorFrame(cairo_t* cr, double w, double h, double weight) {
    cairo_rectangle(cr, weight / 2, weight / 2, w - weight, h);
    fillShape(cr, palette::kWoodDark, weight);
}

// The leaf between x `left` and `right`, its knob on the left edge turned
// down by `turn` degrees.
void drawLeaf(cairo_t* cr, double left, double right, double top, double bottom, double turn, double weight) {
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    fillShape(cr, kDoor, weight);
    const double inset = (right - left) * 0.14;
    for (int panel = 0; panel < 2; ++panel) {
        const double panelTop = top + (bottom - top) * (panel == 0 ? 0.08 : 0.55);
        roundedRect(cr, {left + inset, panelTop, right - left - 2 * inset, (bottom - top) * 0.36}, 4);
        fillFlat(cr, darker(kDoor, 0.1), weight * 0.6);
    }
    // a lever handle on its round plate
    const double x = left + inset * 0.9, y = top + (bottom - top) * 0.5;
    const double plate = (right - left) * 0.07;
    cairo_arc(cr, x, y, plate, 0, 2 * std::numbers::pi);
    fillShape(cr, palette::kGold, weight * 0.7);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn * std::numbers::pi / 180);
    roundedRect(cr, {-plate * 0.4, -plate * 0.4, plate * 2.8, plate * 0.8}, plate * 0.4);
    fillShape(cr, palette::kGold, weight * 0.7);
    cairo_restore(cr);
}

void drawWiggle(cairo_t* cr, double x, double y, double size, double weight) {
    for (int i = 0; i < 3; ++i) {
        const double a = std::numbers::pi * (0.75 + 0.25 * i);
        cairo_move_to(cr, x + std::cos(a) * size, y + std::sin(a) * size);
        cairo_line_to(cr, x + std::cos(a) * size * 1.6, y + std::sin(a) * size * 1.6);
        cairo_move_to(cr, x - std::cos(a) * size * 0.9 + size * 1.6, y - std::sin(a) * size);
        cairo_line_to(cr, x - std::cos(a) * size * 1.5 + size * 1.6, y - std::sin(a) * size * 1.6);
    }
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, weight);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// "storydoor N": 1 shut, 2 its handle pressed down (someone is outside),
// 3 creaking ajar, 4 open, the husband home in the doorway.
void drawStoryDoor(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const int state = call.number(0);
    const double w = canvas.width(), h = canvas.height(), weight = outlineFor(w) * 0.8;
    const double left = w * 0.09, right = w * 0.91, top = h * 0.05, bottom = h;
    drawDoorFrame(cr, w, h, weight);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    fillFlat(cr, kHallway, weight);
    if (state <= 2) {
        drawLeaf(cr, left, right, top, bottom, state == 2 ? 35 : 0, weight);
        if (state == 2) drawWiggle(cr, left + (right - left) * 0.13, top + (bottom - top) * 0.5, w * 0.07, weight);
        return;
    }
    // light from the hall through the gap, the leaf swung in on its hinges
    const double open = state == 3 ? 0.3 : 0.85;
    const double edge = left + (right - left) * open;
    cairo_rectangle(cr, left, top, edge - left, bottom - top);
    setColour(cr, hex(0xf7e0a0), 0.55);
    cairo_fill(cr);
    if (state == 4)
        drawFigure(cr, Who::Husband,
                   {.facing = Facing::Front,
                    .face = Face::Happy,
                    .nearArm = {150, 20},
                    .farArm = {4, 0},
                    .nearLeg = {4, 0},
                    .farLeg = {4, 0},
                    .farHeld = holdBriefcase},
                   {left + (edge - left) * 0.56, bottom - h * 0.015, h * 0.68});
    cairo_move_to(cr, edge, top - h * 0.01);
    cairo_line_to(cr, right, top);
    cairo_line_to(cr, right, bottom);
    cairo_line_to(cr, edge, bottom + h * 0.02);
    cairo_close_path(cr);
    fillShape(cr, darker(kDoor, 0.15), weight);
    if (state == 3) drawWiggle(cr, right - w * 0.06, top + (bottom - top) * 0.2, w * 0.05, weight);
}

constexpr Art kArt[] = {
    {"storywife", drawStoryWife},
    {"storydoor", drawStoryDoor},
};

}  // namespace

std::span<const Art> storyArt() {
    return kArt;
}
