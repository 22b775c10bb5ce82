#include "stages/Stage23.h"

#include "platform/Sprite.h"

namespace {

enum RoomRow { Coin, SpiderHand, Thread, WifeMoney };

constexpr SpriteLayout kRoom[] = {
    {{"Stage/money.png"}, {411, 490}, {0, 0}, 6},
    {{"Stage/spiderhand.png"}, {0, 821}, {0, 0}, 5, false},
    // Hangs from the hand: only its left part, as wide as it has grown.
    {{}, {92, 873}, {0, 1}, 4},
    {{"Stage/wifemoney1.png"}, {427, 322}, {0, 0}, 1},
};

constexpr RoomSprites kRoomSprites[] = {{RoomPlace::AfterHud, kRoom}};

constexpr const char* kThreadPicture = "Stage/spidersil.png";
constexpr float kThreadHeight = 359;

// The thread starts growing the frame after the spider is heard, until it
// reaches the coin.
constexpr int kSpiderHeard = 40;
constexpr int kThreadGrowth = 20;
constexpr int kThreadReach = 354;
// It starts winding up the frame after the pull is heard, drawing the coin
// along, until it is back at the hand.
constexpr int kPullHeard = 70;
constexpr int kCoinStep = 3;
constexpr int kThreadWoundUp = 20;

constexpr Cue kThreadGrows[] = {
    {0, nullptr, SpiderHand, {}, {}, Show::Shown},
    {kSpiderHeard, &Sound::spidersound},
};

constexpr Cue kCoinPulledUp[] = {
    {kPullHeard, &Sound::spidersilsound},
};

constexpr Cue kWifeFindsOut[] = {
    {30, nullptr, Coin, {}, {}, Show::Hidden},   {30, nullptr, SpiderHand, {}, {}, Show::Hidden},
    {30, nullptr, Thread, {}, {}, Show::Hidden}, {60, nullptr, WifeMoney, {"Stage/wifemoney2.png"}},
    {.at = 120, .clear = true, .money = 4},
};

// The first two steps end where the thread does.
constexpr OneTapStep kSteps[] = {
    {kThreadGrows},
    {kCoinPulledUp},
    {kWifeFindsOut},
};

// The coin and ten points around it.
constexpr TouchArea kCoinArea{401, 495, 480, 574};

constexpr TouchTarget kTouchTargets[] = {{kCoinArea}};

const OneTapLayout kLayout{
    .frame = {.number = 23, .titleX = 51, .lineHeight = 380, .room = kRoomSprites},
    .coin = kCoinArea,
    .steps = kSteps,
};

}  // namespace

Stage23::Stage23() : OneTapStage(kLayout) {}

std::unique_ptr<Stage23> Stage23::createScene() {
    return buildNode<Stage23>();
}

TouchTargets Stage23::touchTargets() {
    return kTouchTargets;
}

void Stage23::sceneFunction(int step) {
    if (step == ThreadGrows && sceneCounter() > kSpiderHeard) {
        m_threadWidth += kThreadGrowth;
        drawThread();
        if (m_threadWidth > kThreadReach) nextStep(0);
    } else if (step == CoinPulledUp && sceneCounter() > kPullHeard) {
        m_coinX -= kCoinStep;
        m_coinY += kCoinStep;
        room(Coin).setPosition(static_cast<float>(m_coinX), static_cast<float>(m_coinY));
        m_threadWidth -= kCoinStep;
        drawThread();
        if (m_threadWidth <= kThreadWoundUp) nextStep(0);
    }
}

void Stage23::drawThread() {
    Sprite& thread = room(Thread);
    thread.setTexture(kThreadPicture);
    thread.setTextureRect({0, 0, static_cast<float>(m_threadWidth), kThreadHeight});
    thread.setAnchorPoint(0, 1);
}
