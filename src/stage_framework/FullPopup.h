#pragma once

#include "stage_framework/ItemCardPopup.h"
#include "ui/TouchTargets.h"

#include <memory>

// "Your hands are full": an item is already carried, the touched one stays.
class FullPopup final : public ItemCardPopup {
public:
    static std::unique_ptr<FullPopup> createScene();
    static TouchTargets touchTargets();
    static std::unique_ptr<FullPopup> create() { return createScene(); }
    FullPopup();
    bool init() { return initCard(); }

private:
    void close() override { removeFromParent(); }
};
