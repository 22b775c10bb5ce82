#pragma once

#include <cstdint>

// A rectangle of the room in design points: (x, y) is its bottom-left
// corner. Moving objects keep one each and are tested with collision().
struct TouchRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// True when an x edge of b lies within a's x range and a y edge of b within
// a's y range, bounds included. A b that reaches past a on both sides of one
// axis therefore does not touch it, though the areas overlap.
bool collision(TouchRect a, TouchRect b);
