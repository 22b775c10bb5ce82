// The popups: settings, the in-stage menu, quit, the item cards, the ad
// notice, and the marks laid over their buttons (switches, covers).

#include "tools/assetgen/art/FrontEndDrawings.h"
#include "tools/assetgen/kit/Words.h"

#include <cmath>
#include <numbers>

namespace {

// Where the buttons lie on the 450 x 500 settings and menu cards (from the
// card's bottom left, inside their touch areas). Those on the right end at
// x 429, as far from the card's edge as those on the left start from it.
struct GameBox {
    double x, y, width, height;
};
constexpr GameBox kMusic{14, 278, 194, 110};
constexpr GameBox kEffects{226, 278, 203, 110};
constexpr GameBox kUpper{14, 150, 415, 110};
constexpr GameBox kStageList{14, 150, 278, 110};
constexpr GameBox kRestart{307, 150, 122, 110};
constexpr GameBox kLower{14, 22, 415, 110};
// The close button's centre on the cards, under its pressed picture.
constexpr double kCloseX = 403, kCloseY = 430, kCloseRadius = 29;

Box onCanvas(const Canvas& canvas, GameBox box) {
    return gameBox(canvas, box.x, box.y, box.width, box.height);
}

// A card's paper, its header and its close button.
void drawCard(Canvas& canvas, Lang lang, const std::string& title) {
    cairo_t* cr = canvas.cr();
    drawPanel(cr, {0, 0, double(canvas.width()), double(canvas.height())});
    drawPanelTitle(cr, lang, {70, 28, 280, 70}, title);
    drawCloseButton(cr, kCloseX, canvas.up(kCloseY), kCloseRadius);
}

// A sound switch's button: its icon, its name and its state.
void drawSoundSwitch(Canvas& canvas, Lang lang, bool music, bool on) {
    cairo_t* cr = canvas.cr();
    const Box box = onCanvas(canvas, music ? kMusic : kEffects);
    const Rgb colour = on ? palette::kButtonBlue : palette::kLocked;
    drawButton(cr, box, colour, Press::Released);
    const Box face = buttonFace(box, Press::Released);
    const double iconSize = face.height * 0.42, iconX = face.x + 14 + iconSize / 2, iconY = face.y + face.height * 0.32;
    drawIcon(cr, music ? Icon::Note : Icon::Speaker, iconX, iconY, iconSize, palette::kWhite);
    if (!on) {
        cairo_move_to(cr, iconX - iconSize * 0.6, iconY + iconSize * 0.6);
        cairo_line_to(cr, iconX + iconSize * 0.6, iconY - iconSize * 0.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeInked(cr, palette::kDanger, 9, 5);
    }
    TextStyle name;
    name.size = face.height * 0.3;
    name.smallest = face.height * 0.16;
    name.colour = palette::kWhite;
    name.outline = palette::kInk;
    name.wrap = false;
    const double nameX = iconX + iconSize / 2 + 8;
    drawText(cr, lang, words(music ? "switch.music" : "switch.effects", lang),
             {nameX, face.y + 6, face.x + face.width - nameX - 10, face.height * 0.5}, name);
    // the state on a pill along the bottom of the face
    const Box pill{face.x + face.width * 0.16, face.y + face.height * 0.56, face.width * 0.68, face.height * 0.38};
    roundedRect(cr, pill, pill.height / 2);
    fillFlat(cr, on ? palette::kGo : darker(palette::kLocked, 0.35), 2.5);
    cairo_arc(cr, on ? pill.x + pill.width - pill.height / 2 : pill.x + pill.height / 2, pill.y + pill.height / 2,
              pill.height / 2 - 3, 0, 2 * std::numbers::pi);
    fillShape(cr, palette::kWhite, 2);
    TextStyle state = name;
    state.size = pill.height * 0.8;
    state.smallest = pill.height * 0.4;
    const double knob = pill.height;
    drawText(cr, lang, words(on ? "switch.on" : "switch.off", lang),
             {on ? pill.x + 6 : pill.x + knob, pill.y, pill.width - knob - 6, pill.height}, state);
}

// A tall button: its icon above its label (the menu's narrow restart).
void drawStackedButton(cairo_t* cr, Lang lang, Box box, Rgb colour, Icon icon, const std::string& label) {
    drawButton(cr, box, colour, Press::Released);
    const Box face = buttonFace(box, Press::Released);
    drawIcon(cr, icon, face.x + face.width / 2, face.y + face.height * 0.32, face.height * 0.42, palette::kWhite);
    TextStyle style;
    style.size = face.height * 0.34;
    style.smallest = face.height * 0.14;
    style.colour = palette::kWhite;
    style.outline = palette::kInk;
    style.wrap = false;
    drawText(cr, lang, label, {face.x + 6, face.y + face.height * 0.56, face.width - 12, face.height * 0.42}, style);
}

// The OK button of the item cards and the quit button: x 107 to 287 and
// y 34 to 104 of the item cards, x 135 to 315 of the quit panel.
constexpr double kOkY = 34, kOkWidth = 180, kOkHeight = 70;

}  // namespace

// The settings card: the two sound switches, the store and social buttons,
// the close button.
void drawSettingsPanel(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    drawCard(canvas, call.lang, words("settings.title", call.lang));
    drawSoundSwitch(canvas, call.lang, true, true);
    drawSoundSwitch(canvas, call.lang, false, true);
    drawIconButton(cr, call.lang, onCanvas(canvas, kUpper), palette::kButton, Press::Released, Icon::Star,
                   words("link.review", call.lang));
    drawIconButton(cr, call.lang, onCanvas(canvas, kLower), palette::kGo, Press::Released, Icon::Heart,
                   words("link.social", call.lang));
}

// The in-stage menu card: the sound switches, the stage list, restart, how
// to play and the close button.
void drawMenuCard(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    drawCard(canvas, call.lang, words("menu.title", call.lang));
    drawSoundSwitch(canvas, call.lang, true, true);
    drawSoundSwitch(canvas, call.lang, false, true);
    drawIconButton(cr, call.lang, onCanvas(canvas, kStageList), palette::kButtonBlue, Press::Released, Icon::Grid,
                   words("menu.list", call.lang));
    drawStackedButton(cr, call.lang, onCanvas(canvas, kRestart), palette::kButton, Icon::Restart,
                      words("menu.restart", call.lang));
    drawIconButton(cr, call.lang, onCanvas(canvas, kLower), palette::kGo, Press::Released, Icon::Question,
                   words("menu.howto", call.lang));
}

// "switch music|effects on|off": a sound switch's state, laid over its
// button on the settings and menu cards.
void drawSwitch(Canvas& canvas, const ArtCall& call) {
    drawSoundSwitch(canvas, call.lang, call.arg(0) == "music", call.arg(1) == "on");
}

// The close button pressed.
void drawCloseCover(Canvas& canvas, const ArtCall&) {
    const double r = canvas.width() / 2.0;
    drawCloseMark(canvas.cr(), r, r, kCloseRadius, Press::Pressed);
}

// The close button of the how-to-play popup, locked until the first showing
// has ended: a grey disc with a padlock.
void drawCloseLock(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double r = canvas.width() / 2.0;
    cairo_arc(cr, r, r, r - 3, 0, 2 * std::numbers::pi);
    fillShape(cr, palette::kLocked, outlineFor(r * 2) * 0.8);
    drawPadlock(cr, r, r + 2, r * 0.95);
}

// The quit panel: the paper, the quit button (its word lies in the text
// picture above it) and the close button.
void drawQuitPanel(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    drawPanel(cr, {0, 0, double(canvas.width()), double(canvas.height())});
    drawButton(cr, gameBox(canvas, 135, kOkY, kOkWidth, kOkHeight), palette::kDanger, Press::Released);
    drawCloseButton(cr, 403, canvas.up(269), kCloseRadius);
}

// The quit panel's words: the question, and "quit" on its button.
void drawQuitText(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    drawIcon(cr, Icon::Door, 72, canvas.up(170), 80, palette::kWood);
    TextStyle question = bodyText(46);
    question.wrap = false;
    drawText(cr, call.lang, words("quit.question", call.lang), {118, canvas.up(230), 320, 110}, question);
    const Box face = buttonFace(gameBox(canvas, 135, kOkY, kOkWidth, kOkHeight), Press::Released);
    TextStyle label;
    label.size = face.height * 0.55;
    label.smallest = face.height * 0.3;
    label.colour = palette::kWhite;
    label.outline = palette::kInk;
    label.wrap = false;
    drawText(cr, call.lang, words("quit.button", call.lang),
             {face.x + 10, face.y + 6, face.width - 20, face.height - 12}, label);
}

// "itemcard got|full": the card of a picked-up item (its picture is laid on
// the glow in the middle) or of an item that cannot be carried, with OK.
void drawItemCard(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const bool got = call.arg(0) == "got";
    drawPanel(cr, {0, 0, w, h});
    drawPanelTitle(cr, call.lang, {24, 8, w - 48, 50}, words(got ? "item.got" : "item.full", call.lang));
    if (got) {
        // the item's picture is centred at (200, 262) of the card
        const double cx = 200, cy = canvas.up(262);
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 20, cx, cy, 112);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.93, 0.6, 1);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.93, 0.6, 0);
        cairo_set_source(cr, glow);
        cairo_arc(cr, cx, cy, 112, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    } else {
        drawText(cr, call.lang, words("item.fulltext", call.lang), {30, 72, w - 60, 70}, bodyText(30));
    }
    const Box ok = gameBox(canvas, 107, kOkY, kOkWidth, kOkHeight);
    drawLabelledButton(cr, call.lang, ok, palette::kGo, Press::Released, words("item.ok", call.lang));
}

// The notice shown while an advertisement is on its way.
void drawAdNotice(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    setColour(cr, palette::kNight, 0.72);
    cairo_paint(cr);
    const Box panel{70, h / 2 - 170, w - 140, 340};
    drawPanel(cr, panel);
    // a little screen with a play sign
    const Box screen{w / 2 - 70, panel.y + 36, 140, 96};
    roundedRect(cr, screen, 14);
    fillShape(cr, palette::kButtonBlue, 3);
    drawIcon(cr, Icon::Play, w / 2, screen.y + screen.height / 2, 50, palette::kWhite);
    drawText(cr, call.lang, words("ads.notice", call.lang), {panel.x + 30, panel.y + 150, panel.width - 60, 160},
             bodyText(38));
}
