#pragma once

#include "ui/TouchArea.h"

#include <span>

// How a player uses a place of a screen, a popup or a room: what random
// play and the touch overlay need to know of it.
enum class TouchUse {
    Press,  // tapped, or held and let go inside or outside
    Hold,   // kept down for a long time (move buttons)
    Drop,   // where a dragged item is let go
    Rare,   // now and then only
};

struct TouchTarget {
    TouchArea area;
    TouchUse use = TouchUse::Press;
};

using TouchTargets = std::span<const TouchTarget>;
