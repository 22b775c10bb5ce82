#pragma once

#include "platform/Scene.h"

#include <memory>

// Where the screens lead into a stage (the entry card, the menu's restart).
// The stage catalogue defines it, so the screens need not know the stages.

// Builds the stage numbered 1 to 25; no stage for any other number, or for
// a stage that cannot be built.
std::unique_ptr<Scene> createStage(int number);
