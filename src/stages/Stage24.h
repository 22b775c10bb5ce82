#pragma once

#include "stages/OneTapStage.h"
#include "ui/TouchTargets.h"

#include <memory>

// A tap on the coin calls a visitor through a teleport flash: he takes the
// coin and leaves the way he came.
class Stage24 final : public OneTapStage {
public:
    Stage24();
    static std::unique_ptr<Stage24> createScene();
    static TouchTargets touchTargets();
};
