#include "stages/Stage2.h"

namespace {

const ChaseLayout kLayout{
    .frame =
        {.number = 2, .titleX = 35, .background = "Intro/mousebackground1.png", .heldItem = false, .menuCoverZ = 110},
    .goal = {"Stage/money.png"},
    .goalPosition = {33, 910},
    .face = {"Stage/nampyunface.png"},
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
