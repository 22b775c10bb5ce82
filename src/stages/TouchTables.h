#pragma once

#include "ui/TouchTargets.h"

#include <string_view>

// The areas worth touching on the screen or popup of this class: the
// screen's, popup's or stage's own touchTargets(), a stage's with the
// frame's menu button and item slot after its room. Empty for a class
// without buttons; the monkey then touches at random. The desktop game's
// touch overlay draws the same areas.
TouchTargets targetsOf(std::string_view className);

// The stage number of a class named "Stage1" ... "Stage25", else 0.
int stageNumberOf(std::string_view className);
