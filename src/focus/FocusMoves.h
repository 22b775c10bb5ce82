#pragma once

#include "ui/TouchArea.h"

#include <cstddef>
#include <optional>
#include <span>

enum class FocusDirection { Left, Right, Up, Down };

Point centreOf(const TouchArea& area);

// The place an arrow key goes to from the place at `from`: the nearest one
// that way in the same row (or column), going on round past the edge to the
// far side; else the nearest within 45 degrees of that way, else anywhere
// on that side; ties broken by the straight distance. Nothing when there is
// no other place.
std::optional<std::size_t> placeToward(std::span<const TouchArea> places, std::size_t from, FocusDirection direction);

// The place after (or, going back, before) `from` in reading order: rows
// from the top down, each from the left; round from the last to the first.
std::optional<std::size_t> placeInReadingOrder(std::span<const TouchArea> places, std::size_t from, bool forward);

// The place whose centre is nearest to a point.
std::optional<std::size_t> placeNearest(std::span<const TouchArea> places, Point to);
