// The swing room of stages 13 and 20: the bar and its stones, the tree that
// grows from a sapling, the stone used as an axe, the watering, the rubber
// husband, the hose with its spirit and gifts, and the flying husband.

#include "tools/assetgen/art/late/Items.h"
#include "tools/assetgen/art/late/LateArt.h"
#include "tools/assetgen/art/late/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace late {

namespace {

// "swingbar [X,Y,W,H ...]": a wooden beam across the top; with boxes, only
// its two ends (the gap between them is the way up), as the boxes say.
void drawSwingBar(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    std::vector<Box> parts = boxArgs(canvas, call, 0);
    if (parts.empty()) parts.push_back(whole(canvas));
    const double w = outlineFor(canvas.height());
    for (Box b : parts) {
        const Box beam{b.x + w / 2, b.y + b.height * 0.2, b.width - w, b.height * 0.6};
        cairo_rectangle(cr, beam.x, beam.y, beam.width, beam.height);
        fillShape(cr, palette::kWood, w);
        for (double x = beam.x + 40; x < beam.x + beam.width - 20; x += 80) {
            cairo_arc(cr, x, beam.y + beam.height / 2, beam.height * 0.14, 0, 2 * std::numbers::pi);
            fillFlat(cr, palette::kWoodDark, w * 0.4);
        }
    }
}

// A stone hanging by a short rope from its top point: the stone to take.
void drawSwingStone(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    // the stone low on its rope: where it is taken (its touch area ends 44 under the bar)
    strokeLine(cr, {W / 2, 0}, {W / 2, H * 0.5}, 5, palette::kInk);
    strokeLine(cr, {W / 2, 0}, {W / 2, H * 0.5}, 2.5, hex(0xe0c080));
    drawStone(cr, {2, H * 0.44, W - 4, H * 0.56 - 1});
}

void drawLeaves(cairo_t* cr, double cx, double cy, double r, double weight) {
    const Point2 puffs[] = {{0, -0.55}, {-0.55, -0.15}, {0.55, -0.15}, {-0.35, 0.35}, {0.35, 0.35}, {0, 0}};
    for (Point2 p : puffs) {
        cairo_arc(cr, cx + p.x * r, cy + p.y * r, r * 0.55, 0, 2 * std::numbers::pi);
        fillShape(cr, palette::kLeaf, weight);
    }
    for (Point2 p : puffs) {
        cairo_arc(cr, cx + p.x * r * 0.9 - r * 0.1, cy + p.y * r * 0.9 - r * 0.12, r * 0.2, 0, 2 * std::numbers::pi);
        setColour(cr, lighter(palette::kLeaf, 0.25));
        cairo_fill(cr);
    }
}

void drawTrunk(cairo_t* cr, double cx, double top, double bottom, double width, double weight) {
    cairo_move_to(cr, cx - width / 2, bottom);
    cairo_curve_to(cr, cx - width * 0.35, (top + bottom) / 2, cx - width * 0.3, top, cx - width * 0.25, top);
    cairo_line_to(cr, cx + width * 0.25, top);
    cairo_curve_to(cr, cx + width * 0.3, top, cx + width * 0.35, (top + bottom) / 2, cx + width / 2, bottom);
    cairo_close_path(cr);
    fillShape(cr, palette::kWood, weight);
}

// "growingtree sapling|full|chopped|felled". The sapling grows from its bottom
// centre from a speck (a bright leafy blob that still shows as green when
// drawn tiny) to full size; the full tree carries a purple fruit; the
// chopped one has a notch cut where the axe bites; the felled one lies on
// the ground beside its stump.
void drawTree(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const double w = outlineFor(W);
    const std::string& state = call.arg(0);
    const double base = H - 6, trunkX = W / 2;
    if (state == "sapling") {
        // a pot of earth with a young tree: the whole canvas filled, so it reads at any scale
        drawTrunk(cr, trunkX, H * 0.35, base - H * 0.1, W * 0.16, w);
        drawLeaves(cr, trunkX, H * 0.3, W * 0.42, w);
        ellipsePath(cr, trunkX, base - H * 0.07, W * 0.48, H * 0.08);
        fillShape(cr, hex(0x8a5a34), w);
        return;
    }
    if (state == "felled") {
        ellipsePath(cr, trunkX, base - H * 0.03, W * 0.4, H * 0.04);
        fillShape(cr, hex(0x8a5a34), w);
        drawTrunk(cr, trunkX, base - H * 0.22, base, W * 0.2, w);
        // the jagged top of the stump
        polygonPath(cr, {{trunkX - W * 0.11, base - H * 0.2},
                         {trunkX - W * 0.04, base - H * 0.27},
                         {trunkX + W * 0.02, base - H * 0.21},
                         {trunkX + W * 0.07, base - H * 0.28},
                         {trunkX + W * 0.11, base - H * 0.2}});
        fillShape(cr, hex(0xe0b080), w);
        // the crown lying on the ground to the right
        cairo_save(cr);
        cairo_translate(cr, W * 0.62, base - H * 0.12);
        cairo_rotate(cr, std::numbers::pi / 2.3);
        drawTrunk(cr, 0, -H * 0.05, H * 0.2, W * 0.16, w);
        cairo_restore(cr);
        drawLeaves(cr, W * 0.78, base - H * 0.2, W * 0.2, w);
        drawBurst(cr, trunkX, base - H * 0.3, W * 0.14, W * 0.24, 5, palette::kInk, 3);
        return;
    }
    ellipsePath(cr, trunkX, base - H * 0.03, W * 0.4, H * 0.04);
    fillShape(cr, hex(0x8a5a34), w);
    drawTrunk(cr, trunkX, H * 0.4, base - H * 0.02, W * 0.22, w);
    drawLeaves(cr, trunkX, H * 0.28, W * 0.42, w);
    drawRubberFruit(cr, {trunkX + W * 0.04, H * 0.22, W * 0.22, W * 0.22});
    if (state == "chopped") {
        polygonPath(cr, {{trunkX + W * 0.12, base - H * 0.2},
                         {trunkX + W * 0.0, base - H * 0.16},
                         {trunkX + W * 0.12, base - H * 0.12}});
        fillShape(cr, hex(0xe0b080), w);
        for (int i = 0; i < 3; ++i) {
            ellipsePath(cr, trunkX + W * (0.2 + i * 0.06), base - H * (0.05 + (i % 2) * 0.03), W * 0.03, W * 0.015);
            fillFlat(cr, hex(0xe0b080), w * 0.5);
        }
    }
}

// "axe raised|strike": a stone bound to a stick as an axe, held from the
// right; raised high, then biting into the trunk on the left.
void drawAxe(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const bool strike = call.arg(0) == "strike";
    const double w = outlineFor(W);
    cairo_save(cr);
    if (strike) {
        cairo_translate(cr, W * 0.92, H * 0.55);
        cairo_rotate(cr, -std::numbers::pi / 2);
    } else {
        cairo_translate(cr, W * 0.92, H * 0.9);
        cairo_rotate(cr, -std::numbers::pi / 5);
    }
    const double len = strike ? W * 0.78 : H * 0.8;
    roundedRect(cr, {-6, -len, 12, len}, 5);
    fillShape(cr, palette::kWood, w);
    drawStone(cr, {-W * 0.2, -len - W * 0.08, W * 0.3, W * 0.28});
    strokeLine(cr, {-6, -len + W * 0.1}, {6, -len + W * 0.02}, 4, hex(0xe0c080));
    cairo_restore(cr);
    if (strike) drawBurst(cr, W * 0.1, H * 0.5, W * 0.06, W * 0.16, 6, palette::kInk, 3);
}

// The watering can tipped over, water pouring from its spout to the lower left.
void drawPouring(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const Box can{W * 0.3, 0, W * 0.7, H * 0.8};
    const double tilt = 40, s = std::min(can.width, can.height), a = tilt * std::numbers::pi / 180;
    const double tipX = -0.49 * s, tipY = -0.26 * s;
    const Point2 spout{can.x + can.width / 2 + tipX * std::cos(a) - tipY * std::sin(a),
                       can.y + can.height / 2 + tipX * std::sin(a) + tipY * std::cos(a)};
    drawWater(cr, spout, {spout.x - W * 0.08, H - 4}, 7);
    drawWateringCan(cr, can, tilt);
}

// A strip of the stretched rubber arm: the same all along, so any length of it reads.
void drawRubberArm(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    cairo_rectangle(cr, 0, 0, W, H);
    setColour(cr, palette::kInk);
    cairo_fill(cr);
    cairo_rectangle(cr, 2, 0, W - 4, H);
    setColour(cr, hex(0xf7b8b0));
    cairo_fill(cr);
    cairo_rectangle(cr, 3, 0, 2, H);
    setColour(cr, hex(0xffd8d0));
    cairo_fill(cr);
    for (double y = 8; y < H; y += 22)
        strokeLine(cr, {3, y}, {W - 3, y + 3}, 1.5, hex(0xd88a84));
}

// The rubber hand at the tip of the arm, fingers open to grab.
void drawRubberHand(Canvas& canvas, const ArtCall&) {
    const double W = canvas.width(), H = canvas.height();
    drawHandSign(canvas.cr(), W / 2, H, H * 0.98, HandSign::Paper, 0, hex(0xf7b8b0));
}

// "hose idle|gulp": a green garden hose looping high out of the ground and
// down again, its brass nozzle pointing up at the right. The picture's
// bottom is the front of the floor; the mound and the loops stand further
// back, in the upper part of it, where the lock is dropped on them. Gulping,
// the nozzle widens and splashes and a bulge runs over the top.
void drawHose(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), G = canvas.height() * 0.73;
    const bool gulp = call.arg(0) == "gulp";
    const double w = outlineFor(canvas.height());
    const Rgb green = hex(0x3fa860);
    // the mound of earth it comes out of
    ellipsePath(cr, W * 0.36, G - 12, W * 0.16, 12);
    fillShape(cr, hex(0x8a5a34), w);
    // up high on the left, over the top, down into a low arch and up again
    cairo_move_to(cr, W * 0.34, G - 14);
    cairo_curve_to(cr, W * 0.26, G * 0.4, W * 0.28, G * 0.1, W * 0.5, G * 0.1);
    cairo_curve_to(cr, W * 0.72, G * 0.1, W * 0.74, G * 0.34, W * 0.66, G * 0.5);
    cairo_curve_to(cr, W * 0.58, G * 0.64, W * 0.64, G * 0.8, W * 0.76, G * 0.76);
    cairo_curve_to(cr, W * 0.86, G * 0.72, W * 0.88, G * 0.62, W * 0.88, G * 0.52);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 26 + 2 * w);
    cairo_stroke_preserve(cr);
    setColour(cr, green);
    cairo_set_line_width(cr, 26);
    cairo_stroke_preserve(cr);
    setColour(cr, lighter(green, 0.3));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    const double nx = W * 0.88, r = gulp ? 24 : 16;
    cairo_move_to(cr, nx - 13, G * 0.54);
    cairo_line_to(cr, nx - r, G * 0.32);
    cairo_line_to(cr, nx + r, G * 0.32);
    cairo_line_to(cr, nx + 13, G * 0.54);
    cairo_close_path(cr);
    fillShape(cr, palette::kGold, w);
    ellipsePath(cr, nx, G * 0.32, r, 5);
    fillShape(cr, palette::kInk, w * 0.5);
    if (gulp) {
        drawBurst(cr, nx, G * 0.3, 26, 40, 7, hex(0x5ab4f0), 4);
        ellipsePath(cr, W * 0.5, G * 0.1 + 4, 24, 20);
        fillShape(cr, green, w);
    }
}

// The spirit of the hose, rising out of it with its arms held out to the
// gifts on either side.
void drawSpirit(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    cairo_pattern_t* glow = cairo_pattern_create_radial(W * 0.5, H * 0.45, 0, W * 0.5, H * 0.45, W * 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.85, 0.95, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.85, 0.95, 1, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    Pose pose;
    pose.facing = Facing::Front;
    pose.face = Face::Happy;
    pose.nearArm = {80, 20};
    pose.farArm = {80, 20};
    drawFigure(cr, Who::Spirit, pose, {W * 0.5, H * 0.8, H * 0.72});
    drawSparkle(cr, W * 0.3, H * 0.2, 20, palette::kWhite);
    drawSparkle(cr, W * 0.72, H * 0.12, 16, palette::kWhite);
}

// "gift N X,Y,W,H": gift N, offered in the box where it is touched, on a
// bright halo so it reads as a present.
void drawGift(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const Box b = boxArgs(canvas, call, 1).at(0);
    const double cx = b.x + b.width / 2, cy = b.y + b.height / 2, r = std::max(b.width, b.height) * 0.55;
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    setColour(cr, hex(0xfff6c0), 0.85);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    drawItem(cr, call.number(0), b);
    drawSparkle(cr, b.x + b.width * 0.9, b.y + b.height * 0.1, 18, palette::kWhite);
}

// The shell cap pulled down into a ball, spinning: stage 18's roll and
// stage 20's jumps.
void drawShellBall(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const double r = std::min(W, H) * 0.42, cx = W / 2, cy = H / 2;
    const double w = outlineFor(std::min(W, H));
    const Rgb shell = hex(0xc8965a);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    fillShape(cr, shell, w);
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, cx, cy, r, std::numbers::pi * (0.1 + i * 0.25), std::numbers::pi * (0.1 + i * 0.25) + 0.01);
        cairo_arc(cr, cx - r * 0.2, cy + r * 0.1, r * 0.3, 0, 0.01);
        setColour(cr, darker(shell, 0.35));
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    }
    // his face peeking out of the curl, and a shoe
    ellipsePath(cr, cx - r * 0.45, cy + r * 0.62, r * 0.24, r * 0.13);
    fillShape(cr, hex(0x3a3f4c), w);
    drawFace(cr, Who::Husband, Face::Sly, {cx + r * 0.32, cy + r * 0.28}, r * 0.78);
    cairo_arc(cr, cx, cy, r * 1.12, std::numbers::pi * 0.9, std::numbers::pi * 1.4);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 1.12, std::numbers::pi * 1.9, std::numbers::pi * 2.4);
    cairo_stroke(cr);
}

constexpr Art kArt[] = {
    {"swingbar", drawSwingBar},     {"swingstone", drawSwingStone},
    {"growingtree", drawTree},      {"axe", drawAxe},
    {"pouring", drawPouring},       {"rubberarm", drawRubberArm},
    {"rubberhand", drawRubberHand}, {"hose", drawHose},
    {"spirit", drawSpirit},         {"gift", drawGift},
    {"shellball", drawShellBall},
};

}  // namespace

std::span<const Art> swingRoomArt() {
    return kArt;
}

}  // namespace late
