#pragma once

#include <array>

// The walls of the two mazes the husband's face is steered through, in the
// order the face is tested against them. The maze pictures draw exactly
// these rectangles, so what the player sees is what the face bumps into.
// (x, y) is the bottom-left corner, in design points.
struct ChaseWall {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Stage 2: the money waits at the top left, past two turns.
inline constexpr std::array<ChaseWall, 7> kStage2Walls{{
    {0, 0, 220, 510},
    {420, 0, 220, 330},
    {0, 510, 480, 226},
    {140, 876, 500, 160},
    {0, 0, 640, 154},   // bottom strip behind the move buttons
    {640, 0, 1, 1136},  // right edge
    {0, 0, 1, 1136},    // left edge
}};

// Stage 10: a longer zigzag up to the mouse dressed as a coin.
inline constexpr std::array<ChaseWall, 9> kStage10Walls{{
    {0, 0, 640, 154},   // bottom strip behind the move buttons
    {640, 0, 1, 1136},  // right edge
    {0, 0, 1, 1136},    // left edge
    {0, 0, 270, 460},
    {370, 274, 270, 106},
    {0, 460, 570, 170},
    {60, 690, 580, 100},
    {0, 820, 320, 216},
    {350, 820, 290, 216},  // leaves a 30-point gap after the wall before it
}};
