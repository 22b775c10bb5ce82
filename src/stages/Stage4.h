#pragma once

#include "stages/LadderStage.h"

#include <memory>

// The fair ladder: the picture and the money's column are drawn at random,
// and one column always leads to the money.
class Stage4 final : public LadderStage {
public:
    Stage4();
    static std::unique_ptr<Stage4> createScene();
};
