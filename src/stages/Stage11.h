#pragma once

#include "stages/PipeStage.h"

#include <memory>

// The first flight: one pair of pipes, and the coin right behind it.
class Stage11 final : public PipeStage {
public:
    Stage11();
    static std::unique_ptr<Stage11> createScene();
};
