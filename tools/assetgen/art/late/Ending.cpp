// Stage 25, the last room and the ending: the stage's curtain, the wife
// watching her coins go with her anger growing mark by mark, the husband
// picking them up, the scream, and the line the story ends on.

#include "tools/assetgen/art/late/LateArt.h"
#include "tools/assetgen/art/late/Shapes.h"
#include "tools/assetgen/kit/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace late {

namespace {

constexpr Words kWords[] = {
    {"ending.line", "He never hid a coin again... probably.", "그 뒤로 그는 비상금을 숨기지 않았다… 아마도.",
     "それ以来、彼はへそくりをやめた…たぶん。"},
};

// The finale's backdrop: heavy red curtains drawn back on either side of a
// night window, a gold-fringed valance across the top.
void drawCurtain(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const double w = outlineFor(W);
    const Rgb red = hex(0xb8394a);
    roundedRect(cr, {W * 0.2, H * 0.12, W * 0.6, H * 0.7}, 8);
    fillShape(cr, hex(0x2c3560), w);
    cairo_arc(cr, W * 0.62, H * 0.3, 30, 0, 2 * std::numbers::pi);
    fillFlat(cr, hex(0xfff0b0), w * 0.5);
    for (int i = 0; i < 6; ++i)
        drawSparkle(cr, W * (0.28 + i * 0.085), H * (0.22 + ((i * 7) % 5) * 0.09), 10, palette::kWhite);
    strokeLine(cr, {W * 0.5, H * 0.12}, {W * 0.5, H * 0.82}, 8, palette::kWoodDark);
    strokeLine(cr, {W * 0.2, H * 0.47}, {W * 0.8, H * 0.47}, 8, palette::kWoodDark);
    for (int side = -1; side <= 1; side += 2) {
        const double edge = side < 0 ? 0 : W;
        const double inner = W / 2 + side * W * 0.28;
        cairo_move_to(cr, edge, 0);
        cairo_line_to(cr, W / 2 + side * W * 0.2, 0);
        cairo_curve_to(cr, inner, H * 0.4, inner + side * 40, H * 0.55, W / 2 + side * W * 0.38, H * 0.6);
        cairo_curve_to(cr, W / 2 + side * W * 0.34, H * 0.8, W / 2 + side * W * 0.3, H * 0.95, W / 2 + side * W * 0.32,
                       H);
        cairo_line_to(cr, edge, H);
        cairo_close_path(cr);
        fillShape(cr, red, w);
        for (int fold = 1; fold <= 3; ++fold) {
            const double x = edge - side * fold * W * 0.06;
            strokeLine(cr, {x, H * 0.05}, {x - side * 10, H * 0.98}, 3, darker(red, 0.25));
        }
        roundedRect(cr, {W / 2 + side * W * 0.37 - 22, H * 0.56, 44, 20}, 8);
        fillShape(cr, palette::kGold, w);
    }
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, W, 0);
    cairo_line_to(cr, W, H * 0.09);
    for (int i = 8; i >= 0; --i)
        cairo_curve_to(cr, W * (i + 0.75) / 9.0, H * 0.15, W * (i + 0.25) / 9.0, H * 0.15, W * i / 9.0, H * 0.09);
    cairo_close_path(cr);
    fillShape(cr, darker(red, 0.1), w);
    strokeLine(cr, {0, H * 0.1}, {W, H * 0.1}, 5, palette::kGold);
}

// "anger N": the wife's anger after N coins, growing from one small red vein
// to a raging mark with steam and a flame.
void drawAnger(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const int level = std::clamp(call.number(0), 1, 7);
    const double size = W * (0.35 + level * 0.06);
    // a pale burst behind it, so the mark stands out on the red curtain
    cairo_new_path(cr);
    for (int i = 0; i < 24; ++i) {
        const double a = i * std::numbers::pi / 12, r = (i % 2 ? 0.36 : 0.48) * W * (0.7 + level * 0.045);
        cairo_line_to(cr, W / 2 + r * std::cos(a), H / 2 + r * std::sin(a));
    }
    cairo_close_path(cr);
    fillFlat(cr, hex(0xfff3c8), 2.5);
    if (level == 7) {
        cairo_move_to(cr, W * 0.5, H * 0.04);
        cairo_curve_to(cr, W * 0.85, H * 0.35, W * 0.8, H * 0.7, W * 0.5, H * 0.72);
        cairo_curve_to(cr, W * 0.2, H * 0.7, W * 0.15, H * 0.35, W * 0.5, H * 0.04);
        cairo_close_path(cr);
        fillShape(cr, hex(0xff8a30), 3);
    }
    if (level >= 6) {
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, W * (0.2 + i * 0.3), H * 0.3);
            cairo_curve_to(cr, W * (0.1 + i * 0.3), H * 0.2, W * (0.35 + i * 0.3), H * 0.12, W * (0.2 + i * 0.3),
                           H * 0.02);
            setColour(cr, palette::kWhite, 0.85);
            cairo_set_line_width(cr, 8);
            cairo_stroke(cr);
        }
    }
    drawAngerMark(cr, W * 0.5, H * 0.5, size);
    if (level >= 3) drawAngerMark(cr, W * 0.2, H * 0.2, size * 0.4);
    if (level >= 5) drawAngerMark(cr, W * 0.82, H * 0.78, size * 0.35);
}

// The ending's line in white on the dark, left to right as it is typed out.
void drawEndingLine(Canvas& canvas, const ArtCall& call) {
    TextStyle style;
    style.size = canvas.height() * 0.62;
    style.smallest = canvas.height() * 0.3;
    style.colour = palette::kWhite;
    style.wrap = false;
    style.align = TextStyle::Align::Left;
    drawText(canvas.cr(), call.lang, words("ending.line", call.lang), whole(canvas), style);
}

constexpr Art kArt[] = {
    {"curtain", drawCurtain},
    {"anger", drawAnger},
    {"endingline", drawEndingLine},
};

}  // namespace

std::span<const Art> endingArt() {
    return kArt;
}

std::span<const Words> endingWords() {
    return kWords;
}

}  // namespace late
