// Stages 23 and 24, the one-tap scenes: the wife's piggy bank beside the
// coin, the spider that reels the coin up on its thread, and the husband
// who teleports in with a magnet.

#include "tools/assetgen/art/late/LateArt.h"
#include "tools/assetgen/art/late/Shapes.h"
#include "tools/assetgen/kit/Creatures.h"

#include <cmath>
#include <numbers>

namespace late {

namespace {

const Rgb kPiggy = hex(0xf5a0b8);

// The wife's piggy bank, pink with a red bow: "calm" smiling, "shocked"
// staring at where the coin was, a sweat drop and a "!" over it.
void drawPiggyBank(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const bool shocked = call.arg(0) == "shocked";
    const double w = outlineFor(H);
    const double cx = W * 0.5, cy = H * 0.58;
    for (double x : {cx - W * 0.22, cx + W * 0.15}) {
        roundedRect(cr, {x, cy + H * 0.2, W * 0.1, H * 0.2}, 4);
        fillShape(cr, darker(kPiggy, 0.1), w);
    }
    ellipsePath(cr, cx, cy, W * 0.34, H * 0.3);
    fillShape(cr, kPiggy, w);
    polygonPath(cr, {{cx - W * 0.12, cy - H * 0.22}, {cx - W * 0.05, cy - H * 0.42}, {cx + W * 0.0, cy - H * 0.24}});
    fillShape(cr, kPiggy, w);
    ellipsePath(cr, cx + W * 0.33, cy + H * 0.02, W * 0.07, H * 0.1);
    fillShape(cr, darker(kPiggy, 0.1), w);
    for (double dy : {-0.03, 0.05}) {
        cairo_arc(cr, cx + W * 0.34, cy + H * dy, 2.5, 0, 2 * std::numbers::pi);
        setColour(cr, palette::kInk);
        cairo_fill(cr);
    }
    // the slot on its back
    roundedRect(cr, {cx - W * 0.08, cy - H * 0.3, W * 0.16, H * 0.05}, 2);
    fillFlat(cr, palette::kInk, 1);
    // her red bow marks it as hers
    for (int side = -1; side <= 1; side += 2) {
        polygonPath(cr, {{cx - W * 0.2, cy - H * 0.2},
                         {cx - W * 0.2 + side * W * 0.1, cy - H * 0.3},
                         {cx - W * 0.2 + side * W * 0.1, cy - H * 0.1}});
        fillShape(cr, palette::kDanger, w);
    }
    const double ex = cx + W * 0.18, ey = cy - H * 0.08;
    if (shocked) {
        cairo_arc(cr, ex, ey, H * 0.07, 0, 2 * std::numbers::pi);
        fillShape(cr, palette::kWhite, w * 0.7);
        cairo_arc(cr, ex, ey, H * 0.025, 0, 2 * std::numbers::pi);
        setColour(cr, palette::kInk);
        cairo_fill(cr);
        ellipsePath(cr, cx - W * 0.3, cy - H * 0.35, W * 0.025, H * 0.06);
        fillFlat(cr, hex(0x5ab4f0), 1);
        roundedRect(cr, {W * 0.84, H * 0.04, W * 0.06, H * 0.26}, 3);
        fillShape(cr, palette::kDanger, w);
        cairo_arc(cr, W * 0.87, H * 0.38, W * 0.035, 0, 2 * std::numbers::pi);
        fillShape(cr, palette::kDanger, w);
    } else {
        cairo_arc(cr, ex, ey + 3, H * 0.04, std::numbers::pi, 2 * std::numbers::pi);
        setColour(cr, palette::kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// A spider in its web in the top-left corner, hanging from the ceiling,
// where its thread starts.
void drawSpider(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    // the web spun across the corner
    for (int i = 0; i < 5; ++i) {
        const double a = i * std::numbers::pi / 8;
        strokeLine(cr, {0, 0}, {W * 0.95 * std::cos(a), H * 0.95 * std::sin(a)}, 1.5, hex(0xe8e8f0));
    }
    for (int ring = 1; ring <= 3; ++ring) {
        cairo_new_path(cr);
        for (int i = 0; i <= 4; ++i) {
            const double a = i * std::numbers::pi / 8, r = W * 0.28 * ring;
            if (i == 0)
                cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
            else
                cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
        setColour(cr, hex(0xe8e8f0));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    drawSpider(cr, {90, 128, 64});
}

// The spider's thread, straight from the top-left corner (the spider) to the
// bottom-right one (the coin): the game shows more or less of it from the left.
void drawThread(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    strokeLine(cr, {0, 0}, {W, H}, 6, palette::kInk);
    strokeLine(cr, {0, 0}, {W, H}, 3, palette::kWhite);
}

// "teleport 1|2|3": the teleport's column of light, from a faint ring (1)
// to a blazing beam with sparkles (3).
void drawTeleport(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const int level = call.number(0);
    const double spread = W * (0.2 + 0.14 * level);
    cairo_pattern_t* beam = cairo_pattern_create_linear(W / 2 - spread, 0, W / 2 + spread, 0);
    cairo_pattern_add_color_stop_rgba(beam, 0, 0.6, 0.9, 1, 0);
    cairo_pattern_add_color_stop_rgba(beam, 0.5, 0.9, 1, 1, 0.3 + 0.22 * level);
    cairo_pattern_add_color_stop_rgba(beam, 1, 0.6, 0.9, 1, 0);
    cairo_set_source(cr, beam);
    cairo_rectangle(cr, W / 2 - spread, 0, spread * 2, H - 20);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    for (int ring = 0; ring < level + 1; ++ring) {
        ellipsePath(cr, W / 2, H - 24 - ring * (H / 4.0), spread * 0.8, 14);
        setColour(cr, hex(0x6ad8ff), 0.9);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    ellipsePath(cr, W / 2, H - 20, W * 0.45, 16);
    fillShape(cr, hex(0x4a5a70), 3);
    for (int i = 0; i < level * 2; ++i)
        drawSparkle(cr, W * (0.25 + 0.5 * ((i * 37) % 10) / 10.0), H * (0.15 + 0.7 * ((i * 53) % 10) / 10.0),
                    14 + level * 4, palette::kWhite);
}

// The magnet's pull: arcs of force going out to the right, towards the coin.
void drawMagnetPull(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const double cy = H * 0.42;
    for (int i = 1; i <= 4; ++i) {
        cairo_arc(cr, W * 0.1, cy, W * 0.22 * i, -0.45, 0.45);
        strokeInked(cr, hex(0xb070f0), 7, 4);
    }
    drawSpeedLines(cr, W * 0.98, cy, W * 0.3, 180, hex(0xb070f0), 3);
}

constexpr Art kArt[] = {
    {"piggybank", drawPiggyBank}, {"spider", drawSpider},         {"thread", drawThread},
    {"teleport", drawTeleport},   {"magnetpull", drawMagnetPull},
};

}  // namespace

std::span<const Art> oneTapArt() {
    return kArt;
}

}  // namespace late
