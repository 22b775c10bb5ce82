/*
 * Fits the design area onto the canvas and uses that fit to turn canvas pixels back into design
 * pixels.
 */
#include "web/CanvasMapping.h"

#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Far more than single precision loses on any screen, far less than a pixel.
constexpr float kFractionSlack = 1e-3f;
// Outside every design pixel, whatever the canvas.
constexpr int kNowhere = -1;
constexpr int kFarOutside = 1 << 20;

int designIndex(float css, float origin, float scale) {
    const float index = std::floor((css + 0.5f - origin) / scale);
    // Clamped while still a float, because converting a float beyond int's range is undefined.
    return int(std::clamp(index, float(-kFarOutside), float(kFarOutside)));
}

}  // namespace

CanvasFit fitDesignArea(float canvasWidth, float canvasHeight) {
    // Written as negations so that NaN sizes are turned away too.
    if (!(canvasWidth > 0) || !(canvasHeight > 0)) return {};
    // The smaller ratio lets both sides fit: a 1280 x 1136 canvas gives min(2, 1) = 1 and a bar of
    // 320 on the left and right.
    const float scale = std::min(canvasWidth / kDesignSize.width, canvasHeight / kDesignSize.height);
    return {scale, (canvasWidth - kDesignSize.width * scale) / 2, (canvasHeight - kDesignSize.height * scale) / 2};
}

DesignPixel designPixelAt(const CanvasFit& fit, int cssX, int cssY) {
    if (!(fit.scale > 0)) return {kNowhere, kNowhere};
    return {designIndex(float(cssX), fit.left, fit.scale), designIndex(float(cssY), fit.top, fit.scale)};
}

int cssPixelOfFraction(float fraction, int size) {
    // The product can land just under a whole pixel, say 6.9999995 for 7, which floor alone would
    // turn into 6.
    return int(std::floor(fraction * float(size) + kFractionSlack));
}
