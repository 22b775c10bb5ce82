#pragma once

#include <array>

// The code of stage 21's wall safe, its digits in the order they are keyed
// in. The clue on the floor under the fallen blanket tells it: the
// placeholder art draws these digits on it, and a real art pack that brings
// its own clue sets them to match.
inline constexpr std::array<int, 4> kSafeCode{6, 1, 9, 3};
