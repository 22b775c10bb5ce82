#pragma once

#include "stages/SnakeStage.h"

#include <memory>

// Item 2 falls first, the flute on the tenth shake; only the flute plays the
// tune, and item 2 only pokes the snake.
class Stage8 final : public SnakeStage {
public:
    Stage8();
    static std::unique_ptr<Stage8> createScene();
    static TouchTargets touchTargets();
};
