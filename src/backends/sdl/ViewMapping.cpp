#include "backends/sdl/ViewMapping.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kScreenShare = 0.9f;
constexpr int kSmallestHeight = 200;

// Row r of the design area covers design heights from 1136 - r - 1 to
// 1136 - r; a press there counts at the top of that span, the inverse of
// the way pictures are drawn.
Point designPoint(float x, float y) {
    return {x, kDesignSize.height - y};
}

}  // namespace

std::optional<Point> touchAt(int logicalX, int logicalY) {
    if (logicalX < 0 || logicalY < 0 || logicalX >= kDesignSize.width || logicalY >= kDesignSize.height)
        return std::nullopt;
    return designPoint(float(logicalX), float(logicalY));
}

Point heldTouchAt(int logicalX, int logicalY) {
    return designPoint(std::clamp(float(logicalX), 0.0f, kDesignSize.width),
                       std::clamp(float(logicalY), 0.0f, kDesignSize.height));
}

WindowSize smallestWindowSize() {
    return {int(std::lround(kSmallestHeight * kDesignSize.width / kDesignSize.height)), kSmallestHeight};
}

WindowSize firstWindowSize(int usableWidth, int usableHeight) {
    const float scale = std::min({1.0f, kScreenShare * float(usableWidth) / kDesignSize.width,
                                  kScreenShare * float(usableHeight) / kDesignSize.height});
    const int height = std::max(kSmallestHeight, int(std::lround(kDesignSize.height * scale)));
    return {int(std::lround(height * kDesignSize.width / kDesignSize.height)), height};
}
