#include "focus/FocusMoves.h"

#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// Two places this close along the way count as equally near.
constexpr float kSameDistance = 1;

struct Offset {
    float along = 0;   // how far the way goes, past the edge included
    float across = 0;  // how far off to the side
    bool wrapped = false;
};

Offset offsetToward(Point from, Point to, FocusDirection direction) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    Offset offset;
    switch (direction) {
    case FocusDirection::Left:
        offset = {-dx, std::fabs(dy)};
        break;
    case FocusDirection::Right:
        offset = {dx, std::fabs(dy)};
        break;
    case FocusDirection::Up:
        offset = {dy, std::fabs(dx)};
        break;
    case FocusDirection::Down:
        offset = {-dy, std::fabs(dx)};
        break;
    }
    if (offset.along <= 0) {
        const bool across = direction == FocusDirection::Left || direction == FocusDirection::Right;
        offset.along += across ? kDesignSize.width : kDesignSize.height;
        offset.wrapped = true;
    }
    return offset;
}

// How well a candidate suits the move: level with the place it starts from
// (their areas side by side, or one above the other) before the rest, so a
// row or a column wraps round rather than leave for a place beside it; then
// within the 45 degrees before off to the side; on the near side before
// wrapped round; then the nearest along the way, then the nearest of all.
struct Rank {
    bool notLevel;
    bool offToTheSide;
    bool wrapped;
    float along;
    float distance;
    bool betterThan(const Rank& other) const {
        if (notLevel != other.notLevel) return !notLevel;
        if (offToTheSide != other.offToTheSide) return !offToTheSide;
        if (wrapped != other.wrapped) return !wrapped;
        if (std::fabs(along - other.along) > kSameDistance) return along < other.along;
        return distance < other.distance;
    }
};

bool level(const TouchArea& a, const TouchArea& b, FocusDirection direction) {
    if (direction == FocusDirection::Left || direction == FocusDirection::Right)
        return a.bottom < b.top && b.bottom < a.top;
    return a.left < b.right && b.left < a.right;
}

float distanceBetween(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

Point centreOf(const TouchArea& area) {
    return {(area.left + area.right) / 2, (area.bottom + area.top) / 2};
}

std::optional<std::size_t> placeToward(std::span<const TouchArea> places, std::size_t from, FocusDirection direction) {
    if (from >= places.size()) return std::nullopt;
    const Point start = centreOf(places[from]);
    std::optional<std::size_t> best;
    Rank bestRank{};
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Point centre = centreOf(places[i]);
        if (i == from || centre == start) continue;
        const Offset offset = offsetToward(start, centre, direction);
        const Rank rank{!level(places[from], places[i], direction), offset.across > offset.along, offset.wrapped,
                        offset.along, distanceBetween(start, centre)};
        if (!best || rank.betterThan(bestRank)) {
            best = i;
            bestRank = rank;
        }
    }
    return best;
}

std::optional<std::size_t> placeInReadingOrder(std::span<const TouchArea> places, std::size_t from, bool forward) {
    if (from >= places.size() || places.size() < 2) return std::nullopt;
    std::vector<std::size_t> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return centreOf(places[a]).y > centreOf(places[b]).y; });
    // A row holds the places whose centres lie level with its first one;
    // each row is read from the left.
    for (auto row = order.begin(); row != order.end();) {
        const TouchArea& first = places[*row];
        auto end = std::find_if(row, order.end(), [&](std::size_t i) { return centreOf(places[i]).y < first.bottom; });
        std::stable_sort(row, end,
                         [&](std::size_t a, std::size_t b) { return centreOf(places[a]).x < centreOf(places[b]).x; });
        row = end;
    }
    const auto at = std::find(order.begin(), order.end(), from) - order.begin();
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    return order[static_cast<std::size_t>((at + (forward ? 1 : count - 1)) % count)];
}

std::optional<std::size_t> placeNearest(std::span<const TouchArea> places, Point to) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < places.size(); ++i)
        if (!best || distanceBetween(centreOf(places[i]), to) < distanceBetween(centreOf(places[*best]), to)) best = i;
    return best;
}
