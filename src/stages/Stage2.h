#pragma once

#include "stages/ChaseStage.h"

#include <memory>

// The first maze: the money lies at the top left, and reaching it wins.
class Stage2 final : public ChaseStage {
public:
    Stage2();
    static std::unique_ptr<Stage2> createScene();
};
