#pragma once

#include "stages/SnakeStage.h"

#include <memory>

// The ordinary flute falls first and plays the tune, but only the golden
// flute of the tenth shake puts the snake to sleep.
class Stage15 final : public SnakeStage {
public:
    Stage15();
    static std::unique_ptr<Stage15> createScene();
    static TouchTargets touchTargets();
};
