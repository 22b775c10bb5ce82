#pragma once

#include "platform/Geometry.h"

class Sprite;

// A figure crossing the room to the right at a steady pace: one step a
// frame for as long as his x is at most the walk's last point.
struct Walk {
    int step = 0;
    int last = 0;
    float y = 0;
};

enum class Stride {
    Walking,   // he stepped on and has further to go
    Arrived,   // he stepped past the last point in this frame
    Standing,  // he got there in an earlier frame and stays
};

// One frame of the walk for the figure whose left edge is at x: while he
// has not passed the last point he steps on and is placed at (x, walk y).
Stride walkStep(int& x, const Walk& walk, Sprite& figure);

// A scene's figure comes on with its first picture at its place; like all
// the pictures of the room's scenes, it hangs from its bottom-left corner.
void showFigure(Sprite& figure, const char* picture, Point position);
