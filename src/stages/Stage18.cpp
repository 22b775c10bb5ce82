#include "stages/Stage18.h"

#include "platform/Sprite.h"
#include "stages/FallArc.h"

#include <algorithm>

namespace {

constexpr int kClippersItem = 12;
constexpr int kLockItem = 6;
constexpr int kGift8Item = 8;
constexpr int kBallMoney = 2;
constexpr int kRunnerGameOver = 16;

// The clippers buzz for a while, the husband's head turning to and fro.
constexpr int kTrimFrom = 20;
constexpr int kTrimTo = 280;
constexpr int kTrimStride = 20;
constexpr int kHaircutEnds = 310;

// The lock waits a moment over the hose, then sinks into it.
constexpr int kLockSinksFrom = 20;
constexpr int kLockSinkStep = 5;
constexpr int kLockInHose = 220;
constexpr float kLockX = 363;
constexpr int kHoseGulpFrames = 19;

// The ball spins up 3 degrees a frame more every 5 frames to 45, keeps
// spinning 40 frames, rolls to x 150 and leaps up to the coin.
constexpr int kSpinUpFrames = 5;
constexpr int kSpinUpStep = 3;
constexpr int kFullSpin = 45;
constexpr int kRollStarts = 40;
constexpr float kBallFloor = 364;
constexpr int kRollStep = 10;
constexpr int kLeapFromX = 150;
constexpr int kLeapStep = 20;
constexpr int kCoinReached = 809;
constexpr int kBallCleared = 40;

// The runner jumps up, then dashes off to the right through the mound.
constexpr int kRunnerTop = 573;
constexpr int kRunnerJumpStep = 10;
constexpr float kRunnerX = 44;
constexpr int kDashFromX = 32;
constexpr float kDashY = 578;
constexpr int kDashStep = 25;
constexpr int kMoundHitX = 357;
constexpr int kOffScreenX = 639;
constexpr int kRunnerGone = 100;
constexpr float kMoundX = 214;
constexpr int kMoundGone = -500;

enum RoomRow { Coin, ClippersPicture, SpiritFigure, Gift7Picture, Gift8Picture, Hose, Husband, Mound, LockPicture };

constexpr SpriteLayout kCoinAndClippers[] = {
    {{"Stage/money.png"}, {540, 830}, {0, 0}, 30},
    {{"Stage/hairggang.png"}, {540, 262}, {0, 0}, 12},
};
constexpr auto kSpiritSprites = spiritSprites({229, 197}, 15, true, "Stage/sonic2.png");
constexpr SpriteLayout kRoom[] = {
    {{"Stage/hosu1.png"}, {233, 168}, {0, 0}, 11},
    {{"Action/action5-1.png"}, {30, 298}, {0, 0}, 13},
    {{"Stage/mount.png"}, {187, 352}, {0, 0}, 12},
    {{"ItemInven/item6.png"}, {62, 214}, {0, 0}, 15, false},
};

constexpr RoomSprites kRoomSprites[] = {
    {RoomPlace::AfterHud, kCoinAndClippers},
    {RoomPlace::AfterHud, kSpiritSprites},
    {RoomPlace::AfterHud, kRoom},
};

constexpr StageLayout kLayout{.number = 18, .titleX = 47, .lineHeight = 350, .room = kRoomSprites};

constexpr Cue kHaircut[] = {
    {10, &Sound::hairtrimmersound},
    {kHaircutEnds, nullptr, Husband, {"Action/action5-4.png"}},
    {kHaircutEnds, nullptr, LockPicture, {}, Point{62, 214}, Show::Shown},
};

constexpr TouchArea kClippersArea{530, 635, 250, 360};
constexpr TouchArea kLockArea{60, 190, 200, 310};
constexpr TouchArea kGift8Area{250, 350, 250, 370};
constexpr TouchArea kGift7Area{480, 590, 290, 390};
constexpr TouchArea kCoinArea{530, 624, 820, 914};
constexpr TouchArea kHeadArea{40, 140, 510, 680};
constexpr TouchArea kHoseArea{270, 570, 260, 500};

constexpr TouchTarget kTouchTargets[] = {
    {kClippersArea},
    {kLockArea},
    {kGift8Area},
    {kGift7Area},
    {kCoinArea},
    {kHeadArea, TouchUse::Drop},
    {kHoseArea, TouchUse::Drop},
};

}  // namespace

std::unique_ptr<Stage18> Stage18::createScene() {
    return buildNode<Stage18>();
}

TouchTargets Stage18::touchTargets() {
    return kTouchTargets;
}

Stage18::Stage18() : StageFrame(kLayout) {}

bool Stage18::init() {
    initFrame();
    m_spirit.bind(room(SpiritFigure), room(Gift7Picture), room(Gift8Picture));
    return true;
}

void Stage18::stageTouchDown(Point p) {
    if (kClippersArea.contains(p) && m_clippersTaken == 0 && pickUp(kClippersItem, &room(ClippersPicture))) {
        m_clippersTaken = 1;
        m_carried = Clippers;
    }
    if (kLockArea.contains(p) && m_hairState == LockLying && pickUp(kLockItem, &room(LockPicture))) {
        m_hairState = LockTaken;
        m_carried = Lock;
    }
    if (kGift8Area.contains(p) && m_hairState == GiftsOffered) takeGift(kGift8Item, Gift8Picture, Gift8Chosen, Gift8);
    if (kGift7Area.contains(p) && m_hairState == GiftsOffered) takeGift(kSpiritGift7, Gift7Picture, Gift7Chosen, Gift7);
    if (!kCoinArea.contains(p)) return;
    if (m_hairdo == BallHairdo) {
        m_moverX = 100;
        m_moverY = static_cast<int>(kBallFloor);
        changePicture(room(Husband), {"Stage/sonicgong1.png"}, {0.5f, 0.5f});
        room(Husband).setPosition(100, kBallFloor);
        startScene(BallScene);
        m_phase = 0;
    } else if (m_hairdo == RunnerHairdo) {
        m_moverX = static_cast<int>(kRunnerX);
        m_moverY = 428;
        changePicture(room(Husband), {"Stage/sonicgong3.png"}, {0, 0});
        room(Husband).setPosition(kRunnerX, 428);
        startScene(RunnerScene);
        m_phase = 0;
    }
}

void Stage18::takeGift(int item, int row, HairState chosen, Carried code) {
    // The spirit waits for the gift's card to close before it leaves.
    const bool slotFree = m_saveData.getitemfullonoff() != 1;
    if (slotFree) m_saveData.setokonoff(1);
    if (!pickUp(item, &room(row))) return;
    setBusy(true);
    m_hairState = chosen;
    m_carried = code;
}

void Stage18::dropItem(Point p) {
    if (kHeadArea.contains(p)) {
        if (m_carried == Clippers) {
            startScene(HaircutScene);
            useItem();
            m_carried = Nothing;
        } else if (m_carried == Gift8) {
            giveHairdo("Action/action7.png", RunnerHairdo);
        } else if (m_carried == Gift7) {
            giveHairdo("Action/action6.png", BallHairdo);
        }
    }
    if (kHoseArea.contains(p) && m_carried == Lock) {
        room(LockPicture).setVisible(true);
        room(LockPicture).setPosition(kLockX, static_cast<float>(m_lockY));
        startScene(HoseScene);
        m_phase = 0;
        useItem();
        m_carried = Nothing;
    }
}

void Stage18::giveHairdo(const char* picture, Hairdo hairdo) {
    m_sound.sonichairsound();
    // The new hair is taller: the picture stands on its bottom-right corner.
    changePicture(room(Husband), {picture}, {1, 0});
    room(Husband).setPosition(160, 300);
    m_hairdo = hairdo;
    useItem();
    m_carried = Nothing;
}

void Stage18::motionFunction() {
    switch (scenePhase()) {
    case HaircutScene:
        haircutFunction();
        break;
    case HoseScene:
        hoseFunction();
        break;
    case BallScene:
        ballFunction();
        break;
    case RunnerScene:
        runnerFunction();
        break;
    default:
        break;
    }
    moundFunction();
    spiritFadeFunction();
}

void Stage18::haircutFunction() {
    const int counter = stepScene();
    if (counter >= kTrimFrom && counter <= kTrimTo && counter % kTrimStride == 0) {
        const bool turned = (counter / kTrimStride) % 2 == 1;
        changePicture(room(Husband), {turned ? "Action/action5-3.png" : "Action/action5-2.png"}, {0, 0});
    }
    playCues(kHaircut);
    if (counter == kHaircutEnds) {
        endScene();
        m_hairState = LockLying;
    }
}

void Stage18::hoseFunction() {
    switch (m_phase) {
    case 0:
        if (stepScene() < kLockSinksFrom) return;
        m_lockY -= kLockSinkStep;
        room(LockPicture).setPosition(kLockX, static_cast<float>(m_lockY));
        if (m_lockY != kLockInHose) return;
        m_sound.sonichairhosusound();
        room(LockPicture).setVisible(false);
        changePicture(room(Hose), {"Stage/hosu2.png"}, {0, 0});
        setSceneCounter(0);
        m_phase = 1;
        return;
    case 1:
        if (stepScene() <= kHoseGulpFrames) return;
        changePicture(room(Hose), {"Stage/hosu1.png"}, {0, 0});
        setSceneCounter(0);
        m_phase = 2;
        // The spirit starts to rise in this very frame.
        [[fallthrough]];
    default:
        if (!m_spirit.appear(m_sound)) return;
        m_phase = 0;
        m_hairState = GiftsOffered;
        endScene();
    }
}

void Stage18::ballFunction() {
    m_spinAngle += m_spinSpeed;
    room(Husband).setRotation(static_cast<float>(m_spinAngle));
    if (m_phase < 2) gongFunction();
    switch (m_phase) {
    case 0:
        if (stepScene() == kSpinUpFrames && m_spinSpeed < kFullSpin) {
            m_spinSpeed += kSpinUpStep;
            setSceneCounter(0);
        } else if (m_spinSpeed == kFullSpin && sceneCounter() == kRollStarts) {
            m_sound.nuclesmove2sound();
            setSceneCounter(0);
            m_phase = 1;
        }
        break;
    case 1:
        m_moverX += kRollStep;
        room(Husband).setPosition(static_cast<float>(m_moverX), kBallFloor);
        if (m_moverX == kLeapFromX) m_phase = 2;
        break;
    case 2:
        m_moverX += kLeapStep;
        m_moverY += kLeapStep;
        room(Husband).setPosition(static_cast<float>(m_moverX), static_cast<float>(m_moverY));
        if (m_moverY > kCoinReached) {
            m_sound.soniceatsound();
            room(Coin).setVisible(false);
            room(Husband).setVisible(false);
            m_phase = 3;
        }
        break;
    default:
        if (stepScene() == kBallCleared) stageClear(kBallMoney);
        break;
    }
}

void Stage18::gongFunction() {
    // The faster the ball spins, the quicker the gong.
    ++m_gongCounter;
    const int every = m_spinSpeed <= 15 ? 30 : m_spinSpeed <= 30 ? 20 : 7;
    if (m_gongCounter != every) return;
    m_sound.sonicgongsound();
    m_gongCounter = 0;
}

void Stage18::runnerFunction() {
    switch (m_phase) {
    case 0:
        if (m_moverY == 428) m_sound.jumpsound();
        if (m_moverY <= kRunnerTop) {
            m_moverY += kRunnerJumpStep;
            room(Husband).setPosition(kRunnerX, static_cast<float>(m_moverY));
        }
        if (m_moverY > kRunnerTop) {
            m_moverX = kDashFromX;
            m_phase = 1;
            changePicture(room(Husband), {"Stage/sonicnucles.png"}, {0, 0});
        }
        break;
    case 1:
        if (m_moverX == kDashFromX) m_sound.nuclesmovesound();
        m_moverX += kDashStep;
        room(Husband).setPosition(static_cast<float>(m_moverX), kDashY);
        if (m_moverX == kMoundHitX) {
            m_sound.allpipebreaksound();
            changePicture(room(Mound), {"Stage/mount2.png"}, {0, 0});
            room(Mound).setPosition(kMoundX, static_cast<float>(m_moundY));
            m_moundFalling = 1;
        }
        if (m_moverX > kOffScreenX) {
            setSceneCounter(0);
            m_phase = 2;
        }
        break;
    default:
        if (stepScene() == kRunnerGone) stageGameOver(kRunnerGameOver);
        break;
    }
}

void Stage18::moundFunction() {
    if (m_moundFalling == 0) return;
    ++m_moundCounter;
    m_moundY = fallArcStep(m_moundY, m_moundCounter);
    room(Mound).setPosition(kMoundX, static_cast<float>(m_moundY));
    if (m_moundY < kMoundGone) m_moundFalling = 0;
}

void Stage18::spiritFadeFunction() {
    if (m_saveData.getokonoff() != 2) return;
    if (!m_spirit.fadeAway(m_sound, {&room(Gift7Picture), &room(Gift8Picture)})) return;
    setBusy(false);
    m_saveData.setokonoff(0);
}
