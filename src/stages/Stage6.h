#pragma once

#include "stages/MoneyBarStage.h"

#include <memory>

// The slow bar: three hearts, and the money shows for half a second.
class Stage6 final : public MoneyBarStage {
public:
    Stage6();
    static std::unique_ptr<Stage6> createScene();
};
