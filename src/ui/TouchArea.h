#pragma once

#include "platform/Geometry.h"

// An x range and a y range in design points with both ends inside: a touch
// on the edge counts. Buttons, room objects and drop targets all use it.
struct TouchArea {
    float left = 0, right = 0, bottom = 0, top = 0;
    constexpr bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};
