/*
 * Fills the shared item card with this popup's pictures, positions and OK area; sound, button and
 * back key come from the base class, and closing just removes the card.
 */
#include "stage_framework/FullPopup.h"

namespace {

constexpr ItemCardLayout kCard{
    {"GetItem/itemfullpopup.png", "GetItem/koritemfullpopup.png", "GetItem/japitemfullpopup.png"},
    {120, 456},
    {227, 490},
    {227, 407, 490, 570},
};

constexpr TouchTarget kTouchTargets[] = {{kCard.ok}};

}  // namespace

std::unique_ptr<FullPopup> FullPopup::createScene() {
    return buildNode<FullPopup>();
}

TouchTargets FullPopup::touchTargets() {
    return kTouchTargets;
}

FullPopup::FullPopup() : ItemCardPopup(kCard) {}
