// Stage 12: the hive and its bee, the cloaked witch, her mantle, the magic
// hand of her wand, the puff that makes the mantle a bee suit.

#include "tools/assetgen/art/items/Items.h"
#include "tools/assetgen/art/rooms/RoomKit.h"
#include "tools/assetgen/art/rooms/Rooms.h"
#include "tools/assetgen/kit/Text.h"

#include <cmath>
#include <numbers>

namespace rooms {

namespace {

constexpr Rgb kHive = hex(0xd9a040);
constexpr Rgb kWitchSkin = hex(0xb8d8a0);
constexpr Rgb kGlove = hex(0xf8f6ff);

void cloak(cairo_t* cr, double w, double lean) {
    cairo_save(cr);
    cairo_translate(cr, 105, 380);
    cairo_rotate(cr, lean);
    cairo_move_to(cr, -80, 0);
    cairo_curve_to(cr, -70, -120, -60, -220, -50, -270);
    cairo_curve_to(cr, -60, -350, 60, -350, 50, -270);
    cairo_curve_to(cr, 60, -220, 70, -120, 80, 0);
    cairo_close_path(cr);
    fillShape(cr, kMantleHeap, w);
    // the hood's dark opening and the eyes in it
    ellipsePath(cr, 0, -282, 34, 40);
    setColour(cr, palette::kNight);
    cairo_fill(cr);
    for (double fold : {-40.0, 0.0, 40.0}) {
        cairo_move_to(cr, fold * 0.6, -200);
        cairo_curve_to(cr, fold, -140, fold * 0.8, -60, fold * 1.2, -4);
        setColour(cr, darker(kMantleHeap, 0.3));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 0, -236, 8, 0, 2 * std::numbers::pi);
    fillShape(cr, palette::kGold, w * 0.6);
    cairo_restore(cr);
}

// Works in canvas coordinates, outside the cloak's rotation, so the caller has to pass the shift
// that a lean causes. At lean -0.06 the hood's centre moves about 17 to the left, which is why
// step 2 passes a negative dx. The base point (105, 98) is the hood's centre when upright, 380 -
// 282.
void hoodEyes(cairo_t* cr, double dx, double dy, bool wide) {
    for (double side : {-1.0, 1.0}) {
        ellipsePath(cr, 105 + dx + side * 13, 98 + dy, wide ? 8 : 7, wide ? 8 : 3.5);
        setColour(cr, palette::kGold);
        cairo_fill(cr);
    }
}

}  // namespace

void drawHive(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double w = outlineFor(150);
    line(cr, 0, 10, 150, 6, 12, palette::kInk);
    line(cr, 0, 10, 150, 6, 12 - 2 * w, palette::kWood);
    line(cr, 75, 8, 75, 26, 4, palette::kInk);
    const double rings[][2] = {{28, 30}, {44, 52}, {56, 76}, {58, 100}, {48, 122}, {30, 140}};
    for (int ring = 5; ring >= 0; --ring) {
        ellipsePath(cr, 75, rings[ring][1], rings[ring][0], 14);
        fillShape(cr, ring % 2 ? kHive : lighter(kHive, 0.1), w);
    }
    ellipsePath(cr, 75, 104, 12, 9);
    fillFlat(cr, palette::kNight, w * 0.6);
    // the one bee out of the hive, big enough to be seen as a bee
    ::drawBee(cr, true, false, Facing::Right, {122, 134, 40});
}

void drawBee(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const bool sideways = call.has("side");
    if (sideways) {
        ::drawBee(cr, true, true, Facing::Right, {25, 21, 40});
        return;
    }
    // coming down at him: nose first, the sting up behind
    cairo_translate(cr, 25, 20);
    cairo_rotate(cr, std::numbers::pi / 2);
    ::drawBee(cr, false, true, Facing::Right, {0, 0, 40});
}

void drawMantle(Canvas& canvas, const ArtCall&) {
    items::mantle(canvas.cr(), {0, 0, 110, 156});
}

void drawBeeSuit(Canvas& canvas, const ArtCall&) {
    items::beeSuit(canvas.cr(), {0, 0, 140, 141});
}

void drawCloakedFigure(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = outlineFor(210);
    const int step = call.number(0);
    if (step == 1) {
        // standing still in the hooded mantle, watching
        cloak(cr, w, 0);
        hoodEyes(cr, 0, 0, false);
        return;
    }
    if (step == 2) {
        // a hiccup of surprise at the gift, a heart of temptation
        cloak(cr, w, -0.06);
        hoodEyes(cr, -12, -6, true);
        TextStyle mark;
        mark.size = 56;
        mark.colour = palette::kDanger;
        mark.outline = palette::kWhite;
        mark.wrap = false;
        drawText(cr, Lang::En, "!", {130, 0, 60, 70}, mark);
        return;
    }
    // the mantle flung off (it lands beside her): a witch, furious
    cairo_move_to(cr, 50, 376);
    cairo_line_to(cr, 70, 180);
    cairo_line_to(cr, 130, 180);
    cairo_line_to(cr, 150, 376);
    cairo_close_path(cr);
    fillShape(cr, palette::kNight, w);
    for (double side : {-1.0, 1.0})
        line(cr, 100 + side * 26, 196, 100 + side * 74, 120, 12, palette::kNight);
    cairo_arc(cr, 100, 140, 44, 0, 2 * std::numbers::pi);
    fillShape(cr, kWitchSkin, w);
    cairo_move_to(cr, 40, 118);
    cairo_line_to(cr, 100, 20);
    cairo_line_to(cr, 160, 118);
    cairo_close_path(cr);
    fillShape(cr, palette::kNight, w);
    for (double side : {-1.0, 1.0}) {
        line(cr, 100 + side * 6, 132, 100 + side * 28, 122, 5);
        cairo_arc(cr, 100 + side * 17, 142, 5, 0, 2 * std::numbers::pi);
        setColour(cr, palette::kDanger);
        cairo_fill(cr);
    }
    cairo_arc(cr, 100, 176, 14, 1.1 * std::numbers::pi, 1.9 * std::numbers::pi);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // steam of anger
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 100 + side * 50, 70);
        cairo_curve_to(cr, 100 + side * 70, 60, 100 + side * 56, 40, 100 + side * 76, 28);
        setColour(cr, palette::kWhite);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
}

void drawMagicHand(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double w = outlineFor(160);
    const int frame = call.number(0);
    // 1 and 2 point the wand up at the hive, 3 and 4 across at the mantle
    const bool across = frame >= 3;
    // Frames 1 to 4 come out at -0.2, 0.05, 0.9 and 1.15 radians once the flick's 0.25 is added.
    // Positive angles turn clockwise, so the second pair leans to the right.
    const double angle = across ? 0.9 : -0.2;
    const bool flick = frame == 2 || frame == 4;
    cairo_save(cr);
    // the lower pair rises from behind the item bar: only its top shows
    cairo_translate(cr, across ? 60 : 80, across ? 62 : 96);
    if (across) cairo_scale(cr, 0.7, 0.7);
    cairo_rotate(cr, angle + (flick ? 0.25 : 0));
    // The wand goes first, so the glove and fingers painted over it appear to grip it.
    items::wand(cr, {-20, -96, 80, 80});
    roundedRect(cr, {-26, -20, 52, 54}, 20);
    fillShape(cr, kGlove, w);
    for (int finger = 0; finger < 3; ++finger) {
        roundedRect(cr, {-22 + finger * 15.0, -32, 13, 24}, 6);
        fillShape(cr, kGlove, w * 0.8);
    }
    roundedRect(cr, {-30, 30, 60, 16}, 6);
    fillShape(cr, lighter(palette::kButtonBlue, 0.3), w);
    cairo_restore(cr);
    // The glints are placed after the restore, in canvas coordinates, so they do not swing with
    // the hand. A flick only doubles their number, from 3 to 6.
    for (int glint = 0; glint < (flick ? 6 : 3); ++glint) {
        const double gx = across ? 96 + glint * 11 : 50 + glint * 14;
        const double gy = across ? 44 - glint * 7 : 24 - glint * 3;
        sparkle(cr, gx, gy, 8 + (glint % 2) * 4, palette::kGold);
    }
}

void drawPoof(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    // Used directly as an index into the two tables of six entries, so it has to be 0 to 5. Frame
    // 0 shows nothing, as its radius, alpha and glint count are all zero.
    const int frame = call.number(0);
    // the puff grows, bursts into glitter, and the suit shows through
    const double radius[] = {0, 30, 46, 58, 52, 30};
    const double alpha[] = {0, 1, 1, 1, 0.75, 0.45};
    // Painted before the puff, so that it shows through as the puff's alpha falls to 0.75 and then
    // 0.45.
    if (frame >= 4) items::beeSuit(cr, {20, 30, 100, 100});
    // Both puffs are drawn opaque into a group and faded as one. Fading each alone at 0.75 would
    // leave their overlap at about 0.94, a visible patch in the middle.
    cairo_push_group(cr);
    puff(cr, 70, 90, radius[frame], 8, hex(0xf0e6ff), 3);
    if (frame >= 2) puff(cr, 70, 90, radius[frame] * 0.55, 6, hex(0xffffff), 2);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha[frame]);
    for (int glint = 0; glint < frame * 2; ++glint) {
        // 2.4 radians is about 137 degrees, so successive glints scatter round the puff instead of
        // lining up. Frame 5 has ten of them on an oval of 70 by 80.
        const double angle = glint * 2.4;
        sparkle(cr, 70 + std::cos(angle) * (30 + frame * 8), 90 + std::sin(angle) * (30 + frame * 10), 8,
                palette::kGold);
    }
}

}  // namespace rooms
