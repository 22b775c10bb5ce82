/*
 * Supplies LadderStage with the data for stage 4: rigged is off, and the only sprite row defined
 * here is a face, hidden at first, between the ladder room's top and bottom rows.
 */
#include "stages/Stage4.h"

namespace {

constexpr SpriteLayout kFace[] = {
    {{"Stage/nampyunface4.png"}, {0, 0}, {0.5f, 0.5f}, 3, false},
};

constexpr RoomSprites kRoomSprites[] = {
    {RoomPlace::AfterHud, kLadderRoomTop},
    {RoomPlace::AfterHud, kFace},
    {RoomPlace::AfterHud, kLadderRoomBottom},
};

const LadderLayout kLayout{
    .frame = {.number = 4, .titleX = 37, .heldItem = false, .menuCoverZ = 52, .room = kRoomSprites},
    .rigged = false,
};

}  // namespace

Stage4::Stage4() : LadderStage(kLayout) {}

std::unique_ptr<Stage4> Stage4::createScene() {
    return buildNode<Stage4>();
}
