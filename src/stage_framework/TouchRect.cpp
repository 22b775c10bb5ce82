#include "stage_framework/TouchRect.h"

namespace {

// The edges are summed in 64 bits so that a rectangle near the end of the
// 32-bit range still has its far edge where it really is.
bool edgeWithin(std::int64_t start, std::int64_t length, std::int64_t edge) {
    return start <= edge && edge <= start + length;
}

bool edgesMeet(std::int32_t aStart, std::int32_t aLength, std::int32_t bStart, std::int32_t bLength) {
    const std::int64_t farEdge = std::int64_t{bStart} + bLength;
    return edgeWithin(aStart, aLength, bStart) || edgeWithin(aStart, aLength, farEdge);
}

}  // namespace

bool collision(TouchRect a, TouchRect b) {
    return edgesMeet(a.x, a.width, b.x, b.width) && edgesMeet(a.y, a.height, b.y, b.height);
}
