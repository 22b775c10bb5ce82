#pragma once

#include "platform/Scene.h"

#include <memory>

class DescriptionPopup final : public Scene {
public:
    static std::unique_ptr<DescriptionPopup> createScene() { return buildNode<DescriptionPopup>(); }
    bool init() { return true; }
};
