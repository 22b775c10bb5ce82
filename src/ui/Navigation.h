#pragma once

#include "platform/Scene.h"

#include <memory>

// Where the screens lead into a stage (the entry card, the menu's restart).
// The stage catalogue defines it, so the screens need not know the stages.

// How many stages the game has: they are numbered 1 to stageCount().
int stageCount();
// Builds the stage numbered 1 to stageCount(); no stage for any other
// number, or for a stage that cannot be built.
std::unique_ptr<Scene> createStage(int number);
