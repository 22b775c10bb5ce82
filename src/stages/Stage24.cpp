#include "stages/Stage24.h"

namespace {

enum RoomRow { Coin, WifeMoney, Flash, Character, Visitor };

constexpr SpriteLayout kRoom[] = {
    {{"Stage/money.png"}, {411, 400}, {0, 0}, 16},
    {{"Stage/wifemoney1.png"}, {427, 232}, {0, 0}, 14},
    {{}, {74, 283}, {0, 0}, 10},
    {{"Action/action21.png"}, {120, 211}, {0, 0}, 12, false},
    {{"Action/action20-1.png"}, {37, 287}, {0, 0}, 11, false},
};

constexpr RoomSprites kRoomSprites[] = {{RoomPlace::AfterHud, kRoom}};

// The flash opens and closes the same way on the way in and on the way out.
constexpr Cue kFlash[] = {
    {1, &Sound::teleportsound, Flash, {"Stage/teleport1.png"}, {}, Show::Shown},
    {4, nullptr, Flash, {"Stage/teleport2.png"}},
    {7, nullptr, Flash, {"Stage/teleport3.png"}},
    {10, nullptr, Flash, {"Stage/teleport2.png"}},
    {13, nullptr, Flash, {"Stage/teleport1.png"}},
    {16, nullptr, Flash, {}, {}, Show::Hidden},
};

// Counts 50 and 120 each change both figures in one frame, and the coin goes at 120. The last cue,
// at 200, is also where kSteps ends this step.
constexpr Cue kTakeTheCoin[] = {
    {0, nullptr, Visitor, {}, {}, Show::Shown},        {50, nullptr, Character, {}, {}, Show::Shown},
    {50, nullptr, Visitor, {"Action/action20-2.png"}}, {120, nullptr, Visitor, {"Action/action20-3.png"}},
    {120, nullptr, Character, {}, {}, Show::Hidden},   {120, nullptr, Coin, {}, {}, Show::Hidden},
    {200, nullptr, Visitor, {}, {}, Show::Hidden},
};

constexpr Cue kWifeFindsOut[] = {
    {30, nullptr, WifeMoney, {"Stage/wifemoney2.png"}},
    {.at = 90, .clear = true, .money = 5},
};

// The way out starts in the frame the visitor goes, its counter at 1.
constexpr OneTapStep kSteps[] = {
    {kFlash, 16, 0},
    {kTakeTheCoin, 200, 1},
    {kFlash, 16, 1},
    {kWifeFindsOut},
};

// The coin and 10 points around it on every side.
constexpr TouchArea kCoinArea{401, 495, 390, 484};

constexpr TouchTarget kTouchTargets[] = {{kCoinArea}};

const OneTapLayout kLayout{
    .frame = {.number = 24, .titleX = 51, .lineHeight = 380, .room = kRoomSprites},
    .coin = kCoinArea,
    .steps = kSteps,
};

}  // namespace

Stage24::Stage24() : OneTapStage(kLayout) {}

std::unique_ptr<Stage24> Stage24::createScene() {
    return buildNode<Stage24>();
}

TouchTargets Stage24::touchTargets() {
    return kTouchTargets;
}
