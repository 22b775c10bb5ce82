/*
 * Plays a chain of item puzzles that ends in one of two animated runs. Drops in dropItem() start
 * the haircut and hose scenes or give a hairdo; m_hairState records how far the lock and the gifts
 * have come, and m_hairdo decides what a touch on the coin starts. motionFunction() advances the
 * running scene, then moves the mound and the departing spirit, which do not depend on the scene.
 * The ball and the runner share the Husband sprite and m_moverX and m_moverY, so stageTouchDown()
 * sets these before either run.
 */
#include "stages/Stage18.h"

#include "platform/Sprite.h"
#include "stages/FallArc.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kClippersItem = 12;
constexpr int kLockItem = 6;
constexpr int kGift8Item = 8;
constexpr int kBallMoney = 2;
constexpr int kRunnerGameOver = 16;

// The clippers buzz for a while, the husband's head turning to and fro.
constexpr int kTrimFrom = 20;
// Trimming changes the picture at 20, 40 and so on to 280, 14 times in all; the last one then
// stays until the haircut ends at 310.
constexpr int kTrimTo = 280;
constexpr int kTrimStride = 20;
constexpr int kHaircutEnds = 310;

// The lock waits a moment over the hose and sinks into it; the spirit
// rises as soon as the hose has swallowed it.
constexpr HoseGulpLayout kLockIntoHose{
    .x = 363,
    .fromY = 440,
    .intoY = 220,
    .sinksFrom = 20,
    .sinkStep = 5,
    .gulp = &Sound::sonichairhosusound,
    .gulpFrames = 20,
    .spiritFrom = 20,
};

// The ball spins up 3 degrees a frame more every 5 frames to 45, keeps
// spinning 40 frames, rolls to x 150 and leaps up to the coin.
constexpr int kSpinUpFrames = 5;
constexpr int kSpinUpStep = 3;
// Has to be a multiple of kSpinUpStep, because ballFunction() waits for exactly this speed: 15
// rises of 3 give 45, after 75 frames.
constexpr int kFullSpin = 45;
constexpr int kRollStarts = 40;
constexpr float kBallStartX = 100;
constexpr float kBallFloor = 364;
constexpr int kRollStep = 10;
// Tested for equality, so it must lie a whole number of roll steps from the start: 100 plus 5
// times 10.
constexpr int kLeapFromX = 150;
constexpr int kLeapStep = 20;
// The leap climbs from 364 by 20 a frame: 804 after 22 frames is still too low, 824 after 23
// counts as there, with x at 610.
constexpr int kCoinReached = 809;
constexpr int kBallCleared = 40;

// The faster the ball spins, the quicker the gong: every so many frames up
// to each spin speed.
struct GongBeat {
    int spinUpTo;
    int every;
};
constexpr GongBeat kGongBeats[] = {{15, 30}, {30, 20}, {kFullSpin, 7}};

// The first bound not below the spin wins, so the table must stay in ascending order: a spin of 15
// gives 30 frames, 18 gives 20 and 33 gives 7.
int gongEvery(int spin) {
    for (const GongBeat& beat : kGongBeats)
        if (spin <= beat.spinUpTo) return beat.every;
    return kGongBeats[std::size(kGongBeats) - 1].every;
}

// The runner jumps up, then dashes off to the right through the mound.
constexpr int kRunnerTop = 573;
constexpr int kRunnerJumpStep = 10;
constexpr float kRunnerX = 44;
constexpr int kRunnerStartY = 428;
constexpr int kDashFromX = 32;
// The height the jump ends at: 15 steps of 10 from 428 first pass kRunnerTop at 578, so the dash
// starts without a jolt.
constexpr float kDashY = 578;
constexpr int kDashStep = 25;
// Must be hit exactly: 13 dash steps of 25 from 32 make 357. With another start or step the mound
// might never break.
constexpr int kMoundHitX = 357;
constexpr int kOffScreenX = 639;
constexpr int kRunnerGone = 100;
constexpr float kMoundX = 214;
constexpr int kMoundGone = -500;

// Numbers the sprites across the three tables in the order kRoomSprites lists them, with three
// rows for the spirit and its gifts in the middle.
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

Stage18::Stage18() : StageFrame(kLayout), m_hoseGulp(kLockIntoHose) {}

// The sprites can be bound only after initFrame() has set up the room. The hose gets the spirit
// too, since the spirit rises out of it.
bool Stage18::init() {
    initFrame();
    m_spirit.bind(room(SpiritFigure), room(Gift7Picture), room(Gift8Picture));
    m_hoseGulp.bind(room(LockPicture), room(Hose), m_spirit);
    return true;
}

// Turns the item in the slot into what this room can use. Anything else counts as Nothing, which
// also keeps it from being dragged.
Stage18::Carried Stage18::carried() const {
    switch (itemInHand()) {
    case kClippersItem:
        return Clippers;
    case kLockItem:
        return Lock;
    case kGift8Item:
        return Gift8;
    case kSpiritGift7:
        return Gift7;
    default:
        return Nothing;
    }
}

void Stage18::stageTouchDown(Point p) {
    if (kClippersArea.contains(p) && m_clippersTaken == 0 && pickUp(kClippersItem, &room(ClippersPicture)))
        m_clippersTaken = 1;
    if (kLockArea.contains(p) && m_hairState == LockLying && pickUp(kLockItem, &room(LockPicture)))
        m_hairState = LockTaken;
    if (kGift8Area.contains(p) && m_hairState == GiftsOffered) takeGift(kGift8Item, Gift8Picture, Gift8Chosen);
    // Taking gift 8 moves m_hairState on from GiftsOffered, and so does gift 7, so only one of the
    // two can ever be had.
    if (kGift7Area.contains(p) && m_hairState == GiftsOffered) takeGift(kSpiritGift7, Gift7Picture, Gift7Chosen);
    if (!kCoinArea.contains(p)) return;
    // Without a hairdo the touch does nothing. The ball is anchored at its centre so that it turns
    // on the spot; the runner goes back to the bottom-left corner.
    if (m_hairdo == BallHairdo) {
        m_moverX = static_cast<int>(kBallStartX);
        m_moverY = static_cast<int>(kBallFloor);
        changePicture(room(Husband), {"Stage/sonicgong1.png"}, {0.5f, 0.5f});
        room(Husband).setPosition(kBallStartX, kBallFloor);
        startScene(BallScene);
        m_ballStep = BallStep::SpinningUp;
    } else if (m_hairdo == RunnerHairdo) {
        m_moverX = static_cast<int>(kRunnerX);
        m_moverY = kRunnerStartY;
        changePicture(room(Husband), {"Stage/sonicgong3.png"}, {0, 0});
        room(Husband).setPosition(kRunnerX, kRunnerStartY);
        startScene(RunnerScene);
        m_runnerStep = RunnerStep::Jumping;
    }
}

// okonoff is set to 1 before pickUp(), and only with a free slot, so a full slot leaves it alone.
// The room then stays busy until spiritFadeFunction() has seen the spirit off.
void Stage18::takeGift(int item, int row, HairState chosen) {
    // The spirit waits for the gift's card to close before it leaves.
    const bool slotFree = m_saveData.getitemfullonoff() != 1;
    if (slotFree) m_saveData.setokonoff(1);
    if (!pickUp(item, &room(row))) return;
    setBusy(true);
    m_hairState = chosen;
}

void Stage18::dropItem(Point p) {
    if (kHeadArea.contains(p)) {
        if (carried() == Clippers) {
            startScene(HaircutScene);
            useItem();
        } else if (carried() == Gift8) {
            giveHairdo("Action/action7.png", RunnerHairdo);
        } else if (carried() == Gift7) {
            giveHairdo("Action/action6.png", BallHairdo);
        }
    }
    if (kHoseArea.contains(p) && carried() == Lock) {
        m_hoseGulp.start();
        startScene(HoseScene);
        useItem();
    }
}

// The hairdo settles the outcome: RunnerHairdo leads to the game over, BallHairdo to the coin.
void Stage18::giveHairdo(const char* picture, Hairdo hairdo) {
    m_sound.sonichairsound();
    // The new hair is taller: the picture stands on its bottom-right corner.
    changePicture(room(Husband), {picture}, {1, 0});
    room(Husband).setPosition(160, 300);
    m_hairdo = hairdo;
    useItem();
}

void Stage18::motionFunction() {
    switch (scenePhase()) {
    case HaircutScene:
        haircutFunction();
        break;
    case HoseScene:
        if (!m_hoseGulp.step(m_sound)) break;
        m_hairState = GiftsOffered;
        endScene();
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

// An odd multiple of 20 turns the head one way, an even one the other: 20 shows action5-3, 40
// shows action5-2. The closing cues play before the lock becomes takeable, in the same call.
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

// The angle grows by the current speed in every step, so the ball goes on turning while it rolls
// and leaps.
void Stage18::ballFunction() {
    m_spinAngle += m_spinSpeed;
    room(Husband).setRotation(static_cast<float>(m_spinAngle));
    if (m_ballStep == BallStep::SpinningUp || m_ballStep == BallStep::Rolling) gongFunction();
    switch (m_ballStep) {
    case BallStep::SpinningUp:
        // stepScene() stands first so that the counter advances on every frame, even at full spin;
        // the branch below only reads it.
        if (stepScene() == kSpinUpFrames && m_spinSpeed < kFullSpin) {
            m_spinSpeed += kSpinUpStep;
            setSceneCounter(0);
        } else if (m_spinSpeed == kFullSpin && sceneCounter() == kRollStarts) {
            m_sound.nuclesmove2sound();
            // Rolling and leaping do not step the counter, so this zero is also where the 40-frame
            // wait at the coin begins.
            setSceneCounter(0);
            m_ballStep = BallStep::Rolling;
        }
        break;
    case BallStep::Rolling:
        m_moverX += kRollStep;
        room(Husband).setPosition(static_cast<float>(m_moverX), kBallFloor);
        if (m_moverX == kLeapFromX) m_ballStep = BallStep::Leaping;
        break;
    case BallStep::Leaping:
        m_moverX += kLeapStep;
        m_moverY += kLeapStep;
        room(Husband).setPosition(static_cast<float>(m_moverX), static_cast<float>(m_moverY));
        if (m_moverY > kCoinReached) {
            m_sound.soniceatsound();
            room(Coin).setVisible(false);
            room(Husband).setVisible(false);
            m_ballStep = BallStep::AtCoin;
        }
        break;
    case BallStep::AtCoin:
        if (stepScene() == kBallCleared) stageClear(kBallMoney);
        break;
    }
}

// Counts up to an exact match, so a quicker beat must not set in once the counter is past it. The
// gong sounds on frames 30, 50 and 57; the change to 7 comes on frame 56, with the counter at 6.
void Stage18::gongFunction() {
    ++m_gongCounter;
    if (m_gongCounter != gongEvery(m_spinSpeed)) return;
    m_sound.sonicgongsound();
    m_gongCounter = 0;
}

// Each sound is tied to the starting coordinate, which the same frame then leaves, so it plays
// once. The dash passes the screen edge at x 657, after 25 steps, and the game over follows 100
// frames later.
void Stage18::runnerFunction() {
    switch (m_runnerStep) {
    case RunnerStep::Jumping:
        if (m_moverY == kRunnerStartY) m_sound.jumpsound();
        if (m_moverY <= kRunnerTop) {
            m_moverY += kRunnerJumpStep;
            room(Husband).setPosition(kRunnerX, static_cast<float>(m_moverY));
        }
        if (m_moverY > kRunnerTop) {
            m_moverX = kDashFromX;
            m_runnerStep = RunnerStep::Dashing;
            changePicture(room(Husband), {"Stage/sonicnucles.png"}, {0, 0});
        }
        break;
    case RunnerStep::Dashing:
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
            m_runnerStep = RunnerStep::Gone;
        }
        break;
    case RunnerStep::Gone:
        if (stepScene() == kRunnerGone) stageGameOver(kRunnerGameOver);
        break;
    }
}

// Runs outside the scene steps, so the mound keeps falling while the runner dashes on and after he
// has gone. It stops once the mound is below -500.
void Stage18::moundFunction() {
    if (m_moundFalling == 0) return;
    ++m_moundCounter;
    m_moundY = fallArcStep(m_moundY, m_moundCounter);
    room(Mound).setPosition(kMoundX, static_cast<float>(m_moundY));
    if (m_moundY < kMoundGone) m_moundFalling = 0;
}

// takeGift() leaves okonoff at 1, and the spirit stays until it reads 2. When the fade is done,
// the room is released and the flag goes back to 0.
void Stage18::spiritFadeFunction() {
    if (m_saveData.getokonoff() != 2) return;
    if (!m_spirit.fadeAway(m_sound, {&room(Gift7Picture), &room(Gift8Picture)})) return;
    setBusy(false);
    m_saveData.setokonoff(0);
}
