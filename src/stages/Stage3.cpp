#include "stages/Stage3.h"

#include "platform/Sprite.h"
#include "stages/RoomWalk.h"

namespace {

constexpr int kCleanerItem = 14;
constexpr int kTongsItem = 18;

enum RoomRow { Money, Cleaner, Tongs, Tacks, Actor };

constexpr SpriteLayout kMoney[] = {
    {{"Stage/money.png"}, {537, 248}, {0, 0}, 30},
};

constexpr SpriteLayout kRoom[] = {
    {{"Stage/cleangi.png"}, {26, 342}, {0, 0}, 10},
    {{"Stage/jipge.png"}, {484, 360}, {0, 0}, 10},
    {{"Stage/apjung5.png"}, {235, 212}, {0, 0}, 10},
    {{}, {0, 0}, {0, 0}, 33},
};

constexpr RoomSprites kRoomSprites[] = {
    {RoomPlace::AfterStageNumber, kMoney},
    {RoomPlace::AfterHud, kRoom},
};

constexpr StageLayout kLayout{.number = 3, .titleX = 37, .lineHeight = 380, .room = kRoomSprites};

// The cleaner comes in from off the left edge and sweeps the floor, two
// points a frame; the tacks go as it passes over them.
constexpr int kSweepStartX = -402;
constexpr Walk kSweep{2, 219, 253};
constexpr int sweptTo(int x) {
    return (x - kSweepStartX) / kSweep.step;
}
constexpr int kSwept = sweptTo(kSweep.last + 1);
// It rests a moment over the bare floor, then stands back in its corner.
constexpr int kCleanerBack = kSwept + 69;

constexpr Cue kSweepCues[] = {
    {sweptTo(-150), &Sound::cleangisound},
    {sweptTo(-110), nullptr, Tacks, {"Stage/apjung4.png"}},
    {sweptTo(-60), nullptr, Tacks, {"Stage/apjung3.png"}},
    {sweptTo(70), nullptr, Tacks, {"Stage/apjung2.png"}},
    {sweptTo(110), nullptr, Tacks, {"Stage/apjung1.png"}},
    {sweptTo(180), nullptr, Money, {}, {}, Show::Hidden},
    {kSwept, nullptr, Tacks, {}, {}, Show::Hidden},
    {kCleanerBack, nullptr, Cleaner, {}, {}, Show::Shown},
    {kCleanerBack, nullptr, Actor, {}, {}, Show::Hidden},
};

// The husband walks to the money spot; counted from the frame he gets there.
constexpr Walk kWalkOntoTacks{2, 193, 236};
constexpr int kMoneyWalkStartX = -280;
constexpr int kTongsWalkStartX = -366;

constexpr Cue kTongsWalkCues[] = {
    {20, &Sound::bloodsound, Actor, {"Action/action1-6.png"}},
    {90, &Sound::voicebyucksound, Actor, {"GameOver/gameover11.png"}},
    {140, nullptr, Actor, {}, {}, Show::Hidden},
    {.at = 190, .gameOver = 11},
};

constexpr Cue kMoneyWalkCues[] = {
    {20, &Sound::bloodsound, Actor, {"Action/action1-5.png"}},
    {90, &Sound::voicebyucksound, Actor, {"GameOver/gameover10.png"}},
    {140, nullptr, Actor, {}, {}, Show::Hidden},
    {.at = 190, .gameOver = 10},
};

constexpr Cue kHandInCleanerCues[] = {
    {40, nullptr, Actor, {"Action/action1-7.png"}},
    {110, &Sound::voicebyucksound, Actor, {"GameOver/gameover12.png"}},
    {160, nullptr, Actor, {}, {}, Show::Hidden},
    {.at = 210, .gameOver = 12},
};

constexpr Cue kTongsInCleanerCues[] = {
    {70, nullptr, Cleaner, {"Stage/cleangi3.png"}},
    {70, nullptr, Actor, {}, {}, Show::Hidden},
    {.at = 120, .clear = true},
};

// Tested in this order on touch-down. The closed and the unused cleaner
// share one place; the open cleaner is tested before the closed one, so the
// touch that opens it does not reach in as well.
constexpr TouchArea kMoneyArea{527, 621, 238, 332};
constexpr TouchArea kCleanerArea{50, 350, 380, 700};
constexpr TouchArea kOpenCleanerArea{280, 420, 350, 500};
constexpr TouchArea kTongsArea{470, 565, 360, 540};
// Where the carried items are let go.
constexpr TouchArea kFloorArea{235, 640, 160, 340};
constexpr TouchArea kOpenCleanerTarget{280, 420, 300, 500};
constexpr TouchArea kMoneySpot{520, 640, 180, 350};

constexpr TouchTarget kTouchTargets[] = {
    {kMoneyArea},
    {kCleanerArea},
    {kOpenCleanerArea},
    {kTongsArea},
    {kFloorArea, TouchUse::Drop},
    {kOpenCleanerTarget, TouchUse::Drop},
    {kMoneySpot, TouchUse::Drop},
};

}  // namespace

std::unique_ptr<Stage3> Stage3::createScene() {
    return buildNode<Stage3>();
}

TouchTargets Stage3::touchTargets() {
    return kTouchTargets;
}

Stage3::Stage3() : StageFrame(kLayout) {}

bool Stage3::init() {
    return initFrame();
}

void Stage3::stageTouchDown(Point p) {
    if (kMoneyArea.contains(p) && m_cleanerState == Unused) {
        m_actorX = kMoneyWalkStartX;
        showFigure(room(Actor), "Action/action1.png", {static_cast<float>(m_actorX), kWalkOntoTacks.y});
        startScene(MoneyWalk);
    }
    if (kCleanerArea.contains(p) && m_cleanerTaken == 0 && pickUp(kCleanerItem, &room(Cleaner))) m_cleanerTaken = 1;
    if (kOpenCleanerArea.contains(p) && m_cleanerState == Opened) {
        startScene(HandInCleaner);
        showFigure(room(Actor), "Action/action1.png", {91, 248});
    }
    if (kCleanerArea.contains(p) && m_cleanerState == Closed) {
        m_sound.cleanopensound();
        changePicture(room(Cleaner), {"Stage/cleangi2.png"}, {0, 0});
        m_cleanerState = Opened;
    }
    if (kTongsArea.contains(p) && m_tongsTaken == 0 && pickUp(kTongsItem, &room(Tongs))) m_tongsTaken = 1;
}

void Stage3::dropItem(Point p) {
    if (itemInHand() == kCleanerItem && kFloorArea.contains(p)) {
        m_actorX = kSweepStartX;
        showFigure(room(Actor), "Action/action14.png", {static_cast<float>(m_actorX), kSweep.y});
        useItem();
        startScene(Sweeping);
        return;
    }
    if (itemInHand() != kTongsItem) return;
    if (kOpenCleanerTarget.contains(p) && m_cleanerState == Opened) {
        // The tongs are not used up: they stay in the slot.
        startScene(TongsInCleaner);
        showFigure(room(Actor), "Action/action1-4.png", {4, 326});
        return;
    }
    if (kMoneySpot.contains(p)) {
        m_actorX = kTongsWalkStartX;
        showFigure(room(Actor), "Action/action1-4.png", {static_cast<float>(m_actorX), kWalkOntoTacks.y});
        useItem();
        startScene(TongsWalk);
    }
}

void Stage3::motionFunction() {
    switch (scenePhase()) {
    case Sweeping:
        sweepFunction();
        break;
    case TongsWalk:
    case MoneyWalk:
        walkOntoTacksFunction();
        break;
    case HandInCleaner:
        stepScene();
        playCues(kHandInCleanerCues);
        break;
    case TongsInCleaner:
        stepScene();
        playCues(kTongsInCleanerCues);
        break;
    default:
        break;
    }
}

void Stage3::sweepFunction() {
    walkStep(m_actorX, kSweep, room(Actor));
    stepScene();
    playCues(kSweepCues);
    if (sceneCounter() != kCleanerBack) return;
    endScene();
    m_cleanerState = Closed;
}

void Stage3::walkOntoTacksFunction() {
    // He counts nothing on the way; from the frame he gets there, the tacks.
    if (walkStep(m_actorX, kWalkOntoTacks, room(Actor)) == Stride::Walking) return;
    stepScene();
    playCues(scenePhase() == TongsWalk ? kTongsWalkCues : kMoneyWalkCues);
}
