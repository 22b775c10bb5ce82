#pragma once

#include "platform/Scene.h"

#include <memory>

class StoryScene final : public Scene {
public:
    static std::unique_ptr<StoryScene> createScene() { return buildNode<StoryScene>(); }
    bool init() { return true; }
};
