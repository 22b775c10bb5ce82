// The how-to-play popup's figures: the player's pointing hand that taps and
// drags, and the wife who comes to see the flower on the shelf (and so does
// not see the coin dropping behind her).

#include "tools/assetgen/art/Characters.h"
#include "tools/assetgen/kit/Puppet.h"

namespace {

constexpr PoseRow kWifeRows[] = {
    // she notices the flower pot on the shelf above her
    {"1",
     Who::Wife,
     {.facing = Facing::Front,
      .face = Face::Surprised,
      .headTilt = -6,
      .nearArm = {-10, -70},
      .farArm = {-10, -70},
      .marks = Exclaim},
     {0.5, 0.985, 0.8}},
    // and loves it: hands up by her cheeks, beaming, hearts
    {"2",
     Who::Wife,
     {.facing = Facing::Front,
      .face = Face::Happy,
      .headTilt = 8,
      .nearArm = {30, 140},
      .farArm = {30, 140},
      .marks = Hearts},
     {0.5, 0.985, 0.8}},
};

// "howtowife N": the wife's picture N of the popup's second page.
void drawHowToWife(Canvas& canvas, const ArtCall& call) {
    drawPoseCall(canvas, call, kWifeRows);
}

// The player's hand pointing down: its fingertip is the picture's bottom
// middle, where the popup places it on what it taps or drags.
void drawPointingHand(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height(), weight = outlineFor(w) * 0.9;
    const double x = w / 2;
    // the sleeve and its cuff
    roundedRect(cr, {x - w * 0.27, -weight, w * 0.54, h * 0.22}, w * 0.04);
    fillShape(cr, palette::kHusbandShirt, weight);
    roundedRect(cr, {x - w * 0.3, h * 0.17, w * 0.6, h * 0.09}, w * 0.04);
    fillShape(cr, palette::kWhite, weight);
    // the pointing finger, then the fist over its root
    roundedRect(cr, {x - w * 0.1, h * 0.42, w * 0.2, h * 0.58 - weight / 2}, w * 0.1);
    fillShape(cr, palette::kSkin, weight);
    roundedRect(cr, {x - w * 0.06, h * 0.86, w * 0.12, h * 0.08}, w * 0.05);
    setColour(cr, lighter(palette::kSkinShade, 0.5));
    cairo_fill(cr);
    roundedRect(cr, {x - w * 0.3, h * 0.25, w * 0.6, h * 0.3}, w * 0.14);
    fillShape(cr, palette::kSkin, weight);
    // the curled fingers' knuckles along the fist's lower edge
    for (int finger = 0; finger < 3; ++finger) {
        const double fx = x + w * (0.02 + 0.085 * finger);
        cairo_move_to(cr, fx, h * 0.47);
        cairo_line_to(cr, fx, h * 0.53);
    }
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, weight * 0.7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // the thumb folded across the front
    cairo_move_to(cr, x - w * 0.28, h * 0.33);
    cairo_curve_to(cr, x - w * 0.32, h * 0.45, x - w * 0.2, h * 0.5, x - w * 0.05, h * 0.44);
    cairo_curve_to(cr, x - w * 0.0, h * 0.4, x - w * 0.1, h * 0.36, x - w * 0.18, h * 0.38);
    cairo_close_path(cr);
    fillShape(cr, palette::kSkin, weight * 0.8);
}

constexpr Art kArt[] = {
    {"howtowife", drawHowToWife},
    {"pointinghand", drawPointingHand},
};

}  // namespace

std::span<const Art> howToPlayArt() {
    return kArt;
}
