/*
 * Supplies the figures that tune the shared money bar stage to stage 19 and passes them to the
 * base class, which runs the play.
 */
#include "stages/Stage19.h"

namespace {

constexpr RoomSprites kRoomSprites[] = {{RoomPlace::AfterHud, kMoneyBarRoom}};

const MoneyBarLayout kLayout{
    .frame =
        {.number = 19, .titleX = 47, .fadeCover = false, .heldItem = false, .inventoryBarZ = 12, .room = kRoomSprites},
    .fillFrames = 60,
    .fillFactor = 8.95,
    .shownLimit = 21,
    .hearts = 1,
    .easesAfterLosses = true,
};

}  // namespace

Stage19::Stage19() : MoneyBarStage(kLayout) {}

std::unique_ptr<Stage19> Stage19::createScene() {
    return buildNode<Stage19>();
}
