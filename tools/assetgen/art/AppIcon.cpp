#include "tools/assetgen/art/AppIcon.h"

#include "tools/assetgen/kit/Canvas.h"
#include "tools/assetgen/kit/Paths.h"
#include "tools/assetgen/kit/Puppet.h"
#include "tools/assetgen/kit/Style.h"

#include <algorithm>
#include <cairo-svg.h>
#include <cmath>

namespace {

// The drawing is laid out on a tile 100 units square.
constexpr double kUnits = 100;
// A tile leaves this much clear around it, as icons in the menus do.
constexpr double kMargin = 4;
// A maskable icon keeps what matters inside the middle circle of four fifths
// of its side; the drawing is shrunk to fit in it.
constexpr double kMaskableFit = 0.8;

// The outline every shape of the icon has, in units, for an icon of `side`
// pixels: about a pixel and a half at menu sizes, never thinner than one.
double outlineAt(double side) {
    return std::max(side * 0.03, 1.0) * kUnits / side;
}

void tilePath(cairo_t* cr, IconFrame frame) {
    if (frame == IconFrame::Tile)
        roundedRect(cr, {kMargin, kMargin, kUnits - 2 * kMargin, kUnits - 2 * kMargin}, 20);
    else
        cairo_rectangle(cr, 0, 0, kUnits, kUnits);
}

// The coin, big and bright, with the fingers of his hand closed round its
// lower edge and the thumb over its front.
void drawCoinInHand(cairo_t* cr, Point2 coin, double radius, double weight) {
    // the hand, coming up from the bottom right
    cairo_move_to(cr, coin.x + radius * 1.5, kUnits);
    cairo_curve_to(cr, coin.x + radius * 1.3, coin.y + radius * 1.1, coin.x + radius * 0.9, coin.y + radius * 0.5,
                   coin.x + radius * 0.2, coin.y + radius * 0.7);
    cairo_curve_to(cr, coin.x - radius * 0.6, coin.y + radius * 0.9, coin.x - radius * 0.4, kUnits - 4,
                   coin.x - radius * 0.2, kUnits);
    cairo_close_path(cr);
    fillShape(cr, palette::kSkin, weight);

    cairo_arc(cr, coin.x, coin.y, radius, 0, 2 * M_PI);
    fillShape(cr, palette::kGold, weight);
    cairo_arc(cr, coin.x, coin.y, radius * 0.68, 0, 2 * M_PI);
    setColour(cr, palette::kGoldDark);
    cairo_set_line_width(cr, radius * 0.1);
    cairo_stroke(cr);
    // a glint on its upper left
    ellipsePath(cr, coin.x - radius * 0.36, coin.y - radius * 0.38, radius * 0.2, radius * 0.12, -0.7);
    setColour(cr, palette::kWhite, 0.85);
    cairo_fill(cr);

    // the fingers over the coin's lower edge
    for (int finger = 0; finger < 3; ++finger) {
        const double x = coin.x - radius * 0.45 + finger * radius * 0.42;
        ellipsePath(cr, x, coin.y + radius * 0.86, radius * 0.24, radius * 0.3);
        fillFlat(cr, palette::kSkin, weight * 0.8);
    }
    // the thumb along its right side
    ellipsePath(cr, coin.x + radius * 0.92, coin.y + radius * 0.2, radius * 0.24, radius * 0.42, 0.3);
    fillFlat(cr, palette::kSkin, weight * 0.8);
}

}  // namespace

void drawAppIcon(cairo_t* cr, double side, IconFrame frame) {
    cairo_save(cr);
    cairo_scale(cr, side / kUnits, side / kUnits);
    const double weight = outlineAt(side);
    tilePath(cr, frame);
    fillShape(cr, palette::kButtonBlue, 0);
    // The hand comes in over the tile's edge: what lies beyond it is cut.
    cairo_save(cr);
    tilePath(cr, frame);
    cairo_clip(cr);
    if (frame == IconFrame::Maskable) {
        cairo_translate(cr, kUnits / 2, kUnits / 2);
        cairo_scale(cr, kMaskableFit, kMaskableFit);
        cairo_translate(cr, -kUnits / 2, -kUnits / 2);
    }
    // He looks past the coin he has got hold of, up and to the left; the coin
    // sits low and to the right, in front of his chin.
    drawFace(cr, Who::Husband, Face::Sly, {40, 40}, 58);
    drawCoinInHand(cr, {66, 68}, 19, weight);
    cairo_restore(cr);
    // A tile is closed by the outline of every shape of the pack.
    if (frame == IconFrame::Tile) {
        tilePath(cr, frame);
        setColour(cr, palette::kInk);
        cairo_set_line_width(cr, weight);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

Image paintAppIcon(int side, IconFrame frame) {
    Canvas canvas(side, side);
    drawAppIcon(canvas.cr(), side, frame);
    return canvas.image();
}

bool writeAppIconSvg(const std::filesystem::path& path, double side) {
    cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), side, side);
    // Sized in pixels, as icon themes read it (Cairo's own default is points).
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    drawAppIcon(cr, side, IconFrame::Tile);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}
