#pragma once

#include "stages/MoneyBarStage.h"

#include <memory>

// The fast bar: one heart and a shorter flash, which each loss lengthens
// by a frame until the player has passed this stage.
class Stage19 final : public MoneyBarStage {
public:
    Stage19();
    static std::unique_ptr<Stage19> createScene();
};
