#pragma once

#include "stage_framework/TouchTargets.h"

#include <string>
#include <vector>

// The areas worth touching on the screen or popup of this class: its
// buttons, the stage grid, a stage's room objects (the stages' own touch
// tables). Empty for a class the table does not know; the monkey then
// touches at random. The desktop game's touch overlay draws the same areas.
const std::vector<TouchTarget>& targetsOf(const std::string& className);

// The stage number of a class named "Stage1" ... "Stage25", else 0.
int stageNumberOf(const std::string& className);

// The button of stage n (1 to 25) on the stage select screen.
TouchArea stageCell(int n);

// Where a carried item rests and drags start from.
inline constexpr TouchArea kItemSlot{220, 420, 0, 150};
