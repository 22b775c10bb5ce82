/*
 * Plays the run shared by the stone rooms, one step per frame. Until the money is touched,
 * motionFunction leaves each frame to the room's prepareFunction; then stoneRunFunction walks the
 * husband in, rolls the stone and tests its offset for surprise, hiding and flattening. m_hiding
 * holds the outcome: Exposed to Lost, or through Hidden and ComingOut to AtTheMoney, where a
 * countdown clears the stage. Many events fire on exact equality with a counter, so starts, steps
 * and thresholds have to be changed together.
 */
#include "stages/StoneRunStage.h"

#include "platform/Sprite.h"
#include "ui/SpriteTable.h"

#include <limits>

namespace {

constexpr int kBellSwingFrames = 15;
constexpr int kBellRingCounter = 30;
constexpr int kBellRingRest = -60;

constexpr int kStrideFrames = 25;
constexpr float kWalkY = 194;
constexpr int kWalkStep = 2;
constexpr int kWalkStopsX = 50;
constexpr int kStoneStartsX = 69;
constexpr int kAtTheMoneyX = 310;

constexpr int kStoneStep = 6;
constexpr int kStoneTurn = 4;
constexpr int kStoneX = 298;
constexpr float kStoneY = 492;
// The rumble sounds every 61 frames while the stone is still near.
constexpr int kRumbleLastOffset = -599;
constexpr int kRumbleRest = -60;
constexpr int kSurprisedFrames = 40;
constexpr int kFlattenOffset = 188;
constexpr int kLostOffset = -799;
constexpr int kPassedOffset = -999;
constexpr int kFlattenedPicture = 9;

constexpr int kMoneyGoneFrame = 60;
constexpr int kClearFrame = 120;

// The stone rolls on for ever; its numbers stop at the ends of their range.
int saturatedDrop(int value, int step) {
    // The step is added to the limit, not taken from the value, so the test itself cannot overflow
    // as long as the step is not negative.
    return value >= std::numeric_limits<int>::min() + step ? value - step : value;
}

}  // namespace

void StoneRunStage::startWalking(const char* picture) {
    // m_walkCounter is left as it is. A single walk-in of 150 frames makes three full cycles of
    // 50, so the stride resumes from 0.
    m_walking = 1;
    m_sound.walksound();
    changePicture(room(StoneHusband), {picture}, {0, 0});
}

void StoneRunStage::stageTouchDown(Point p) {
    roomTouchDown(p);
    if (kStoneMoneyArea.contains(p)) {
        m_walking = 1;
        m_walkCounter = 0;
        startScene(StoneRun);
    }
}

void StoneRunStage::motionFunction() {
    if (scenePhase() == StoneRun)
        stoneRunFunction();
    else
        prepareFunction();
    clearCountdownFunction();
}

void StoneRunStage::stoneRunFunction() {
    bellFunction();
    if (m_walking == 1) walkFunction();
    walkInFunction();
    // He moves from -250 by 2 a frame and passes 69 at 70, on frame 160; the stone makes its first
    // step in that same frame.
    if (m_husbandX > kStoneStartsX) {
        stoneFunction();
        surpriseFunction();
        hideFunction();
        flattenFunction();
        // A flattened husband is still Exposed, so the loss comes only when the stone has rolled
        // on to -802. Setting Lost keeps stageGameOver from being called again.
        if (m_stoneOffset < kLostOffset && m_hiding == Exposed) {
            stageGameOver(kFlattenedPicture);
            m_hiding = Lost;
        }
        if (m_stoneOffset < kPassedOffset && m_hiding == Hidden) {
            m_hiding = ComingOut;
            comeOut();
        }
    }
    walkToMoneyFunction();
    hiddenFunction();
}

void StoneRunStage::bellFunction() {
    ++m_bellPictureCounter;
    if (m_bellPictureCounter == kBellSwingFrames) changePicture(room(StoneBell), {"Stage/warningbell1.png"}, {0, 0});
    if (m_bellPictureCounter == 2 * kBellSwingFrames) {
        changePicture(room(StoneBell), {"Stage/warningbell2.png"}, {0, 0});
        m_bellPictureCounter = 0;
    }
    ++m_bellSoundCounter;
    // The first ring comes on frame 30; the restart at -60 spaces the later ones 90 frames apart.
    if (m_bellSoundCounter == kBellRingCounter) {
        // The bell goes on swinging under the results, but silent.
        if (!stageOver()) m_sound.warningsound();
        m_bellSoundCounter = kBellRingRest;
    }
}

void StoneRunStage::walkFunction() {
    ++m_walkCounter;
    if (m_walkCounter == kStrideFrames) {
        m_sound.walksound();
        changePicture(room(StoneHusband), {"Action/action3-2.png"}, {0, 0});
    }
    if (m_walkCounter == 2 * kStrideFrames) {
        m_sound.walksound();
        changePicture(room(StoneHusband), {"Action/action3-1.png"}, {0, 0});
        m_walkCounter = 0;
    }
}

void StoneRunStage::placeHusband(float y) {
    room(StoneHusband).setPosition(static_cast<float>(m_husbandX), y);
}

void StoneRunStage::walkInFunction() {
    if (m_husbandX > kStoneStartsX || m_hiding != Exposed) return;
    m_husbandX += kWalkStep;
    placeHusband(kWalkY);
    // Only the stride stops here, while he still moves on to 70. Were m_walking left at 1,
    // walkFunction would soon replace the surprised and hiding pictures.
    if (m_husbandX == kWalkStopsX) m_walking = 0;
}

void StoneRunStage::stoneFunction() {
    // Past 1 the count has nothing more to wait for.
    if (m_stoneSoundCounter < 2) ++m_stoneSoundCounter;
    // Rumbles on stone frames 1, 62, 123 and 184. At frame 245 the offset is already -814, so the
    // count runs on to 2 and rests there.
    if (m_stoneSoundCounter == 1 && m_stoneOffset >= kRumbleLastOffset) {
        m_sound.buttonupsound();
        m_stoneSoundCounter = kRumbleRest;
    }
    m_stoneOffset = saturatedDrop(m_stoneOffset, kStoneStep);
    m_stoneRotation = saturatedDrop(m_stoneRotation, kStoneTurn);
    Sprite& stone = room(StoneStone);
    stone.setRotation(static_cast<float>(m_stoneRotation));
    // The starting offset 650 plus 298 gives 948, the stone's x in kStoneRunSprites, so it does
    // not jump when it starts to roll.
    stone.setPosition(static_cast<float>(m_stoneOffset + kStoneX), kStoneY);
}

void StoneRunStage::surpriseFunction() {
    // The offset falls from 650 by 6, so a room's surpriseOffset has to be 650 less a multiple of
    // 6; 530 is met on the 20th frame.
    if (m_stoneOffset == m_layout.surpriseOffset) {
        m_sound.voicestonenolamsound();
        m_surpriseCounter = 1;
        changePicture(room(StoneHusband), {"Action/action13.png"}, {0, 0});
    }
    if (m_surpriseCounter > 0 && m_surpriseCounter < kSurprisedFrames) ++m_surpriseCounter;
}

void StoneRunStage::hideFunction() {
    // The counter rests at 40, so an unready hiding place is asked for again each frame until the
    // stone hits. With a surprise at 530 the first try comes 38 frames later, at offset 302.
    if (m_hiding != Exposed || m_surpriseCounter != kSurprisedFrames) return;
    if (m_flattened == 1 || !hidingPlaceReady()) return;
    (m_sound.*m_layout.hidingSound)();
    m_hiding = Hidden;
    changePicture(room(StoneHusband), m_layout.hidingPose, {0, 0});
    room(StoneHusband).setPosition(m_layout.hidingPosition);
    enterHidingPlace();
}

void StoneRunStage::flattenFunction() {
    // Offset 188 is met on the stone's 77th frame. hideFunction runs before this, so hiding in
    // that very frame still saves him.
    if (m_stoneOffset != kFlattenOffset || m_hiding != Exposed) return;
    m_sound.voicestonemovesound();
    m_sound.hitsound();
    room(StoneHusband).setVisible(false);
    changePicture(room(StoneStone), {"Action/action10.png"}, {0.5f, 0.5f});
    m_flattened = 1;
}

void StoneRunStage::walkToMoneyFunction() {
    // Waits until the room reports him out. hiddenFunction runs after this in the frame, so the x
    // it sets is first used one frame later.
    if (m_hiding != ComingOut || !outOfHiding() || m_husbandX >= kAtTheMoneyX) return;
    m_husbandX += kWalkStep;
    placeHusband(kWalkY);
    if (m_husbandX != kAtTheMoneyX) return;
    m_walking = 0;
    changePicture(room(StoneHusband), {"Action/action2-1.png"}, {0, 0});
    room(StoneHusband).setPosition(375, 222);
    m_hiding = AtTheMoney;
}

void StoneRunStage::clearCountdownFunction() {
    // Stopping at 120 makes stageClear fire once; the money and the husband vanish halfway, at 60.
    if (m_hiding != AtTheMoney || m_finalCounter >= kClearFrame) return;
    ++m_finalCounter;
    if (m_finalCounter == kMoneyGoneFrame) {
        room(StoneMoney).setVisible(false);
        room(StoneHusband).setVisible(false);
    }
    if (m_finalCounter == kClearFrame) stageClear();
}
