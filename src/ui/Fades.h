#pragma once

#include <algorithm>

// Screens fade with a black cover whose opacity they step once per frame.

// In: 255, 225, ..., 15, then 0 (nine frames).
inline int fadeInStep(int opacity) {
    return opacity <= 15 ? 0 : opacity - 30;
}

// Out: 0, 7, ..., 252, then 255 (37 frames).
inline int fadeOutStep(int opacity) {
    return opacity >= 252 ? 255 : std::min(255, opacity + 7);
}
