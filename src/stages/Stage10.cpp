#include "stages/Stage10.h"

namespace {

const ChaseLayout kLayout{
    .frame =
        {.number = 10, .titleX = 47, .background = "Intro/mousebackground2.png", .heldItem = false, .menuCoverZ = 110},
    .goal = {"Stage/moneymouse.png"},
    .goalPosition = {274, 910},
    .face = {"Stage/nampyunface2.png"},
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
