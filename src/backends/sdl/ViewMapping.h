#pragma once

#include "platform/Geometry.h"

#include <optional>

// SDL reports the mouse in the design area's pixels, top row first, and does
// not clamp: a press in a letterbox strip lies outside 0..640 x 0..1136.

// The design point of a press there, or nothing for a press in a strip.
std::optional<Point> touchAt(int logicalX, int logicalY);
// Where a held touch is when it drags out of the design area: at its edge.
Point heldTouchAt(int logicalX, int logicalY);

// The window's first size: the whole design area at one point per pixel if
// it fits in nine tenths of the usable screen, else scaled down to fit.
struct WindowSize {
    int width = 0;
    int height = 0;
};
WindowSize firstWindowSize(int usableWidth, int usableHeight);
// The window never gets smaller than this: the design area stays big enough
// to see and to press.
WindowSize smallestWindowSize();
