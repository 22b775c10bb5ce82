#pragma once

#include "platform/Scene.h"

#include <memory>

class StageEntryScene final : public Scene {
public:
    static std::unique_ptr<StageEntryScene> createScene() { return buildNode<StageEntryScene>(); }
    bool init() { return true; }
};
