// The buttons of the screens and the HUD, their pressed states, the grid's
// stage buttons and the numbers the game lays side by side.

#include "tools/assetgen/art/FrontEndDrawings.h"
#include "tools/assetgen/kit/ArtError.h"
#include "tools/assetgen/kit/Words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

Rgb colourNamed(const std::string& name) {
    if (name == "orange") return palette::kButton;
    if (name == "blue") return palette::kButtonBlue;
    if (name == "green") return palette::kGo;
    if (name == "red") return palette::kDanger;
    throw ArtError("no button colour is called '" + name + "'");
}

Press pressOf(const ArtCall& call) {
    return call.has("pressed") ? Press::Pressed : Press::Released;
}

Box wholeOf(const Canvas& canvas) {
    return {0, 0, double(canvas.width()), double(canvas.height())};
}

TextStyle numberStyle(double size) {
    TextStyle style;
    style.size = size;
    style.smallest = size * 0.5;
    style.colour = palette::kWhite;
    style.outline = palette::kInk;
    style.wrap = false;
    return style;
}

// The three bars of a menu.
void drawMenuBars(cairo_t* cr, double cx, double cy, double width) {
    for (int bar = -1; bar <= 1; ++bar) {
        roundedRect(cr, {cx - width / 2, cy + bar * width * 0.32 - width * 0.1, width, width * 0.2}, width * 0.1);
        fillFlat(cr, palette::kWhite, std::max(1.5, width * 0.07));
    }
}

}  // namespace

// "button KEY COLOUR [pressed]": a button with the words under KEY on it.
void drawLabelButton(Canvas& canvas, const ArtCall& call) {
    drawLabelledButton(canvas.cr(), call.lang, wholeOf(canvas), colourNamed(call.arg(1)), pressOf(call),
                       words(call.arg(0), call.lang));
}

// "shade [X Y W H]": the pressed film over a button with text of its own (the
// button keeps its label, darker and sunk), over the whole picture or over
// the box given as the game gives it.
void drawPressShade(Canvas& canvas, const ArtCall& call) {
    Box box = wholeOf(canvas);
    if (!call.args.empty()) box = gameBox(canvas, call.number(0), call.number(1), call.number(2), call.number(3));
    drawShade(canvas.cr(), box);
}

// "stagebutton N [locked]": an open stage's button with its number, or a
// locked one: grey-blue, a padlock, its number small in the corner.
void drawStageButton(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const std::string number = std::to_string(call.number(0));
    const Box box{8, 8, canvas.width() - 16.0, canvas.height() - 16.0};
    if (call.has("locked")) {
        drawButton(cr, box, palette::kLocked, Press::Released);
        const Box face = buttonFace(box, Press::Released);
        // the number as the open buttons write it, only smaller, over the
        // padlock: which stage waits here reads at a glance
        drawText(cr, Lang::En, number, {face.x + 4, face.y + 2, face.width - 8, face.height * 0.52},
                 numberStyle(face.height * 0.46));
        drawPadlock(cr, face.x + face.width / 2, face.y + face.height * 0.75, face.height * 0.36);
        return;
    }
    drawButton(cr, box, palette::kButton, Press::Released);
    const Box face = buttonFace(box, Press::Released);
    drawText(cr, Lang::En, number, {face.x + 4, face.y + 4, face.width - 8, face.height - 8},
             numberStyle(face.height * 0.72));
}

// The glow behind the chosen stage's button.
void drawStageHighlight(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    for (int ring = 0; ring < 3; ++ring) {
        roundedRect(cr, {ring * 2.0, ring * 2.0, w - ring * 4.0, h - ring * 4.0}, w * 0.3);
        setColour(cr, palette::kGold, 0.3 + ring * 0.2);
        cairo_fill(cr);
    }
    roundedRect(cr, {6, 6, w - 12, h - 12}, w * 0.26);
    fillShape(cr, lighter(palette::kGold, 0.2), outlineFor(w) * 0.8);
    // sparkles at two corners, where the button does not cover the glow
    for (const auto& [x, y] : std::array<std::pair<double, double>, 2>{{{9, 9}, {w - 9, h - 9}}}) {
        cairo_move_to(cr, x, y - 8);
        cairo_line_to(cr, x + 2.5, y - 2.5);
        cairo_line_to(cr, x + 8, y);
        cairo_line_to(cr, x + 2.5, y + 2.5);
        cairo_line_to(cr, x, y + 8);
        cairo_line_to(cr, x - 2.5, y + 2.5);
        cairo_line_to(cr, x - 8, y);
        cairo_line_to(cr, x - 2.5, y - 2.5);
        cairo_close_path(cr);
        fillFlat(cr, palette::kWhite, 1.5);
    }
}

// "hudnumber N": the stage's number at the top left of a stage, as wide as
// the list gives (the title is laid right after it).
void drawHudNumber(Canvas& canvas, const ArtCall& call) {
    TextStyle style = numberStyle(canvas.height() * 0.95);
    style.outlineWidth = 2;  // thin: the narrowest numbers are only 17 pixels wide
    // Against the right edge, where the title's words follow.
    style.align = TextStyle::Align::Right;
    drawText(canvas.cr(), Lang::En, std::to_string(call.number(0)), wholeOf(canvas), style);
}

// The words after the stage's number at the top left of a stage.
void drawHudStageWord(Canvas& canvas, const ArtCall& call) {
    TextStyle style = numberStyle(canvas.height() * 0.7);
    style.align = TextStyle::Align::Left;
    // English leaves a space after the number; Korean and Japanese write the
    // counter word right against it: the box starts left of the picture by
    // what the letters' side bearing leaves clear of their outline.
    const double gap = call.lang == Lang::En ? 4 : -1.5;
    drawText(canvas.cr(), call.lang, words("hud.stage", call.lang),
             {gap, 0, canvas.width() - gap, double(canvas.height())}, style);
}

// "segment D": one digit of the ladder's countdown as a clock's lit segments.
void drawSegmentDigit(Canvas& canvas, const ArtCall& call) {
    // segments a to g: top, top right, bottom right, bottom, bottom left, top left, middle
    static constexpr std::array<unsigned, 10> kLit{0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    const int digit = call.number(0);
    if (digit < 0 || digit > 9) throw ArtError("a clock digit is 0 to 9, not " + call.arg(0));
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height(), t = w * 0.16;
    const double left = w * 0.16, right = w * 0.84, top = h * 0.08, middle = h * 0.5, bottom = h * 0.92;
    struct Segment {
        double x1, y1, x2, y2;
    };
    const std::array<Segment, 7> segments{{
        {left, top, right, top},
        {right, top, right, middle},
        {right, middle, right, bottom},
        {left, bottom, right, bottom},
        {left, middle, left, bottom},
        {left, top, left, middle},
        {left, middle, right, middle},
    }};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        const double inset = t * 0.75;
        const bool across = s.y1 == s.y2;
        cairo_move_to(cr, s.x1 + (across ? inset : 0), s.y1 + (across ? 0 : inset));
        cairo_line_to(cr, s.x2 - (across ? inset : 0), s.y2 - (across ? 0 : inset));
        const bool lit = (kLit[digit] >> i) & 1;
        cairo_set_line_width(cr, t);
        setColour(cr, lit ? hex(0xff5a4a) : hex(0xff5a4a), lit ? 1.0 : 0.12);
        cairo_stroke(cr);
    }
}

// The countdown's plate: a stopwatch on the left, a dark window for its two
// digits on the right.
void drawTimerPlate(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    roundedRect(cr, {1.5, 1.5, w - 3, h - 3}, h * 0.3);
    fillShape(cr, palette::kDanger, outlineFor(h));
    // the digits' window: screen x 296 to 390 of the plate at 251
    roundedRect(cr, {44, 5, w - 50, h - 10}, h * 0.18);
    fillFlat(cr, palette::kNight, outlineFor(h) * 0.7);
    const double cx = 23, cy = h * 0.55, r = h * 0.28;
    cairo_rectangle(cr, cx - 3, cy - r - 7, 6, 6);
    fillFlat(cr, palette::kMetal, 1.5);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    fillShape(cr, palette::kWhite, 2);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.7);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.5, cy + r * 0.2);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// "hudmenu [pressed] [fallen]": the menu button of every stage (three bars and
// its word), pressed, or fallen into stage 9's room (the bars alone, since one
// picture serves every language there).
void drawMenuButton(cairo_t* cr, Lang lang, Box box, Press press) {
    drawButton(cr, box, palette::kButtonBlue, press);
    const Box face = buttonFace(box, press);
    // small bars over the word, so the word has the whole width
    drawMenuBars(cr, face.x + face.width / 2, face.y + face.height * 0.24, face.height * 0.3);
    TextStyle style = numberStyle(face.height * 0.52);
    style.smallest = face.height * 0.26;
    drawText(cr, lang, words("hud.menu", lang),
             {face.x + 4, face.y + face.height * 0.4, face.width - 8, face.height * 0.6}, style);
}

void drawHudMenuButton(Canvas& canvas, const ArtCall& call) {
    drawMenuButton(canvas.cr(), call.lang, {2, 2, canvas.width() - 4.0, canvas.height() - 4.0}, pressOf(call));
}

// The bare wall where stage 9's menu button has fallen from: the same wall as
// the background picture behind it, with the button's dusty outline.
void drawMenuPatch(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    // the patch lies at (530, 966) on the 1136-high wall
    drawWall(cr, {0, 0, w, h}, 530, 1136 - 966 - h);
    roundedRect(cr, {5, 5, w - 10, h - 10}, h * 0.28);
    setColour(cr, palette::kWallShade);
    cairo_fill_preserve(cr);
    const double dashes[] = {6, 5};
    cairo_set_dash(cr, dashes, 2, 0);
    setColour(cr, darker(palette::kWallShade, 0.25));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The inventory along the bottom of a stage: a wooden shelf with the slot in
// its middle (screen x 220 to 420) where the carried item rests.
void drawShelfWood(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, -4, 10, w + 8, h);
    fillShape(cr, palette::kWood, outlineFor(h) * 0.8);
    setColour(cr, palette::kWoodDark, 0.5);
    for (double y : {52.0, 98.0}) {
        cairo_rectangle(cr, 0, y, w, 2);
        cairo_fill(cr);
    }
    for (double x : {90.0, 560.0}) {
        cairo_arc(cr, x, 78, 6, 0, 2 * std::numbers::pi);
        fillFlat(cr, palette::kMetal, 2);
    }
}

void drawInventoryBar(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    drawShelfWood(cr, w, h);
    const Box slot{222, 8, 196, h - 16};
    dropShadow(cr, slot, 18, 3);
    roundedRect(cr, slot, 18);
    fillFlat(cr, palette::kPaper, outlineFor(h) * 0.8);
    roundedRect(cr, {slot.x + 8, slot.y + 8, slot.width - 16, slot.height - 16}, 12);
    const double dashes[] = {8, 6};
    cairo_set_dash(cr, dashes, 2, 0);
    setColour(cr, palette::kWallShade);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The fruit the felled tree of stage 13 leaves on the floor.
void drawFruit(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height(), weight = outlineFor(w);
    cairo_save(cr);
    cairo_translate(cr, w * 0.5, h * 0.58);
    cairo_scale(cr, 1.08, 1);
    cairo_arc(cr, 0, 0, w * 0.34, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
    fillShape(cr, hex(0xf08a2c), weight);
    cairo_move_to(cr, w * 0.5, h * 0.26);
    cairo_curve_to(cr, w * 0.5, h * 0.16, w * 0.54, h * 0.1, w * 0.58, h * 0.06);
    setColour(cr, palette::kWoodDark);
    cairo_set_line_width(cr, weight * 1.4);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.53, h * 0.2);
    cairo_curve_to(cr, w * 0.62, h * 0.04, w * 0.82, h * 0.06, w * 0.86, h * 0.14);
    cairo_curve_to(cr, w * 0.78, h * 0.26, w * 0.6, h * 0.26, w * 0.53, h * 0.2);
    fillShape(cr, palette::kLeaf, weight * 0.8);
    cairo_arc(cr, w * 0.36, h * 0.46, w * 0.07, 0, 2 * std::numbers::pi);
    setColour(cr, palette::kWhite, 0.55);
    cairo_fill(cr);
}
