#include "stages/Stage11.h"

namespace {

enum RoomRow { Face, LowerPipe, UpperPipe, Coin, TapSign, DarkBand };

constexpr SpriteLayout kRoom[] = {
    {{"Stage/nampyunface.png"}, {80, 545}, {0, 0}, 9},
    {{"Stage/pipe1.png"}, {770, 10}, {0, 0}, 1},
    {{"Stage/pipe2.png"}, {770, 736}, {0, 0}, 1},
    {{"Stage/money.png"}, {924, 565}, {0, 0}, 5},
    {{"Stage/tapplease.png"}, {320, 350}, {0.5f, 0.5f}, 15},
    {{"Intro/adsblack.png"}, {0, 1036}, {0, 0}, 999},
};

constexpr RoomSprites kRoomSprites[] = {{RoomPlace::AfterHud, kRoom}};

// In the order they are tested; the ground is the inventory bar.
constexpr PipeObstacle kObstacles[] = {
    {{770, 10, 116, 450}, LowerPipe},
    {{770, 736, 116, 450}, UpperPipe},
    {{0, 0, 640, 154}},
};

const PipeLayout kLayout{
    .frame = {.number = 11, .titleX = 42, .heldItem = false, .room = kRoomSprites},
    .rows = {.face = Face, .coin = Coin, .tapSign = TapSign},
    .obstacles = kObstacles,
    .coinX = 924,
    // The top of the screen: the upper pipe reaches past it.
    .ceiling = 1135,
    .voiceFirst = true,
};

}  // namespace

Stage11::Stage11() : PipeStage(kLayout) {}

std::unique_ptr<Stage11> Stage11::createScene() {
    return buildNode<Stage11>();
}
