#pragma once

#include "platform/Scene.h"

#include <memory>

class BackButtonPopup final : public Scene {
public:
    static std::unique_ptr<BackButtonPopup> createScene() { return buildNode<BackButtonPopup>(); }
    bool init() { return true; }
};
