// The husband's face of the chase, ladder and pipe stages, the wife's face,
// the move and column buttons, the mouse coin and the jump-scare.

#include "tools/assetgen/art/rooms/RoomKit.h"
#include "tools/assetgen/art/rooms/Rooms.h"
#include "tools/assetgen/kit/Text.h"

#include <cmath>
#include <string>

namespace rooms {

namespace {

enum class Mood { Calm, Crash, Down, Shock };

Mood moodOf(const ArtCall& call) {
    if (call.has("crash")) return Mood::Crash;
    if (call.has("down")) return Mood::Down;
    if (call.has("shock")) return Mood::Shock;
    return Mood::Calm;
}

void eyeDot(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    setColour(cr, palette::kInk);
    cairo_fill(cr);
    cairo_arc(cr, x - r * 0.3, y - r * 0.35, r * 0.35, 0, 2 * M_PI);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
}

void crossEye(cairo_t* cr, double x, double y, double r) {
    cairo_move_to(cr, x - r, y - r);
    cairo_line_to(cr, x + r, y + r);
    cairo_move_to(cr, x + r, y - r);
    cairo_line_to(cr, x - r, y + r);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, r * 0.6);
    cairo_stroke(cr);
}

// The husband's head in a 79 x 85 frame: round, ears out, a tuft of hair, the
// blue collar below; looking right.
void husbandHead(cairo_t* cr, Mood mood, double w) {
    roundedRect(cr, {14, 68, 51, 22}, 10);
    fillShape(cr, palette::kHusbandShirt, w);
    for (double ear : {10.0, 69.0}) {
        cairo_arc(cr, ear, 42, 8, 0, 2 * M_PI);
        fillShape(cr, palette::kSkinShade, w);
    }
    ellipsePath(cr, 39.5, 40, 30, 31);
    fillShape(cr, palette::kSkin, w);
    // the tuft
    cairo_move_to(cr, 14, 26);
    cairo_curve_to(cr, 16, 4, 60, 0, 66, 24);
    cairo_curve_to(cr, 54, 16, 48, 22, 40, 14);
    cairo_curve_to(cr, 34, 22, 24, 16, 14, 26);
    cairo_close_path(cr);
    fillShape(cr, palette::kHusbandHair, w);
    cairo_arc(cr, 26, 54, 5, 0, 2 * M_PI);
    cairo_arc(cr, 58, 54, 5, 0, 2 * M_PI);
    setColour(cr, hex(0xf29a8a), 0.6);
    cairo_fill(cr);
    switch (mood) {
    case Mood::Calm:
        eyeDot(cr, 33, 38, 4.5);
        eyeDot(cr, 51, 38, 4.5);
        cairo_arc(cr, 42, 52, 8, 0.15 * M_PI, 0.85 * M_PI);
        setColour(cr, palette::kInk);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        break;
    case Mood::Down:
        // looking down the ladder, curious
        eyeDot(cr, 33, 42, 4.5);
        eyeDot(cr, 51, 42, 4.5);
        ellipsePath(cr, 42, 56, 4, 3);
        setColour(cr, palette::kInk);
        cairo_fill(cr);
        break;
    case Mood::Crash:
        crossEye(cr, 32, 38, 5);
        crossEye(cr, 52, 38, 5);
        cairo_move_to(cr, 30, 58);
        for (int wave = 0; wave < 4; ++wave)
            cairo_rel_line_to(cr, 6, wave % 2 ? 4 : -4);
        setColour(cr, palette::kInk);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        bump(cr, 56, 16, 8);
        dizzyStars(cr, 40, 12, 22);
        break;
    case Mood::Shock:
        cairo_arc(cr, 33, 38, 7, 0, 2 * M_PI);
        cairo_arc(cr, 51, 38, 7, 0, 2 * M_PI);
        fillFlat(cr, palette::kWhite, 1.5);
        eyeDot(cr, 33, 38, 2.5);
        eyeDot(cr, 51, 38, 2.5);
        ellipsePath(cr, 42, 57, 7, 8);
        fillFlat(cr, palette::kInk, 1);
        drop(cr, 66, 24, 6, palette::kButtonBlue);
        break;
    }
}

}  // namespace

void drawFace(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double sx = canvas.width() / 79.0, sy = canvas.height() / 85.0;
    cairo_save(cr);
    cairo_scale(cr, sx, sy);
    // in the 25-pixel maze the outline stays a pixel wide
    husbandHead(cr, moodOf(call), std::max(2.4, 1.0 / std::min(sx, sy)));
    cairo_restore(cr);
}

namespace {

void arrow(cairo_t* cr, double cx, double cy, double size, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, -size);
    cairo_line_to(cr, size * 0.8, 0);
    cairo_line_to(cr, size * 0.32, 0);
    cairo_line_to(cr, size * 0.32, size * 0.8);
    cairo_line_to(cr, -size * 0.32, size * 0.8);
    cairo_line_to(cr, -size * 0.32, 0);
    cairo_line_to(cr, -size * 0.8, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    fillShape(cr, palette::kWhite, std::max(2.0, size * 0.1));
}

void buttonStrip(cairo_t* cr, double width, double height) {
    cairo_rectangle(cr, 0, 0, width, height);
    setColour(cr, hex(0x4a3a4e));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, width, 4);
    setColour(cr, palette::kInk);
    cairo_fill(cr);
}

}  // namespace

void drawMoveButtons(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    buttonStrip(cr, canvas.width(), canvas.height());
    // left, up, right: the face moves while a button is held
    const double angles[] = {-M_PI / 2, 0, M_PI / 2};
    for (int button = 0; button < 3; ++button) {
        const Box box{64.0 + button * 192, 11, 128, 128};
        drawButton(cr, box, palette::kButtonBlue, Press::Released);
        const Box face = buttonFace(box, Press::Released);
        arrow(cr, face.x + face.width / 2, face.y + face.height / 2, 38, angles[button]);
    }
}

void drawPressShade(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double size = canvas.width();
    // one picture over any of the buttons: a dark sunken film the symbol shows through
    roundedRect(cr, {2, 2, size - 4, size - 4}, size * 0.28);
    setColour(cr, palette::kInk, 0.38);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kInk, 0.8);
    cairo_set_line_width(cr, size * 0.06);
    cairo_stroke(cr);
}

void drawMoneyMouse(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    // a coin at first sight; ears, whiskers and a tail give the mouse away
    for (double ear : {20.0, 54.0}) {
        cairo_arc(cr, ear, 16, 9, 0, 2 * M_PI);
        fillShape(cr, kMouseFur, 2);
        cairo_arc(cr, ear, 16, 4.5, 0, 2 * M_PI);
        setColour(cr, kPink);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 64, 50);
    cairo_curve_to(cr, 76, 56, 70, 70, 60, 72);
    setColour(cr, kPink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    coin(cr, 37, 42, 29);
    for (double side : {-1.0, 1.0})
        for (double whisker : {-3.0, 3.0})
            line(cr, 37 + side * 8, 48, 37 + side * 24, 48 + whisker, 1.2, palette::kInk);
    cairo_arc(cr, 37, 48, 2.5, 0, 2 * M_PI);
    setColour(cr, palette::kInk);
    cairo_fill(cr);
}

void drawMoney(Canvas& canvas, const ArtCall&) {
    const double r = canvas.width() / 2.0;
    coin(canvas.cr(), r, r, r - 2);
}

void drawCrazyWife(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double w = 10;
    cairo_pattern_t* red = cairo_pattern_create_radial(320, 560, 60, 320, 560, 700);
    cairo_pattern_add_color_stop_rgb(red, 0, 0.85, 0.15, 0.15);
    cairo_pattern_add_color_stop_rgb(red, 1, 0.18, 0.02, 0.06);
    cairo_set_source(cr, red);
    cairo_paint(cr);
    cairo_pattern_destroy(red);
    burstLines(cr, 320, 560, 380, 700, 28, 0, 350, 10, hex(0x2a0810));
    // her hair, the bun come loose
    cairo_arc(cr, 320, 190, 120, 0, 2 * M_PI);
    fillShape(cr, palette::kWifeHair, w);
    ellipsePath(cr, 320, 600, 300, 380);
    fillShape(cr, palette::kWifeHair, w);
    ellipsePath(cr, 320, 620, 240, 320);
    fillShape(cr, palette::kSkin, w);
    for (double strand : {120.0, 200.0, 440.0, 520.0}) {
        cairo_move_to(cr, strand, 330);
        cairo_curve_to(cr, strand + 30, 420, strand - 30, 520, strand + 10, 600);
        setColour(cr, palette::kWifeHair);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
    }
    // furious brows, staring eyes
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 320 + side * 40, 500);
        cairo_line_to(cr, 320 + side * 180, 430);
        setColour(cr, palette::kInk);
        cairo_set_line_width(cr, 26);
        cairo_stroke(cr);
        ellipsePath(cr, 320 + side * 105, 545, 62, 48);
        fillFlat(cr, palette::kWhite, w);
        cairo_arc(cr, 320 + side * 95, 548, 16, 0, 2 * M_PI);
        setColour(cr, palette::kInk);
        cairo_fill(cr);
        for (double vein : {-1.0, 1.0})
            line(cr, 320 + side * 150, 545 + vein * 10, 320 + side * 165, 545 + vein * 22, 3, palette::kDanger);
    }
    // the shout
    ellipsePath(cr, 320, 780, 120, 110);
    fillFlat(cr, hex(0x5a0a18), w);
    cairo_rectangle(cr, 220, 690, 200, 34);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
    ellipsePath(cr, 320, 850, 60, 30);
    setColour(cr, hex(0xe06a7a));
    cairo_fill(cr);
}

void drawWifeFace(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double w = outlineFor(80);
    // waiting at the foot of the wrong column, arms crossed in her frown
    cairo_arc(cr, 48, 14, 14, 0, 2 * M_PI);
    fillShape(cr, palette::kWifeHair, w);
    ellipsePath(cr, 48, 44, 34, 32);
    fillShape(cr, palette::kWifeHair, w);
    ellipsePath(cr, 48, 48, 27, 28);
    fillShape(cr, palette::kSkin, w);
    for (double side : {-1.0, 1.0}) {
        line(cr, 48 + side * 5, 36, 48 + side * 20, 31, 3.5);
        cairo_arc(cr, 48 + side * 12, 44, 3.5, 0, 2 * M_PI);
        setColour(cr, palette::kInk);
        cairo_fill(cr);
    }
    cairo_arc(cr, 48, 66, 8, 1.15 * M_PI, 1.85 * M_PI);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, {24, 72, 48, 8}, 3);
    fillShape(cr, palette::kWifeDress, w * 0.6);
}

void drawColumnSign(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    // the number of the column on a round sign at its top
    cairo_arc(cr, 35, 35, 31, 0, 2 * M_PI);
    fillShape(cr, palette::kButton, outlineFor(70));
    TextStyle digit;
    digit.size = 44;
    digit.colour = palette::kWhite;
    digit.outline = palette::kInk;
    digit.wrap = false;
    drawText(cr, Lang::En, call.arg(0), {8, 6, 54, 58}, digit);
}

void drawColumnButtons(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    // three buttons under the columns, the same numbers as the signs above
    for (int button = 0; button < 3; ++button) {
        const Box box{button == 0 ? 0.0 : button == 1 ? 226.0 : 451.0, 0, 129, 129};
        drawButton(cr, box, palette::kButton, Press::Released);
        const Box face = buttonFace(box, Press::Released);
        TextStyle digit;
        digit.size = 64;
        digit.colour = palette::kWhite;
        digit.outline = palette::kInk;
        digit.wrap = false;
        drawText(cr, Lang::En, std::to_string(button + 1), {face.x, face.y + 4, face.width, face.height * 0.62}, digit);
        // a small arrow: he goes down this column
        const double cx = face.x + face.width / 2, top = face.y + face.height * 0.68;
        cairo_move_to(cr, cx - 12, top);
        cairo_line_to(cr, cx + 12, top);
        cairo_line_to(cr, cx, top + 14);
        cairo_close_path(cr);
        fillFlat(cr, palette::kWhite, 2);
    }
}

void drawExplosion(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2;
    const Rgb rings[] = {palette::kDanger, palette::kButton, palette::kGold, palette::kWhite};
    for (int ring = 0; ring < 4; ++ring) {
        const double outer = c * (0.98 - ring * 0.22), inner = outer * 0.62;
        for (int point = 0; point < 28; ++point) {
            const double angle = point * M_PI / 14 + ring * 0.2;
            const double reach = point % 2 ? inner : outer;
            cairo_line_to(cr, c + reach * std::cos(angle), c + reach * std::sin(angle));
        }
        cairo_close_path(cr);
        fillFlat(cr, rings[ring], ring == 0 ? 6 : 0);
    }
}

}  // namespace rooms
