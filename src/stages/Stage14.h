#pragma once

#include "stages/LadderStage.h"

#include <memory>

// The rigged ladder: every column ends at a wife until the hammer from the
// menu card has smashed the rungs; then column 2 goes straight to the money.
class Stage14 final : public LadderStage {
public:
    Stage14();
    static std::unique_ptr<Stage14> createScene();
    static TouchTargets touchTargets() { return riggedTouchTargets(); }
};
