// The husband's face of the chase, ladder and pipe stages, the wife's face,
// the move and column buttons, the mouse coin and the jump-scare.

#include "tools/assetgen/art/FrontEndDrawings.h"
#include "tools/assetgen/art/rooms/RoomKit.h"
#include "tools/assetgen/art/rooms/Rooms.h"
#include "tools/assetgen/kit/Text.h"

#include <cmath>
#include <numbers>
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

// The husband's head with his blue collar under it, in a 79 x 85 frame.
void husbandHead(cairo_t* cr, Mood mood, double w) {
    roundedRect(cr, {14, 68, 51, 22}, 10);
    fillShape(cr, palette::kHusbandShirt, w);
    const Face face = mood == Mood::Crash   ? Face::Pain
                      : mood == Mood::Shock ? Face::Scared
                      : mood == Mood::Down  ? Face::Calm
                                            : Face::Happy;
    ::drawFace(cr, Who::Husband, face, {39.5, 38}, 74);
    if (mood == Mood::Crash) {
        bump(cr, 58, 14, 8);
        dizzyStars(cr, 40, 10, 24);
    }
    if (mood == Mood::Shock) drop(cr, 68, 22, 6, palette::kButtonBlue);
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
    const double angles[] = {-std::numbers::pi / 2, 0, std::numbers::pi / 2};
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
        cairo_arc(cr, ear, 16, 9, 0, 2 * std::numbers::pi);
        fillShape(cr, kMouseFur, 2);
        cairo_arc(cr, ear, 16, 4.5, 0, 2 * std::numbers::pi);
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
    cairo_arc(cr, 37, 48, 2.5, 0, 2 * std::numbers::pi);
    setColour(cr, palette::kInk);
    cairo_fill(cr);
}

void drawMoney(Canvas& canvas, const ArtCall&) {
    const double r = canvas.width() / 2.0;
    coin(canvas.cr(), r, r, r - 2);
}

void drawCrazyWife(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* red = cairo_pattern_create_radial(320, 560, 60, 320, 560, 700);
    cairo_pattern_add_color_stop_rgb(red, 0, 0.85, 0.15, 0.15);
    cairo_pattern_add_color_stop_rgb(red, 1, 0.18, 0.02, 0.06);
    cairo_set_source(cr, red);
    cairo_paint(cr);
    cairo_pattern_destroy(red);
    burstLines(cr, 320, 560, 380, 700, 28, 0, 350, 10, hex(0x2a0810));
    // her face coming at the screen, shouting
    ::drawFace(cr, Who::Wife, Face::Shout, {320, 600}, 620);
    // brows drawn down hard and a vein: this is no welcome
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 320 + side * 30, 640);
        cairo_line_to(cr, 320 + side * 160, 585);
        setColour(cr, palette::kInk);
        cairo_set_line_width(cr, 30);
        cairo_stroke(cr);
    }
    // the cross vein at her temple: four corners bowed in towards its middle
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
            cairo_new_sub_path(cr);
            const double start = std::atan2(-sy, -sx) - 0.7;
            cairo_arc(cr, 450 + sx * 24, 500 + sy * 24, 18, start, start + 1.4);
        }
    setColour(cr, palette::kDanger);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
}

void drawWifeFace(Canvas& canvas, const ArtCall&) {
    // waiting at the foot of the wrong column, frowning
    ::drawFace(canvas.cr(), Who::Wife, Face::Angry, {48, 40}, 78);
}

void drawColumnSign(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    // the number of the column on a round sign at its top
    cairo_arc(cr, 35, 35, 31, 0, 2 * std::numbers::pi);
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
    // The shelf's wood over its empty item slot, which would otherwise frame
    // the middle button as if it were already chosen: the bar lies at (30, 10)
    // on the shelf's 640 x 154 picture.
    cairo_save(cr);
    cairo_rectangle(cr, 184, 0, 212, canvas.height());
    cairo_clip(cr);
    cairo_translate(cr, -30, -14);
    drawShelfWood(cr, 640, 154);
    cairo_restore(cr);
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
            const double angle = point * std::numbers::pi / 14 + ring * 0.2;
            const double reach = point % 2 ? inner : outer;
            cairo_line_to(cr, c + reach * std::cos(angle), c + reach * std::sin(angle));
        }
        cairo_close_path(cr);
        fillFlat(cr, rings[ring], ring == 0 ? 6 : 0);
    }
}

}  // namespace rooms
