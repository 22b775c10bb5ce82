// What the second variants of the shared puzzles add: the smashed rung and
// the menu's hammer (stage 14), the snake (stage 15), the picture frames, the hammers and the hole in the wall
// (stage 16), the hint over the pipes (stage 17).

#include "tools/assetgen/art/late/Items.h"
#include "tools/assetgen/art/late/LateArt.h"
#include "tools/assetgen/art/late/Shapes.h"
#include "tools/assetgen/kit/Creatures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace late {

namespace {

const Rgb kPlaster = hex(0xe8d2b4);

// A rung smashed by the hammer: its two ends snapped and drooping, the
// middle gone to splinters.
void drawSmashedRung(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    for (int side = -1; side <= 1; side += 2) {
        const double root = side < 0 ? 0 : W, tip = W / 2 + side * W * 0.2;
        polygonPath(cr, {{root, H * 0.3}, {tip, H * 0.45}, {tip - side * 8, H * 0.9}, {root, H * 0.7}});
        fillShape(cr, hex(0x6a4a3a), 1.5);
    }
    for (int i = 0; i < 6; ++i) {
        const double x = W * (0.36 + i * 0.055), y = H * (0.25 + (i % 3) * 0.22);
        polygonPath(cr, {{x, y}, {x + 6, y + 3}, {x + 2, y + 8}});
        fillFlat(cr, hex(0x6a4a3a), 1);
    }
    drawBurst(cr, W / 2, H / 2, 6, H * 0.5, 6, palette::kInk, 1.5);
}

// The hammer on the in-stage menu card, standing head up.
void drawMenuHammer(Canvas& canvas, const ArtCall&) {
    // leaning only a little, so its head stays whole inside the picture
    const double length = std::min(canvas.height() * 0.95, canvas.width() * 1.3);
    drawHammer(canvas.cr(), canvas.width() * 0.42, canvas.height() - 3, length, 6);
}

// "snake2 awake|angry|asleep": the snake coiled before the coin (which
// shows at the top right), facing the left where the husband comes from;
// the whole coil lies where the flute is played to it.
void drawSnake2(Canvas& canvas, const ArtCall& call) {
    const std::string& state = call.arg(0);
    const SnakeMood mood = state == "angry"    ? SnakeMood::Angry
                           : state == "asleep" ? SnakeMood::Asleep
                                               : SnakeMood::Awake;
    drawSnake(canvas.cr(), mood, Facing::Left, {canvas.width() * 0.72, canvas.height() - 4.0, canvas.height() * 0.8});
}

// The picture frame's parts. "frame hung": hanging by its cord from a nail;
// "frame knocked": jolted loose, tilted, the nail bent; "frame falling":
// dropping with no nail; "frame nail": only a nail in the wall.
void drawPictureFrame(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const std::string& state = call.arg(0);
    const Point2 nail{W / 2, 22};
    if (state != "falling") {
        // a nail big enough to read at phone size, alone on the wall too:
        // its shank, its head and a glint
        strokeLine(cr, {nail.x, nail.y}, {nail.x + (state == "knocked" ? 10 : 0), nail.y + 16}, 9, palette::kInk);
        strokeLine(cr, {nail.x, nail.y}, {nail.x + (state == "knocked" ? 10 : 0), nail.y + 16}, 4, palette::kMetal);
        cairo_arc(cr, nail.x, nail.y, 11, 0, 2 * std::numbers::pi);
        fillShape(cr, palette::kMetal, 3);
        cairo_arc(cr, nail.x - 3.5, nail.y - 3.5, 3, 0, 2 * std::numbers::pi);
        setColour(cr, palette::kWhite);
        cairo_fill(cr);
    }
    if (state == "nail") return;
    cairo_save(cr);
    cairo_translate(cr, W / 2, H * 0.55);
    if (state == "knocked") cairo_rotate(cr, 0.18);
    // big enough to hide the weak spot of the wall behind it
    drawItem(cr, 17, {-8.6 - W / 2, -4.5 - H * 0.55, 217, 303});
    cairo_restore(cr);
    if (state == "knocked") drawBurst(cr, nail.x, nail.y, 12, 26, 7, palette::kInk, 3);
    if (state == "falling") drawSpeedLines(cr, W * 0.5, H * 0.12, H * 0.12, 90, palette::kInk, 3);
}

// "hammerblow raised|nail|wall|smash|rung": the hammer in use. Raised to
// strike (its head up at the top right); coming down on a nail at the bottom
// left; raised at the wall; smashing through the wall at the top right with
// plaster flying; coming down on a rung below it.
void drawHammerBlow(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const std::string& state = call.arg(0);
    if (state == "raised") {
        drawHammer(cr, W * 0.25, H * 0.95, H * 0.85, 30);
    } else if (state == "nail") {
        drawHammer(cr, W * 0.95, H * 0.55, W * 0.85, -100);
        drawBurst(cr, W * 0.1, H * 0.85, 6, 16, 6, palette::kInk, 3);
    } else if (state == "smash") {
        drawHammer(cr, W * 0.15, H * 0.95, H * 0.85, 45);
        for (int i = 0; i < 5; ++i) {
            const double x = W * (0.6 + (i % 3) * 0.12), y = H * (0.05 + (i % 2) * 0.15 + i * 0.03);
            polygonPath(cr, {{x, y}, {x + 10, y + 4}, {x + 4, y + 12}});
            fillShape(cr, kPlaster, 1.5);
        }
        drawBurst(cr, W * 0.85, H * 0.15, 10, 26, 7, palette::kInk, 3);
    } else {
        drawHammer(cr, W * 0.85, H * 0.3, W * 0.8, -120);
        drawBurst(cr, W * 0.5, H * 0.95, 8, 22, 7, palette::kInk, 3);
    }
}

// The weak spot of the wall behind the frame: a cracked, patched square of plaster.
void drawWallSpot(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    roundedRect(cr, {6, 6, W - 12, H - 12}, 6);
    fillShape(cr, kPlaster, 2.5);
    const Point2 cracks[][4] = {
        {{W * 0.3, H * 0.1}, {W * 0.4, H * 0.35}, {W * 0.32, H * 0.5}, {W * 0.45, H * 0.7}},
        {{W * 0.8, H * 0.2}, {W * 0.6, H * 0.4}, {W * 0.7, H * 0.6}, {W * 0.55, H * 0.9}},
    };
    for (const auto& crack : cracks) {
        cairo_move_to(cr, crack[0].x, crack[0].y);
        for (int i = 1; i < 4; ++i)
            cairo_line_to(cr, crack[i].x, crack[i].y);
        setColour(cr, darker(kPlaster, 0.45));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void husbandShapePath(cairo_t* cr, double cx, double top, double height) {
    const double r = height * 0.14;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, top + r, r, 0, 2 * std::numbers::pi);
    roundedRect(cr, {cx - height * 0.2, top + r * 1.8, height * 0.4, height - r * 1.8}, height * 0.08);
}

// The hole broken into the wall in the husband's shape, dark inside, bits
// of plaster round its rim.
void drawWallHole(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    husbandShapePath(cr, W * 0.55, 10, H - 20);
    setColour(cr, hex(0x2a1e1a));
    cairo_fill_preserve(cr);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4, x = W * 0.55 + std::cos(a) * W * 0.3,
                     y = H * 0.5 + std::sin(a) * H * 0.42;
        polygonPath(cr, {{x, y}, {x + 10, y + 4}, {x + 3, y + 11}});
        fillShape(cr, kPlaster, 1.5);
    }
}

// "hint dim|lit": over the pipes, a bright arrow pointing up and over the
// top: the way past them.
void drawHint(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const bool lit = call.arg(0) == "lit";
    const Rgb colour = lit ? palette::kGold : darker(palette::kGold, 0.2);
    cairo_move_to(cr, W * 0.1, H * 0.9);
    cairo_curve_to(cr, W * 0.15, H * 0.2, W * 0.5, H * 0.2, W * 0.72, H * 0.35);
    strokeInked(cr, colour, 22, 14);
    polygonPath(cr, {{W * 0.68, H * 0.1}, {W * 0.92, H * 0.45}, {W * 0.58, H * 0.58}});
    fillShape(cr, colour, 3);
    if (lit) drawSparkle(cr, W * 0.9, H * 0.12, 24, palette::kWhite);
}

constexpr Art kArt[] = {
    {"smashedrung", drawSmashedRung}, {"menuhammer", drawMenuHammer},
    {"snake2", drawSnake2},           {"frame", drawPictureFrame},
    {"hammerblow", drawHammerBlow},   {"wallspot", drawWallSpot},
    {"wallhole", drawWallHole},       {"hint", drawHint},
};

}  // namespace

std::span<const Art> variantArt() {
    return kArt;
}

std::span<const Words> variantWords() {
    return {};
}

}  // namespace late
