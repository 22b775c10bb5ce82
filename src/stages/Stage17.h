#pragma once

#include "stages/PipeStage.h"

#include <memory>

// The second flight: four pairs of pipes under a lower ceiling. Three of them
// end, unseen, below it, so he can pass over them at the very top.
class Stage17 final : public PipeStage {
public:
    Stage17();
    static std::unique_ptr<Stage17> createScene();
};
