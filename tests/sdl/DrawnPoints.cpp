/*
 * Works out which design points a sprite draws on and counts them in any box. PictureAlphas
 * supplies a picture's alpha, and the DrawnPoints constructor maps each design point back into
 * that picture and stores running totals. After that, inside needs four lookups however large the
 * area is. pointsOf rounds edges the same way, so its count can be set against that of inside.
 */
#include "tests/sdl/DrawnPoints.h"

#include "backends/sdl/PictureDecoder.h"
#include "platform/AssetFolder.h"
#include "platform/Sprite.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
#include <numbers>

// The entry is made before decoding, so a picture that fails stays as an empty one and is not
// tried again. References handed out stay valid, because a std::map does not move its entries.
const PictureAlpha& PictureAlphas::of(const std::string& file) {
    auto [it, fresh] = m_decoded.try_emplace(file);
    if (!fresh) return it->second;
    SDL_Surface* decoded = decodePicture(m_assets.pathOf(file));
    SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(decoded);
    if (!rgba) return it->second;
    PictureAlpha& alpha = it->second;
    alpha.width = rgba->w, alpha.height = rgba->h;
    alpha.values.resize(std::size_t(rgba->w) * std::size_t(rgba->h));
    // Rows are stepped by pitch, which may exceed width * 4. RGBA32 keeps alpha as the fourth byte
    // on either byte order.
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            alpha.values[std::size_t(y) * std::size_t(rgba->w) + std::size_t(x)] =
                static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
    SDL_FreeSurface(rgba);
    return alpha;
}

DrawnPoints::DrawnPoints(const Sprite& sprite, const Placement& frame, const PictureAlpha& alpha) {
    const Size box = sprite.contentSize();
    if (alpha.width == 0 || box.width <= 0 || box.height <= 0 || frame.scale <= 0) return;
    const Rect region = sprite.region().value_or(Rect{0, 0, float(alpha.width), float(alpha.height)});
    float lowX = INFINITY, lowY = INFINITY, highX = -INFINITY, highY = -INFINITY;
    // A turn can make any corner the outermost, so all four are measured.
    for (Point corner : {Point{0, 0}, Point{box.width, 0}, Point{0, box.height}, Point{box.width, box.height}}) {
        const Point at = toDesign(frame, corner);
        lowX = std::min(lowX, at.x), highX = std::max(highX, at.x);
        lowY = std::min(lowY, at.y), highY = std::max(highY, at.y);
    }
    // The box is cut to the design area. A sprite reaching from -3.5 to 20.2 gets left 0 and width
    // 21.
    m_left = std::clamp(int(std::floor(lowX)), 0, int(kDesignSize.width));
    m_bottom = std::clamp(int(std::floor(lowY)), 0, int(kDesignSize.height));
    m_width = std::clamp(int(std::ceil(highX)), m_left, int(kDesignSize.width)) - m_left;
    m_height = std::clamp(int(std::ceil(highY)), m_bottom, int(kDesignSize.height)) - m_bottom;
    // The extra row and column stay zero, so the first points need no special case.
    m_sums.assign(std::size_t(m_width + 1) * std::size_t(m_height + 1), 0);
    const float turn = frame.degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(turn), s = std::sin(turn);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            // The frame's scale and clockwise turn undone, at the point's middle.
            const float dx = float(m_left + x) + 0.5f - frame.anchor.x;
            const float dy = float(m_bottom + y) + 0.5f - frame.anchor.y;
            // At 90 degrees a point 10 below the anchor gives localX 10 and localY 0 from the
            // anchor offset, at scale 1.
            float localX = (dx * c - dy * s) / frame.scale + frame.anchorOffset.x;
            const float localY = (dx * s + dy * c) / frame.scale + frame.anchorOffset.y;
            if (sprite.isFlippedX()) localX = box.width - localX;
            bool drawn = false;
            if (localX >= 0 && localX < box.width && localY >= 0 && localY < box.height) {
                const int px = int(region.x + localX * region.width / box.width);
                // Picture rows run downwards while localY runs up: in a region 40 high from row 0,
                // shown at its own size, localY 0.5 reads row 39.
                const int py = int(region.y + region.height - localY * region.height / box.height);
                drawn = px >= 0 && px < alpha.width && py >= 0 && py < alpha.height && alpha.drawnAt(px, py);
            }
            // The two neighbouring totals both contain the one at (x, y), so it is taken off once.
            sum(x + 1, y + 1) = (drawn ? 1 : 0) + sum(x, y + 1) + sum(x + 1, y) - sum(x, y);
        }
}

// Edges from 10 to 20 give x0 = 10 and x1 = 21, so 11 columns count. An area beside the sprite, or
// one turned inside out, clamps to nothing.
long DrawnPoints::inside(const TouchArea& area) const {
    const int x0 = std::clamp(int(std::ceil(area.left)) - m_left, 0, m_width);
    const int x1 = std::clamp(int(std::floor(area.right)) + 1 - m_left, x0, m_width);
    const int y0 = std::clamp(int(std::ceil(area.bottom)) - m_bottom, 0, m_height);
    const int y1 = std::clamp(int(std::floor(area.top)) + 1 - m_bottom, y0, m_height);
    return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0);
}

long pointsOf(const TouchArea& area) {
    const long width = long(std::floor(area.right)) - long(std::ceil(area.left)) + 1;
    const long height = long(std::floor(area.top)) - long(std::ceil(area.bottom)) + 1;
    // Each side is raised to zero before multiplying, since two negative sides would give a
    // positive count.
    return std::max(0L, width) * std::max(0L, height);
}
