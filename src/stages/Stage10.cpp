/*
 * Supplies the sprites and settings of one maze to ChaseStage and adds no behaviour of its own.
 */
#include "stages/Stage10.h"

namespace {

// The goal at the top, the face at its start, the move buttons.
constexpr SpriteLayout kRoom[] = {
    {{"Stage/moneymouse.png"}, {274, 910}, {0, 0}, 5},
    {{"Stage/nampyunface2.png"}, {585, 200}, {0, 0}, 9},
    {{"Stage/movebutton.png"}, {0, 0}, {0, 0}, 60},
    {{"Stage/crazywife.png"}, {0, 0}, {0, 0}, 999, false},
};

constexpr RoomSprites kRoomSprites[] = {{RoomPlace::AfterHud, kRoom}};

// The first two numbers of faceBox, 585 and 200, repeat the position of the face in kRoom. Change
// both together, or the box no longer starts where the face is drawn.
const ChaseLayout kLayout{
    .frame = {.number = 10,
              .titleX = 47,
              .background = "Intro/mousebackground2.png",
              .heldItem = false,
              .menuCoverZ = 110,
              .room = kRoomSprites},
    .faceBox = {585, 200, 25, 25},
    .faceMirrored = true,
    .step = 3,
    .walls = kStage10Walls,
    .topLine = 919,
    .crashFace = nullptr,
    .crashVoiceFrame = 13,
    .trapCoin = true,
};

}  // namespace

Stage10::Stage10() : ChaseStage(kLayout) {}

std::unique_ptr<Stage10> Stage10::createScene() {
    return buildNode<Stage10>();
}
