// Stage 21: the open wardrobe, the remote, the wall safe
// with its keypad and display, the open safe and the floor clue.

#include "stages/SafeCode.h"
#include "tools/assetgen/art/late/Items.h"
#include "tools/assetgen/art/late/LateArt.h"
#include "tools/assetgen/art/late/Shapes.h"
#include "tools/assetgen/kit/Text.h"

#include <cmath>
#include <numbers>
#include <string>

namespace late {

namespace {

const Rgb kSteel = hex(0x7c8a9a);

// The wardrobe standing open: both doors swung out, a shelf inside at the
// height where the blanket lies, the hanging rail below it.
void drawOpenWardrobe(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const double w = outlineFor(W);
    const Box body{40, 8, W - 80, H - 16};
    roundedRect(cr, body, 8);
    fillShape(cr, palette::kWood, w);
    const Box inside{58, 26, W - 116, H - 60};
    cairo_rectangle(cr, inside.x, inside.y, inside.width, inside.height);
    fillFlat(cr, hex(0x4a2e22), w * 0.6);
    // the shelf the blanket lies on, the rail under it with two hangers
    cairo_rectangle(cr, inside.x, H - 241, inside.width, 10);
    fillShape(cr, palette::kWoodDark, w * 0.6);
    strokeLine(cr, {inside.x + 4, H - 200}, {inside.x + inside.width - 4, H - 200}, 5, palette::kMetal);
    for (double x : {inside.x + 60, inside.x + 150}) {
        cairo_move_to(cr, x, H - 200);
        cairo_line_to(cr, x - 30, H - 180);
        cairo_line_to(cr, x + 30, H - 180);
        cairo_close_path(cr);
        setColour(cr, palette::kMetal);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // the doors, swung open towards the viewer
    for (int side = -1; side <= 1; side += 2) {
        const double hinge = side < 0 ? body.x : body.x + body.width;
        const double edge = hinge + side * 38;
        polygonPath(cr, {{hinge, body.y + 6},
                         {edge, body.y + 22},
                         {edge, body.y + body.height - 22},
                         {hinge, body.y + body.height - 6}});
        fillShape(cr, lighter(palette::kWood, 0.1), w);
        cairo_arc(cr, edge - side * 8, H / 2, 4, 0, 2 * std::numbers::pi);
        fillFlat(cr, palette::kGold, w * 0.5);
    }
}

// The remote lying flat: a dark bar with a red power button and keys.
void drawRemoteLying(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const double w = outlineFor(H * 1.5);
    roundedRect(cr, {4, H * 0.2, W - 8, H * 0.6}, H * 0.2);
    fillShape(cr, hex(0x3a3f4c), w);
    cairo_arc(cr, W * 0.15, H * 0.5, H * 0.14, 0, 2 * std::numbers::pi);
    fillFlat(cr, palette::kDanger, w * 0.5);
    for (int i = 0; i < 5; ++i) {
        roundedRect(cr, {W * (0.32 + i * 0.12), H * 0.38, W * 0.08, H * 0.24}, 2);
        fillFlat(cr, palette::kMetal, w * 0.4);
    }
}

// "safe BODY KEY1 ... KEY9 KEY0": the steel safe in the wall, its display
// at the top and ten keys, each with its digit, on the cells the stage answers.
void drawSafe(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const std::vector<Box> boxes = boxArgs(canvas, call, 0);
    const Box body = boxes.at(0);
    const double w = outlineFor(body.width);
    roundedRect(cr, {body.x + w, body.y + w, body.width - 2 * w, body.height - 2 * w}, 10);
    fillShape(cr, kSteel, w);
    for (Point2 bolt : {Point2{10, 10}, Point2{body.width - 10, 10}})
        for (double y : {bolt.y, body.height - 10}) {
            cairo_arc(cr, body.x + bolt.x, body.y + y, 3.5, 0, 2 * std::numbers::pi);
            fillFlat(cr, lighter(kSteel, 0.4), 1);
        }
    // the dark display the entered digits light up
    roundedRect(cr, {body.x + 20, body.y + 8, body.width - 40, 36}, 4);
    fillFlat(cr, hex(0x1c2a22), w * 0.7);
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        const Box key = boxes[i];
        drawButton(cr, key, hex(0xe8ecf0), Press::Released);
        TextStyle digit;
        digit.size = key.height * 0.7;
        digit.wrap = false;
        drawText(cr, Lang::En, std::to_string(i % 10), buttonFace(key, Press::Released), digit);
    }
}

// "safedisplay N X,Y,W,H": the display lit green with N stars, one per digit keyed in.
void drawSafeDisplay(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const Box b = boxArgs(canvas, call, 1).at(0);
    const int count = call.number(0);
    roundedRect(cr, b, 4);
    fillFlat(cr, hex(0x2f5a3a), outlineFor(canvas.width()) * 0.7);
    for (int i = 0; i < 4; ++i) {
        const double cx = b.x + b.width * (0.2 + i * 0.2), cy = b.y + b.height / 2;
        if (i < count)
            drawSparkle(cr, cx, cy, b.height * 0.7, hex(0x8affa0));
        else
            strokeLine(cr, {cx - 8, cy + 10}, {cx + 8, cy + 10}, 3, hex(0x4f8a5a));
    }
}

// The key under the finger: a shadow sunk into it, the digit still showing through.
void drawKeyPressed(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    roundedRect(cr, {1, 1, W - 2, H - 2}, std::min(W, H) * 0.28);
    setColour(cr, palette::kInk, 0.35);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The safe standing open: its door dropped down on its hinge, the coin
// shining inside.
void drawOpenSafe(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const double w = outlineFor(W);
    const double bodyBottom = 217;
    roundedRect(cr, {w, w, W - 2 * w, bodyBottom - w}, 10);
    fillShape(cr, kSteel, w);
    roundedRect(cr, {26, 30, W - 52, bodyBottom - 48}, 6);
    fillFlat(cr, hex(0x2a2630), w * 0.7);
    cairo_pattern_t* glow = cairo_pattern_create_radial(88, 157, 0, 88, 157, 70);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.5, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.5, 0);
    cairo_set_source(cr, glow);
    cairo_rectangle(cr, 26, 30, W - 52, bodyBottom - 48);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // the door hanging down from the bottom hinge, its keypad upside down
    polygonPath(cr, {{10, bodyBottom}, {W - 10, bodyBottom}, {W - 2, H - 4}, {2, H - 4}});
    fillShape(cr, darker(kSteel, 0.1), w);
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, 40 + i * 45, bodyBottom + 20, 30, 18);
        fillFlat(cr, hex(0xe8ecf0), w * 0.5);
    }
}

// The floor clue: a crumpled note with the safe's four digits scrawled on it.
void drawSafeClue(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const double w = outlineFor(H);
    polygonPath(cr, {{6, 10}, {W * 0.5, 4}, {W - 6, 12}, {W - 10, H - 8}, {W * 0.45, H - 4}, {8, H - 10}});
    fillShape(cr, palette::kPaper, w);
    std::string code;
    for (int digit : kSafeCode)
        code += static_cast<char>('0' + digit);
    TextStyle style;
    style.size = H * 0.75;
    style.wrap = false;
    style.colour = hex(0xc03040);
    drawText(cr, Lang::En, code, {14, 8, W - 28, H - 16}, style);
}

constexpr Art kArt[] = {
    {"openwardrobe", drawOpenWardrobe}, {"remote", drawRemoteLying},    {"safe", drawSafe},
    {"safedisplay", drawSafeDisplay},   {"keypressed", drawKeyPressed}, {"opensafe", drawOpenSafe},
    {"safeclue", drawSafeClue},
};

}  // namespace

std::span<const Art> safeArt() {
    return kArt;
}

}  // namespace late
