#pragma once

// The game's luck (the ladder's variant, the money bar's coins, the piano's
// tiles, the results overlay's link) comes from one generator of the
// engine's own, so every build draws the same numbers from the same seed:
// the desktop's C library and the browser's would not. It gives exactly the
// sequence the desktop's C library has always given, so recorded games play
// back as they were.
namespace random_source {

constexpr int kMax = 2147483647;

// Starts the sequence again from seed (0 counts as 1).
void srand(unsigned seed);
// The next number of the sequence, 0 to kMax.
int rand();

}  // namespace random_source
