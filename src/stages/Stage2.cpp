/*
 * Describes this maze as data, its sprites, walls, step and crash picture, and leaves the play
 * itself to the chase base class.
 */
#include "stages/Stage2.h"

namespace {

// The goal at the top, the face at its start, the move buttons.
constexpr SpriteLayout kRoom[] = {
    {{"Stage/money.png"}, {33, 910}, {0, 0}, 5},
    {{"Stage/nampyunface.png"}, {270, 175}, {0, 0}, 9},
    {{"Stage/movebutton.png"}, {0, 0}, {0, 0}, 60},
};

constexpr RoomSprites kRoomSprites[] = {{RoomPlace::AfterHud, kRoom}};

// The face's box starts at 270, 175, the same point as its sprite in kRoom; move one and the other
// must follow.
const ChaseLayout kLayout{
    .frame = {.number = 2,
              .titleX = 35,
              .background = "Intro/mousebackground1.png",
              .heldItem = false,
              .menuCoverZ = 110,
              .room = kRoomSprites},
    .faceBox = {270, 175, 79, 85},
    .faceMirrored = false,
    .step = 2,
    .walls = kStage2Walls,
    .topLine = 819,
    .crashFace = "Stage/nampyunface3.png",
    .crashVoiceFrame = 8,
    .trapCoin = false,
};

}  // namespace

Stage2::Stage2() : ChaseStage(kLayout) {}

std::unique_ptr<Stage2> Stage2::createScene() {
    return buildNode<Stage2>();
}
