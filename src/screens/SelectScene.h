#pragma once

#include "platform/Scene.h"

#include <memory>

class SelectScene final : public Scene {
public:
    static std::unique_ptr<SelectScene> createScene() { return buildNode<SelectScene>(); }
    bool init() { return true; }
};
