#pragma once

#include "platform/Scene.h"

#include <memory>

// Builds the stage numbered 1 to 25; no stage for any other number, or for
// a stage that cannot be built.
std::unique_ptr<Scene> createStage(int number);
