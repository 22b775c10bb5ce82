#include "backends/sdl/FocusRing.h"

#include "platform/Geometry.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The pack's ink and gold, so the ring reads as the game's own.
constexpr SDL_Color kInk{0x2b, 0x22, 0x38, 255};
constexpr SDL_Color kGold{0xf5, 0xc0, 0x2e, 255};
constexpr float kWidth = 10;  // the whole ring, ink lines included
constexpr float kGap = 2;     // between the area's edge and the ring
constexpr float kOutside = kGap + kWidth;
constexpr float kInkLine = 2.5;  // each ink line
constexpr float kRadius = 16;    // the outer corners
constexpr int kCornerSteps = 6;

struct Box {
    float left, top, right, bottom;  // design pixels, top row first
};

// One contour of a rounded box, clockwise from the top left corner's start.
std::vector<SDL_FPoint> contour(const Box& box, float radius) {
    radius = std::max(0.0f, std::min({radius, (box.right - box.left) / 2, (box.bottom - box.top) / 2}));
    const SDL_FPoint centres[4] = {{box.left + radius, box.top + radius},
                                   {box.right - radius, box.top + radius},
                                   {box.right - radius, box.bottom - radius},
                                   {box.left + radius, box.bottom - radius}};
    std::vector<SDL_FPoint> points;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= kCornerSteps; ++step) {
            const double angle = std::numbers::pi * (1.0 + 0.5 * (corner + double(step) / kCornerSteps));
            points.push_back({centres[corner].x + float(std::cos(angle)) * radius,
                              centres[corner].y + float(std::sin(angle)) * radius});
        }
    return points;
}

// The band between a box and the box `width` inside it: its straight sides
// as rectangles, its round corners as triangles (the software renderer fills
// a rectangle far faster than a long thin triangle).
void drawBand(SDL_Renderer* renderer, const Box& outer, float width, float radius, SDL_Color colour) {
    const Box inner{outer.left + width, outer.top + width, outer.right - width, outer.bottom - width};
    const std::vector<SDL_FPoint> out = contour(outer, radius), in = contour(inner, radius - width);
    std::vector<SDL_Vertex> vertices;
    for (std::size_t i = 0; i < out.size(); ++i) {
        vertices.push_back({out[i], colour, {}});
        vertices.push_back({in[i], colour, {}});
    }
    std::vector<int> triangles;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step < kCornerSteps; ++step) {
            const int a = 2 * (corner * (kCornerSteps + 1) + step), b = a + 1, c = a + 2, d = a + 3;
            triangles.insert(triangles.end(), {a, b, c, b, d, c});
        }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), int(vertices.size()), triangles.data(),
                       int(triangles.size()));
    // Between the corners' centres, which the two contours share.
    const float r = std::max(0.0f, std::min({radius, (outer.right - outer.left) / 2, (outer.bottom - outer.top) / 2}));
    const SDL_FRect sides[] = {
        {outer.left + r, outer.top, outer.right - outer.left - 2 * r, width},
        {outer.left + r, inner.bottom, outer.right - outer.left - 2 * r, width},
        {outer.left, outer.top + r, width, outer.bottom - outer.top - 2 * r},
        {inner.right, outer.top + r, width, outer.bottom - outer.top - 2 * r},
    };
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectsF(renderer, sides, 4);
}

}  // namespace

void drawFocusRing(SDL_Renderer* renderer, const TouchArea& area) {
    const Box outer{area.left - kOutside, kDesignSize.height - area.top - kOutside, area.right + kOutside,
                    kDesignSize.height - area.bottom + kOutside};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    drawBand(renderer, outer, kWidth, kRadius, kInk);
    const Box gold{outer.left + kInkLine, outer.top + kInkLine, outer.right - kInkLine, outer.bottom - kInkLine};
    drawBand(renderer, gold, kWidth - 2 * kInkLine, kRadius - kInkLine, kGold);
}
