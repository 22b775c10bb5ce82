#pragma once

#include "ui/TouchTargets.h"

#include <cstddef>
#include <string_view>
#include <vector>

// The places the focus cursor visits on the screen or popup of this class:
// its touch targets, but the stage grid (one target to random play) cell by
// cell, and only the stages opened so far.
std::vector<TouchTarget> focusPlacesOf(std::string_view className);

// The place a player would try first there: the newest open stage on the
// grid, the next stage (or, lost, the replay) on the results, else the
// first one listed: the start button, the close button, the room's first
// object.
std::size_t firstFocusPlace(std::string_view className, const std::vector<TouchTarget>& places);
