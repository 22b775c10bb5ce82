#pragma once

#include "stages/ChaseStage.h"

#include <memory>

// The second maze looks like the first, but the coin at its top is a mouse:
// the real coin lies on the menu card.
class Stage10 final : public ChaseStage {
public:
    Stage10();
    static std::unique_ptr<Stage10> createScene();
};
