/*
 * Stage 6 as pure data: one layout goes to the MoneyBarStage constructor and no method is
 * overridden, so a change here is a change of settings.
 */
#include "stages/Stage6.h"

namespace {

constexpr RoomSprites kRoomSprites[] = {{RoomPlace::AfterHud, kMoneyBarRoom}};

const MoneyBarLayout kLayout{
    .frame =
        {.number = 6, .titleX = 37, .fadeCover = false, .heldItem = false, .inventoryBarZ = 12, .room = kRoomSprites},
    .fillFrames = 300,
    .fillFactor = 1.79,
    .shownLimit = 32,
    .hearts = 3,
    .easesAfterLosses = false,
};

}  // namespace

Stage6::Stage6() : MoneyBarStage(kLayout) {}

std::unique_ptr<Stage6> Stage6::createScene() {
    return buildNode<Stage6>();
}
