#pragma once

#include "stage_framework/ItemCardPopup.h"
#include "ui/TouchTargets.h"

#include <memory>

// "You got an item": shows the item just picked up. A stage that waits for
// the card to close writes "okonoff" 1 and is answered with 2.
class GetItemPopup final : public ItemCardPopup {
public:
    static std::unique_ptr<GetItemPopup> createScene();
    static TouchTargets touchTargets();
    static std::unique_ptr<GetItemPopup> create() { return createScene(); }
    GetItemPopup();
    bool init();

private:
    void close() override;
};
