#include "stages/Stage17.h"

namespace {

enum RoomRow {
    Face,
    LowerPipe1,
    UpperPipe1,
    LowerPipe2,
    UpperPipe2,
    LowerPipe3,
    UpperPipe3,
    LowerPipe4,
    UpperPipe4,
    Coin,
    TapSign,
    TopStrip,
    DarkBand,
    Hint
};

// The top strip hides where the upper pipes of pairs 2 to 4 end, but not
// the first pair, drawn over it: that one really reaches the top.
constexpr SpriteLayout kRoom[] = {
    {{"Stage/nampyunface.png"}, {80, 545}, {0, 0}, 9},
    {{"Stage/pipe1.png"}, {1870, -10}, {0, 0}, 3},
    {{"Stage/pipe2.png"}, {1870, 756}, {0, 0}, 3},
    {{"Stage/pipe1.png"}, {770, 60}, {0, 0}, 1},
    {{"Stage/pipe2.png"}, {770, 717}, {0, 0}, 1},
    {{"Stage/pipe1.png"}, {1070, 60}, {0, 0}, 1},
    {{"Stage/pipe2.png"}, {1070, 717}, {0, 0}, 1},
    {{"Stage/pipe1.png"}, {1370, 60}, {0, 0}, 1},
    {{"Stage/pipe2.png"}, {1370, 717}, {0, 0}, 1},
    {{"Stage/money.png"}, {2024, 565}, {0, 0}, 5},
    {{"Stage/tapplease.png"}, {320, 350}, {0.5f, 0.5f}, 15},
    {{"Intro/background.png"}, {0, 1029}, {0, 0}, 2},
    {{"Intro/adsblack.png"}, {0, 1036}, {0, 0}, 999},
    {{"Stage/hint1-1.png"}, {770, 900}, {0, 0}, 7, false},
};

constexpr RoomSprites kRoomSprites[] = {{RoomPlace::AfterHud, kRoom}};

// In the order they are tested; the ground is the inventory bar.
constexpr PipeObstacle kObstacles[] = {
    {{1870, -10, 116, 450}, LowerPipe1}, {{1870, 756, 116, 450}, UpperPipe1}, {{0, 0, 640, 154}},
    {{770, 60, 116, 450}, LowerPipe2},   {{770, 717, 116, 312}, UpperPipe2},  {{1070, 60, 116, 450}, LowerPipe3},
    {{1070, 717, 116, 312}, UpperPipe3}, {{1370, 60, 116, 450}, LowerPipe4},  {{1370, 717, 116, 312}, UpperPipe4},
};
constexpr int kSecondLowerPipe = 3;

const PipeLayout kLayout{
    .frame = {.number = 17, .titleX = 47, .heldItem = false, .room = kRoomSprites},
    .rows = {.face = Face, .coin = Coin, .tapSign = TapSign, .hint = Hint},
    .obstacles = kObstacles,
    .hintObstacle = kSecondLowerPipe,
    .coinX = 2024,
    // Just under the top strip, where the short upper pipes end.
    .ceiling = 1029,
    .voiceFirst = false,
    .countsGameOvers = true,
};

}  // namespace

Stage17::Stage17() : PipeStage(kLayout) {}

std::unique_ptr<Stage17> Stage17::createScene() {
    return buildNode<Stage17>();
}
