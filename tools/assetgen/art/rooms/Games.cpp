// The games inside stages: the money bar and its hearts, the snake and its
// flute, the piano's tiles, the pipes and the tap sign.

#include "tools/assetgen/art/items/Items.h"
#include "tools/assetgen/art/rooms/RoomKit.h"
#include "tools/assetgen/art/rooms/Rooms.h"
#include "tools/assetgen/kit/Text.h"
#include "tools/assetgen/kit/Words.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rooms {

namespace {

void heart(cairo_t* cr, double cx, double cy, double size) {
    cairo_move_to(cr, cx, cy + size * 0.45);
    cairo_curve_to(cr, cx - size * 0.9, cy - size * 0.1, cx - size * 0.5, cy - size * 0.75, cx, cy - size * 0.3);
    cairo_curve_to(cr, cx + size * 0.5, cy - size * 0.75, cx + size * 0.9, cy - size * 0.1, cx, cy + size * 0.45);
    cairo_close_path(cr);
}

}  // namespace

// A ramp from red through yellow to green, one colour a column: the game
// shows a strip of it from the top, as wide as the money is full.
void drawColourBar(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const int width = canvas.width();
    for (int x = 0; x < width; ++x) {
        const int step = width > 1 ? x * 510 / (width - 1) : 0;
        cairo_rectangle(cr, x, 0, 1, canvas.height());
        cairo_set_source_rgb(cr, std::min(255, 510 - step) / 255.0, std::min(255, step) / 255.0, 40 / 255.0);
        cairo_fill(cr);
    }
}

void drawMoneyBar(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double w = outlineFor(50);
    // The frame ends 31 pixels down: the heart counter stands under the
    // picture's lower part and stays in full view. The filling runs in the
    // groove at y 10 to 16.
    roundedRect(cr, {1, 1, 541, 30}, 10);
    fillShape(cr, palette::kWoodDark, w);
    roundedRect(cr, {2, 8, 539, 10}, 4);
    setColour(cr, palette::kNight);
    cairo_fill(cr);
    // ticks along the bar and the coin waiting at its end
    for (int tick = 1; tick < 9; ++tick)
        line(cr, 3 + tick * 52, 21, 3 + tick * 52, 27, 3, lighter(palette::kWood, 0.3));
    coin(cr, 527, 24, 6.5);
    cairo_move_to(cr, 486, 24);
    cairo_line_to(cr, 512, 24);
    cairo_move_to(cr, 507, 20.5);
    cairo_line_to(cr, 513, 24);
    cairo_line_to(cr, 507, 27.5);
    setColour(cr, palette::kGold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void drawHeart(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    heart(cr, 26, 30, 44);
    fillShape(cr, palette::kDanger, outlineFor(56));
    // "x": the count to its right
    line(cr, 44, 40, 54, 50, 4);
    line(cr, 54, 40, 44, 50, 4);
}

void drawHeartMinus(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    heart(cr, 16, 22, 26);
    fillShape(cr, palette::kDanger, 2);
    line(cr, 10, 10, 20, 20, 2, palette::kWhite);
    TextStyle minus;
    minus.size = 30;
    minus.colour = palette::kDanger;
    minus.outline = palette::kWhite;
    minus.wrap = false;
    drawText(cr, Lang::En, "-1", {30, 2, 30, 36}, minus);
}

void drawSnake(Canvas& canvas, const ArtCall& call) {
    // coiled on the coin at the top right, looking left at whoever comes:
    // the coil sits where the flute is played to it and the stick pokes it
    const SnakeMood moods[] = {SnakeMood::Awake, SnakeMood::Awake, SnakeMood::Angry, SnakeMood::Asleep};
    const double height = canvas.height() * 0.58;
    ::drawSnake(canvas.cr(), moods[std::clamp(call.number(0), 1, 3)], Facing::Left,
                {canvas.width() * 0.78, height + 8, height});
}

void drawFlute(Canvas& canvas, const ArtCall& call) {
    items::flute(canvas.cr(), {0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())},
                 call.has("gold"));
}

void drawPianoBackground(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    // four ivory lanes like a keyboard's white keys, the dark tiles fall on them
    setColour(cr, hex(0xfaf3e3));
    cairo_paint(cr);
    for (double lane : {158.5, 320.0, 481.5})
        line(cr, lane, 0, lane, canvas.height(), 5, hex(0xb9aab8));
    cairo_rectangle(cr, 0, canvas.height() - 24, canvas.width(), 24);
    setColour(cr, palette::kDanger, 0.25);
    cairo_fill(cr);
    for (int note = 0; note < 7; ++note) {
        const double x = 70 + note * 86, y = 160 + (note % 3) * 280;
        ellipsePath(cr, x, y, 10, 8);
        setColour(cr, hex(0xe6dccb));
        cairo_fill(cr);
        line(cr, x + 9, y, x + 9, y - 34, 3, hex(0xe6dccb));
    }
}

void drawPianoTile(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const Box tile{3, 3, 150, 294};
    const double w = outlineFor(156);
    if (call.has("hit")) {
        // played: a pale ghost of the tile with a spark
        roundedRect(cr, tile, 14);
        setColour(cr, hex(0x9c93b0), 0.55);
        cairo_fill_preserve(cr);
        setColour(cr, palette::kInk, 0.4);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
        burstLines(cr, 78, 150, 30, 54, 8, 0, 315, 5, palette::kGold);
        return;
    }
    if (call.has("miss")) {
        roundedRect(cr, tile, 14);
        fillShape(cr, palette::kDanger, w);
        line(cr, 40, 110, 116, 190, 12, palette::kWhite);
        line(cr, 116, 110, 40, 190, 12, palette::kWhite);
        return;
    }
    const bool start = call.has("start");
    roundedRect(cr, tile, 14);
    fillShape(cr, start ? palette::kButtonBlue : palette::kNight, w);
    roundedRect(cr, {16, 14, 124, 40}, 10);
    setColour(cr, palette::kWhite, 0.18);
    cairo_fill(cr);
    if (!start) {
        // a note: each tile plays one
        ellipsePath(cr, 68, 170, 18, 13);
        setColour(cr, hex(0x8a80b0));
        cairo_fill(cr);
        line(cr, 84, 168, 84, 108, 6, hex(0x8a80b0));
        return;
    }
    // the start tile says what the game is: tap it, then the tiles as they fall
    TextStyle label;
    label.size = 34;
    label.colour = palette::kWhite;
    label.outline = palette::kInk;
    label.wrap = false;
    drawText(cr, call.lang, words("piano.start", call.lang), {8, 60, 140, 50}, label);
    ellipsePath(cr, 70, 136, 11, 8);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
    line(cr, 80, 135, 80, 100, 4, palette::kWhite);
    TextStyle howTo;
    howTo.size = 22;
    howTo.smallest = 14;
    howTo.colour = palette::kWhite;
    howTo.outline = palette::kInk;
    howTo.lineSpacing = 0.9;
    drawText(cr, call.lang, words("piano.howto", call.lang), {10, 150, 136, 138}, howTo);
}

void drawPipe(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = outlineFor(116);
    const bool upper = call.has("upper");
    const Rgb metal = hex(0x6f9aa8);
    // the body, and the wide mouth facing the gap
    const double mouthY = upper ? 450 - 44 : 0;
    cairo_rectangle(cr, 12, upper ? -10 : 30, 92, 430);
    fillShape(cr, metal, w);
    line(cr, 30, upper ? 0 : 44, 30, upper ? 400 : 450, 8, lighter(metal, 0.35));
    roundedRect(cr, {2, mouthY + 2, 112, 40}, 8);
    fillShape(cr, lighter(metal, 0.1), w);
    for (double bolt : {18.0, 58.0, 98.0}) {
        cairo_arc(cr, bolt, mouthY + 22, 4, 0, 2 * std::numbers::pi);
        fillFlat(cr, palette::kMetal, 1.5);
    }
    for (double band = upper ? 300 : 150; upper ? band > 0 : band < 450; band += upper ? -150 : 150)
        line(cr, 12, band, 104, band, 4, darker(metal, 0.3));
}

void drawTapSign(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const bool pressed = call.has("pressed");
    // a finger tapping: rings where it lands, bigger on the tap
    for (int ring = 0; ring < (pressed ? 3 : 2); ++ring) {
        ellipsePath(cr, 150, 70, 34 + ring * 26, 10 + ring * 7);
        setColour(cr, palette::kWhite, 0.9 - ring * 0.25);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    const double lift = pressed ? 4 : -4;
    // a hand pointing down, its fingertip on the rings: the palm, the folded
    // fingers, the thumb and the pointing finger
    cairo_save(cr);
    cairo_translate(cr, 150, 66 + lift);
    cairo_scale(cr, 0.75, 0.75);
    roundedRect(cr, {-22, -66, 50, 36}, 14);
    fillShape(cr, palette::kSkin, 3);
    for (int knuckle = 0; knuckle < 3; ++knuckle) {
        roundedRect(cr, {6.0 + knuckle * 8, -34, 9, 14}, 4);
        fillShape(cr, palette::kSkinShade, 2);
    }
    roundedRect(cr, {-34, -58, 16, 12}, 6);
    fillShape(cr, palette::kSkin, 2.5);
    roundedRect(cr, {-9, -40, 17, 40}, 8);
    fillShape(cr, palette::kSkin, 3);
    roundedRect(cr, {-5, -36, 9, 8}, 3);
    setColour(cr, palette::kWhite, 0.7);
    cairo_fill(cr);
    roundedRect(cr, {-26, -80, 58, 16}, 6);
    fillShape(cr, palette::kButtonBlue, 3);
    cairo_restore(cr);
    for (double side : {-1.0, 1.0})
        burstLines(cr, 150, 60, 60, 80, 3, side > 0 ? -40 : 200, side > 0 ? -10 : 230, 5, palette::kGold);
}

}  // namespace rooms
