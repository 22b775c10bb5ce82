#pragma once

#include <string>
#include <vector>

// A touch area of a screen or popup, both ends included like the game's own
// hit tests.
struct Area {
    float left, bottom, right, top;
};

// What the monkey does with an area.
enum class Use {
    Press,  // tap it, or hold it and let go inside or outside
    Hold,   // keep a finger on it for a long time (move buttons)
    Drop,   // the end of a drag from the item slot
    Rare,   // only now and then (the quit button ends the run)
};

struct Target {
    Area area;
    Use use;
};

// The areas worth touching on the screen or popup of this class: its
// buttons, the stage grid, a stage's room objects. Empty for a class the
// table does not know; the monkey then touches at random.
const std::vector<Target>& targetsOf(const std::string& className);

inline bool contains(const Area& area, float x, float y) {
    return x >= area.left && x <= area.right && y >= area.bottom && y <= area.top;
}

// The stage number of a class named "Stage1" ... "Stage25", else 0.
int stageNumberOf(const std::string& className);

// The button of stage n (1 to 25) on the stage select screen.
Area stageCell(int n);

// Where a carried item rests and drags start from.
inline constexpr Area kItemSlot{220, 0, 420, 150};
