#pragma once

#include "ui/TouchTargets.h"

#include <vector>

// A screen whose places to touch move or come and go while it shows (the
// money that flashes up): the focus cursor asks it where they are now, and
// lists them before the screen's table.
class LivePlaces {
public:
    virtual ~LivePlaces() = default;
    virtual std::vector<TouchTarget> livePlaces() const = 0;
};
