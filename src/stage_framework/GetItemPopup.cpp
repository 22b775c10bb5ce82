/*
 * Shows the shared item card with the picked-up item on top, its picture chosen by the saved item
 * number: 4 gives "GetItem/Getitems4.png".
 */
#include "stage_framework/GetItemPopup.h"

#include "ui/SpriteTable.h"

#include <string>

namespace {

constexpr ItemCardLayout kCard{
    {"GetItem/getitem.png", "GetItem/korgetitem.png", "GetItem/japgetitem.png"},
    {120, 345},
    {227, 379},
    {227, 407, 369, 449},
};

constexpr TouchTarget kTouchTargets[] = {{kCard.ok}};

}  // namespace

std::unique_ptr<GetItemPopup> GetItemPopup::createScene() {
    return buildNode<GetItemPopup>();
}

TouchTargets GetItemPopup::touchTargets() {
    return kTouchTargets;
}

GetItemPopup::GetItemPopup() : ItemCardPopup(kCard) {}

bool GetItemPopup::init() {
    if (!initCard()) return false;
    const std::string item = "GetItem/Getitems" + std::to_string(m_saveData.getgetitemscnt()) + ".png";
    addSprite(*this, {{item.c_str()}, {320, 607}, {0.5f, 0.5f}, 11});
    return true;
}

void GetItemPopup::close() {
    // Only a waiting 1 is answered; other values stay as they are, so a stage that did not ask
    // sees no change.
    if (m_saveData.getokonoff() == 1) m_saveData.setokonoff(2);
    removeFromParent();
}
