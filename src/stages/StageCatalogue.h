#pragma once

#include "ui/Navigation.h"
#include "ui/TouchTargets.h"

// The places of stage n's room that a player touches (its buttons, room
// objects and drop targets; the frame's menu button and item slot aside).
// Empty for a number that is no stage.
TouchTargets stageTouchTargets(int number);
