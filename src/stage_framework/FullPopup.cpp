#include "stage_framework/FullPopup.h"

namespace {

const ItemCardLayout kCard{
    {"GetItem/itemfullpopup.png", "GetItem/koritemfullpopup.png", "GetItem/japitemfullpopup.png"},
    {120, 456},
    {227, 490},
    {227, 407, 490, 570},
};

}  // namespace

std::unique_ptr<FullPopup> FullPopup::createScene() {
    return buildNode<FullPopup>();
}

FullPopup::FullPopup() : ItemCardPopup(kCard) {}
