// Stage 18: the clippers, the mound, the haircut and the husband's new
// hairdos, the ball that rolls to the coin and the charge that misses it.

#include "tools/assetgen/art/late/Items.h"
#include "tools/assetgen/art/late/LateArt.h"
#include "tools/assetgen/art/late/Shapes.h"

#include <cmath>
#include <numbers>

namespace late {

namespace {

// "mound whole|smashed": a mound of earth with a tuft of grass, or its
// broken chunks flying apart.
void drawMound(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const double w = outlineFor(W);
    const Rgb earth = hex(0x9a6a40);
    if (call.arg(0) == "whole") {
        cairo_move_to(cr, 4, H - 4);
        cairo_curve_to(cr, W * 0.15, H * 0.1, W * 0.85, H * 0.1, W - 4, H - 4);
        cairo_close_path(cr);
        fillShape(cr, earth, w);
        for (int i = 0; i < 3; ++i)
            strokeLine(cr, {W * (0.45 + i * 0.05), H * 0.3}, {W * (0.42 + i * 0.08), H * 0.12}, 3, palette::kLeaf);
        return;
    }
    const Point2 chunks[] = {{0.25, 0.6}, {0.6, 0.45}, {0.8, 0.75}, {0.4, 0.85}};
    for (Point2 c : chunks) {
        polygonPath(cr, {{W * (c.x - 0.12), H * (c.y + 0.1)},
                         {W * (c.x - 0.05), H * (c.y - 0.12)},
                         {W * (c.x + 0.1), H * (c.y - 0.08)},
                         {W * (c.x + 0.12), H * (c.y + 0.1)}});
        fillShape(cr, earth, w);
    }
    drawBurst(cr, W * 0.5, H * 0.5, W * 0.3, W * 0.45, 8, palette::kInk, 3);
}

constexpr Art kArt[] = {
    {"mound", drawMound},
};

}  // namespace

std::span<const Art> haircutArt() {
    return kArt;
}

}  // namespace late
