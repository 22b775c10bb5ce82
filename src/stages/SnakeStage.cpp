/*
 * Runs a room where a shaken tree drops objects, a flute opens the piano popup, and the tune's
 * result decides whether the coin can be taken. Touches and drops only start things;
 * motionFunction carries them on each frame, reading the piano's result first, then moving the
 * tree and its objects, then the husband. The save data's piano value links popup and room, and
 * the frame's scene counter times both the falls and the cues.
 */
#include "stages/SnakeStage.h"

#include "platform/Sprite.h"
#include "stages/PianoPopup.h"
#include "ui/Popup.h"
#include "ui/SpriteTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kPianoPopupZ = 1001;
constexpr int kFluteItem = 5;
// The answers the room gives the piano's results: 101 is the sleeping snake.
constexpr int kSnakeAsleep = 101;
constexpr int kRoused = 51;
constexpr int kFailedTunePicture = 5;
// Every failed tune on the golden flute makes the next one slower.
constexpr int kEasingPerFailure = 2;

constexpr float kTreeX = 10;
constexpr float kTreeY = 467;
constexpr int kShakeStep = 3;
constexpr int kShakeReach = 5;
constexpr int kShakeSwings = 6;

// An object thrown out of the tree climbs, then falls ever faster.
constexpr int kFallLift = 13;
constexpr double kFallPull = 0.6533333333333334;
constexpr int kFallStepCap = 53;

constexpr float kHusbandY = 223;
constexpr int kWalkUpStep = 3;
constexpr int kWalkUpStop = 109;
constexpr int kWalkUpArrived = 110;
constexpr int kPokeStep = 2;
constexpr int kPokeStop = 21;
constexpr int kPokeStartX = -50;

}  // namespace

bool SnakeStage::init() {
    // Clears any result left by an earlier attempt, which the first frame would otherwise act on.
    m_saveData.setpiano1onoff(0);
    return initFrame();
}

void SnakeStage::motionFunction() {
    pianoResultFunction();
    treeFunction();
    nampyunFunction();
}

// Replaces each result it acts on, so it is answered once: 999 becomes 0, 50 becomes 51 on the
// golden flute's stage, and 100 becomes 101. That last value stays as the mark stageTouchDown
// checks before giving up the coin.
void SnakeStage::pianoResultFunction() {
    if (m_saveData.getpiano1onoff() == PianoPopup::kFailed) {
        if (m_layout.goldenFlute) {
            const int failures = m_saveData.getlv15plus();
            // A damaged count near the top stays where it is.
            if (failures <= std::numeric_limits<int>::max() - kEasingPerFailure)
                m_saveData.setlv15plus(failures + kEasingPerFailure);
        }
        m_saveData.setpiano1onoff(0);
        stageGameOver(kFailedTunePicture);
    }
    if (m_layout.goldenFlute && m_saveData.getpiano1onoff() == PianoPopup::kPlayedOnOrdinaryFlute) {
        m_saveData.setpiano1onoff(kRoused);
        startScene(Roused);
    }
    if (m_saveData.getpiano1onoff() == PianoPopup::kPlayedThrough) {
        m_saveData.setpiano1onoff(kSnakeAsleep);
        m_sound.snoresound();
        changePicture(room(SnakeSnake), {m_layout.asleepPicture}, {0, 0});
    }
}

void SnakeStage::treeFunction() {
    if (m_shake == 1) shakeFunction();
    fallFunction(m_flute, room(SnakeFlute));
    fallFunction(m_upperObject, room(SnakeUpperObject));
}

// Both halves can run in one frame: the offset goes 3, then 6 and straight back to 3, so the tree
// is drawn at most 3 to the right but 6 to the left. Six swings take 19 frames, and the last one
// puts the tree back at its own place.
void SnakeStage::shakeFunction() {
    // Right and back, left and back, three times over.
    if (m_shakePhase % 2 == 0) {
        m_shakeOffset += kShakeStep;
        if (m_shakeOffset > kShakeReach) ++m_shakePhase;
    }
    if (m_shakePhase % 2 == 1) {
        m_shakeOffset -= kShakeStep;
        if (m_shakeOffset < -kShakeReach) ++m_shakePhase;
    }
    if (m_shakePhase == kShakeSwings) {
        m_shake = 0;
        m_shakePhase = 0;
        m_shakeOffset = 0;
    }
    room(SnakeTree).setPosition(kTreeX + static_cast<float>(m_shakeOffset), kTreeY);
}

void SnakeStage::fallFunction(TreeObject& object, Sprite& picture) {
    if (object.state != Falls) return;
    // The scene counter serves as the fall's clock. At step 1 the object rises 12 points, from
    // step 20 it sinks, and the cap of 53 holds it at 22 points a frame.
    const int step = std::min(sceneCounter() + 1, kFallStepCap);
    setSceneCounter(step);
    if (object.y > object.landing) object.y = static_cast<int>(std::trunc(object.y + kFallLift - kFallPull * step));
    picture.setPosition(static_cast<float>(object.x), static_cast<float>(object.y));
    if (object.y > object.landing) return;
    setSceneCounter(0);
    object.state = OnGround;
    endScene();
}

void SnakeStage::nampyunFunction() {
    // The sequences end the attempt; nothing is left to count afterwards.
    if (stageOver()) return;
    switch (scenePhase()) {
    case WalkUp:
        approachFunction(kWalkUpStep, kWalkUpStop, kWalkUpArrived, m_layout.walkUp);
        break;
    case Poke:
        approachFunction(kPokeStep, kPokeStop, kPokeStop, m_layout.poke);
        break;
    case Roused:
        stepScene();
        playCues(m_layout.roused);
        break;
    default:
        break;
    }
}

// Walks first and plays the cues from the arrival frame on, as the scene counter stands still
// until then. The poke goes from -50 to 22 in 36 frames. Where the two limits differ, as with 109
// and 110, the walk must not end on 110 exactly: he would neither step on nor count as arrived.
void SnakeStage::approachFunction(int step, int walksWhileAtMost, int arrivedPast, std::span<const Cue> cues) {
    if (m_husbandX <= walksWhileAtMost) {
        m_husbandX += step;
        room(SnakeHusband).setPosition(static_cast<float>(m_husbandX), kHusbandY);
    }
    if (m_husbandX <= arrivedPast) return;
    stepScene();
    playCues(cues);
}

// The areas are tested independently, so one touch can act on several that overlap. The coin
// clears the stage only while the snake sleeps; otherwise touching it starts the walk-up scene.
void SnakeStage::stageTouchDown(Point p) {
    if (kSnakeTreeArea.contains(p) && m_shake == 0) touchTree();
    if (kSnakeCoinArea.contains(p)) {
        if (m_saveData.getpiano1onoff() == kSnakeAsleep) {
            room(SnakeCoin).setVisible(false);
            stageClear();
        } else {
            startScene(WalkUp);
            changePicture(room(SnakeHusband), {"Action/action1.png"}, {0, 0});
        }
    }
    if (kSnakeFluteArea.contains(p)) pickUpFromGround(m_flute, kFluteItem, SnakeFlute);
    if (m_layout.upperArea.contains(p)) pickUpFromGround(m_upperObject, m_layout.upperItem, SnakeUpperObject);
}

void SnakeStage::touchTree() {
    m_sound.treetouchsound();
    m_shake = 1;
    ++m_treeTouches;
    // Compared for equality with a count that only grows, so each object drops once. Touches
    // during a shake don't reach this count.
    if (m_treeTouches == m_layout.upperTouch) dropFromTree(m_upperObject, room(SnakeUpperObject));
    if (m_treeTouches == m_layout.fluteTouch) dropFromTree(m_flute, room(SnakeFlute));
}

void SnakeStage::dropFromTree(TreeObject& object, Sprite& picture) {
    m_sound.treeitemsound();
    startScene(Falling);
    picture.setVisible(true);
    object.state = Falls;
}

// Works only on an object that has landed, so one still in the tree or in the air can't be taken.
void SnakeStage::pickUpFromGround(TreeObject& object, int item, SnakeRow row) {
    if (object.state != OnGround) return;
    // With the hands full the object stays where it landed.
    if (pickUp(item, &room(row))) object.state = PickedUp;
}

// Playing comes first and returns, so a drop is never both a tune and a poke. With the golden
// flute either item plays; without it, the upper item pokes instead. A drop that fits neither uses
// nothing up.
void SnakeStage::dropItem(Point p) {
    const int item = itemInHand();
    const bool playsTheTune = item == kFluteItem || (m_layout.goldenFlute && item == m_layout.upperItem);
    if (kSnakeDropArea.contains(p) && playsTheTune) {
        useItem();
        openPopup(*this, PianoPopup::createScene(), kPianoPopupZ);
        return;
    }
    if (!m_layout.goldenFlute && kSnakePokeArea.contains(p) && item == m_layout.upperItem) {
        changePicture(room(SnakeHusband), {"Action/action1-2.png"}, {0, 0});
        m_husbandX = kPokeStartX;
        startScene(Poke);
        useItem();
    }
}
