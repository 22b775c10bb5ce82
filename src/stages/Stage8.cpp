/*
 * Describes the snake room of stage 8 as data. Sprites, items and the snake's reactions travel in
 * one layout to the SnakeStage constructor, while the static touchTargets hands out the touch
 * places without needing a stage object.
 */
#include "stages/Stage8.h"

namespace {

constexpr SpriteLayout kRoom[] = {
    {{"Stage/money.png"}, {537, 338}, {0, 0}, 5},
    {{"Stage/bigtree.png"}, {10, 467}, {0, 0}, 15},
    {{"ItemInven/item2.png"}, {95, 950}, {0, 0}, 17, false},
    {{"Stage/piri.png"}, {106, 950}, {0, 0}, 18, false},
    {{}, {0, 0}, {0, 0}, 20},
    {{"Stage/snake1-1.png"}, {318, 236}, {0, 0}, 10},
};

constexpr RoomSprites kRoomSprites[] = {{RoomPlace::AfterHud, kRoom}};

// Both scares share their sound and picture; only the x of the last point differs, 70 for the walk
// up and 20 for the poke.
constexpr auto kWalkUp = snakeScaresHusband(&Sound::angrysnake1sound, "Stage/snake1-2.png", {70, 223});
constexpr auto kPoke = snakeScaresHusband(&Sound::angrysnake1sound, "Stage/snake1-2.png", {20, 223});

// Covers item 2 low in the room, at y 350 to 410, not at y 950 where its row in kRoom first puts
// it. The touch table and the layout share this constant, so they cannot drift apart.
constexpr TouchArea kItem2Area{90, 260, 350, 410};

// The coin ends the attempt either way, so a player touches it last; the
// tree takes many touches, on its crown and its trunk.
constexpr TouchTarget kTouchTargets[] = {
    {kSnakeTreeCrown},
    {kSnakeTreeTrunk},
    {kSnakeCoinArea, TouchUse::Rare},
    {kSnakeFluteArea},
    {kItem2Area},
    {kSnakeDropArea, TouchUse::Drop},
    {kSnakePokeArea, TouchUse::Drop},
};

const SnakeLayout kLayout{
    .frame = {.number = 8, .titleX = 37, .lineHeight = 500, .room = kRoomSprites},
    .upperItem = 2,
    .upperArea = kItem2Area,
    .upperTouch = 3,
    .fluteTouch = 10,
    .asleepPicture = "Stage/snake1-3.png",
    .goldenFlute = false,
    .walkUp = kWalkUp,
    .poke = kPoke,
    .roused = {},
};

}  // namespace

Stage8::Stage8() : SnakeStage(kLayout) {}

std::unique_ptr<Stage8> Stage8::createScene() {
    return buildNode<Stage8>();
}

TouchTargets Stage8::touchTargets() {
    return kTouchTargets;
}
