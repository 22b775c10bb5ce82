#pragma once

#include <array>
#include <initializer_list>

// The ladder of stages 4 and 14: three columns joined by thirteen rung slots.
// The ladder pictures draw exactly the rungs of their variant, so the way the
// husband's face walks down is the way the player sees.

// x of the face on columns 1, 2 and 3 (the face is centred on its column).
inline constexpr std::array<int, 3> kLadderColumnX{109, 321, 533};
// The face starts here and has arrived once it is this low.
inline constexpr int kLadderTopY = 910;
inline constexpr int kLadderBottomY = 256;

// Bottom-left corner of the ladder picture "Stage/sadari%i.png".
inline constexpr int kLadderPictureX = 105;
inline constexpr int kLadderPictureY = 226;

struct LadderRung {
    int y = 0;
    int leftColumn = 0;  // the rung joins this column (1 or 2) and the next one
};

// Slots 1 to 13 from the top. Every y differs from the top by a multiple of
// 4, so a face stepping down 4 (or 2) points a frame lands on each of them.
inline constexpr std::array<LadderRung, 13> kLadderRungs{{
    {822, 1},
    {790, 2},
    {722, 2},
    {678, 1},
    {626, 2},
    {566, 1},
    {530, 2},
    {498, 1},
    {462, 2},
    {422, 1},
    {394, 2},
    {346, 1},
    {302, 2},
}};

// Which slots hold a rung, slot 1 first.
using LadderRungSet = std::array<bool, 13>;

constexpr LadderRungSet ladderWithout(std::initializer_list<int> absentSlots) {
    LadderRungSet present{};
    present.fill(true);
    for (int slot : absentSlots)
        present[slot - 1] = false;
    return present;
}

// The rung set of each ladder picture, by its number in "Stage/sadari%i.png".
// Stage 4 draws one of 0 to 4; stage 14 shows 5 and swaps in 0 to cheat.
inline constexpr std::array<LadderRungSet, 6> kLadderVariants{
    ladderWithout({}),     ladderWithout({10, 13}), ladderWithout({1, 5}),
    ladderWithout({6, 7}), ladderWithout({2, 11}),  ladderWithout({13}),
};
