/*
 * Works out how little of a frame has to be drawn again. changedArea() compares the calls of two
 * frames with operator== and joins the bounds() of those that differ. exactlyDrawnArea() then
 * widens such an area until no scaled, turned or placeholder call is cut by its edge. Bounds may
 * be too large but must not be too small, or stale pixels would stay on the screen.
 */
#include "backends/sdl/DrawCalls.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

bool sameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The texture coordinates are left out, as only place and colour count for a placeholder.
bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && sameColour(a.color, b.color);
}

// The whole pixels a box of points lands on, one more on each side for
// SDL's rounding of the edges.
SDL_Rect pixelsAround(float left, float top, float right, float bottom) {
    // From 10.2 to 20.5 across, x is 9 and the width is 22 - 9 = 13, covering pixels 9 to 21.
    const int x = int(std::floor(left)) - 1, y = int(std::floor(top)) - 1;
    return {x, y, int(std::ceil(right)) + 1 - x, int(std::ceil(bottom)) + 1 - y};
}

void include(std::optional<SDL_Rect>& area, const SDL_Rect& box) {
    if (box.w <= 0 || box.h <= 0) return;
    if (!area) {
        area = box;
        return;
    }
    SDL_Rect both{};
    SDL_UnionRect(&*area, &box, &both);
    area = both;
}

}  // namespace

// Compares only the fields that matter for the kind. The picture number stands in for the texture
// pointer, which is not compared.
bool DrawCall::operator==(const DrawCall& other) const {
    if (kind != other.kind || blend != other.blend || !sameColour(colour, other.colour)) return false;
    switch (kind) {
    case Kind::Fill:
        return sameRect(target, other.target);
    case Kind::Placeholder:
        return std::equal(corners.begin(), corners.end(), other.corners.begin(), sameVertex);
    case Kind::TurnedCopy:
        if (degrees != other.degrees || flip != other.flip || centre.x != other.centre.x || centre.y != other.centre.y)
            return false;
        // A turned copy must also match in all that a plain copy is compared by.
        [[fallthrough]];
    case Kind::Copy:
        return picture == other.picture && smooth == other.smooth && SDL_RectEquals(&source, &other.source) &&
               sameRect(target, other.target);
    }
    return false;
}

SDL_Rect DrawCall::bounds() const {
    if (kind == Kind::Placeholder) {
        float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        for (const SDL_Vertex& corner : corners) {
            left = std::min(left, corner.position.x), right = std::max(right, corner.position.x);
            top = std::min(top, corner.position.y), bottom = std::max(bottom, corner.position.y);
        }
        return pixelsAround(left, top, right, bottom);
    }
    if (kind != Kind::TurnedCopy) return pixelsAround(target.x, target.y, target.x + target.w, target.y + target.h);
    // Turned about the centre: the box around the turned corners.
    const double turn = degrees * std::numbers::pi / 180;
    const float c = float(std::cos(turn)), s = float(std::sin(turn));
    const SDL_FPoint pivot{target.x + centre.x, target.y + centre.y};
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    // A target 10 wide and 4 high at (0, 0), turned 90 degrees about its centre (5, 2), has its
    // corner (0, 0) moved to (7, -3) and (10, 4) to (3, 7), so the box becomes 4 wide and 10 high.
    for (const SDL_FPoint corner :
         {SDL_FPoint{target.x, target.y}, SDL_FPoint{target.x + target.w, target.y},
          SDL_FPoint{target.x, target.y + target.h}, SDL_FPoint{target.x + target.w, target.y + target.h}}) {
        const float dx = corner.x - pivot.x, dy = corner.y - pivot.y;
        const float x = pivot.x + dx * c - dy * s, y = pivot.y + dx * s + dy * c;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
    return pixelsAround(left, top, right, bottom);
}

std::optional<SDL_Rect> changedArea(const std::vector<DrawCall>& before, const std::vector<DrawCall>& now) {
    // The calls the same at the start and at the end of both frames are left
    // out, so a picture that came or went changes only its own place.
    const std::size_t shorter = std::min(before.size(), now.size());
    std::size_t start = 0, end = 0;
    while (start < shorter && before[start] == now[start])
        ++start;
    // Stopping at shorter - start keeps a call from being matched from both ends. If one call
    // becomes two equal ones, start is 1 and end must stay 0; with end at 1 the added call would
    // be missed.
    while (end < shorter - start && before[before.size() - 1 - end] == now[now.size() - 1 - end])
        ++end;
    std::optional<SDL_Rect> area;
    for (std::size_t i = start; i < before.size() - end; ++i)
        include(area, before[i].bounds());
    for (std::size_t i = start; i < now.size() - end; ++i)
        include(area, now[i].bounds());
    return area;
}

// The target's size is truncated like SDL's: a picture 32 wide with a target 32.7 wide still
// counts as its own size.
bool DrawCall::cutsExactly() const {
    // SDL draws at whole pixels, cutting off the fractions.
    return kind == Kind::Fill || (kind == Kind::Copy && int(target.w) == source.w && int(target.h) == source.h);
}

SDL_Rect exactlyDrawnArea(SDL_Rect area, const std::vector<DrawCall>& calls, const SDL_Rect& designArea) {
    // Repeats because growing can reach a call already passed over. With the area at 0 to 10 and
    // calls at 20 to 30 and then 5 to 25, the first pass takes in only the second call and the
    // next pass the first. An area inside designArea can only grow up to designArea, so the loop
    // ends.
    for (bool grown = true; grown;) {
        grown = false;
        for (const DrawCall& call : calls) {
            if (call.cutsExactly()) continue;
            const SDL_Rect box = call.bounds();
            SDL_Rect both{};
            if (!SDL_HasIntersection(&box, &area)) continue;
            SDL_UnionRect(&area, &box, &both);
            SDL_IntersectRect(&both, &designArea, &both);
            grown = grown || !SDL_RectEquals(&both, &area);
            area = both;
        }
    }
    return area;
}
