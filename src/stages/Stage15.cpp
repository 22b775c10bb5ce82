#include "stages/Stage15.h"

namespace {

constexpr SpriteLayout kRoom[] = {
    {{"Stage/money.png"}, {537, 338}, {0, 0}, 5},
    {{"Stage/bigtree.png"}, {10, 467}, {0, 0}, 15},
    {{"Stage/goldpiri.png"}, {95, 950}, {0, 0}, 19, false},
    {{"Stage/piri.png"}, {106, 950}, {0, 0}, 18, false},
    {{}, {0, 0}, {0, 0}, 20},
    {{"Stage/snake2-1.png"}, {288, 236}, {0, 0}, 10},
};

constexpr RoomSprites kRoomSprites[] = {{RoomPlace::AfterHud, kRoom}};

constexpr auto kWalkUp = snakeScaresHusband(&Sound::angrysnake2sound, "Stage/snake2-2.png", {70, 223});

// The tune on the ordinary flute wakes the snake in a rage, and it leaves
// with the coin: game over 8.
constexpr Cue kRoused[] = {
    {30, &Sound::angrysnake2sound, SnakeSnake, {"Stage/snake2-2.png"}},
    {90, nullptr, SnakeSnake, {}, {}, Show::Hidden},
    {.at = 130, .gameOver = 8},
};

constexpr TouchArea kGoldenFluteArea{90, 250, 330, 380};

// The coin ends the attempt either way, so a player touches it last; the
// tree takes many touches, on its crown and its trunk.
constexpr TouchTarget kTouchTargets[] = {
    {kSnakeTreeCrown}, {kSnakeTreeTrunk},  {kSnakeCoinArea, TouchUse::Rare},
    {kSnakeFluteArea}, {kGoldenFluteArea}, {kSnakeDropArea, TouchUse::Drop},
};

const SnakeLayout kLayout{
    .frame = {.number = 15, .titleX = 47, .lineHeight = 500, .room = kRoomSprites},
    .upperItem = 11,
    .upperArea = kGoldenFluteArea,
    .upperTouch = 10,
    .fluteTouch = 3,
    .asleepPicture = "Stage/snake2-3.png",
    .goldenFlute = true,
    .walkUp = kWalkUp,
    .poke = {},
    .roused = kRoused,
};

}  // namespace

Stage15::Stage15() : SnakeStage(kLayout) {}

std::unique_ptr<Stage15> Stage15::createScene() {
    return buildNode<Stage15>();
}

TouchTargets Stage15::touchTargets() {
    return kTouchTargets;
}
