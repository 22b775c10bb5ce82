#include "stages/PipeStage.h"

#include "platform/Sprite.h"
#include "ui/SpriteTable.h"

#include <cmath>
#include <limits>

namespace {

enum Flight { Waiting = 0, Flying = 1, Falling = 2, Lying = 3, Caught = 99999 };

constexpr float kFaceX = 80;
constexpr float kCoinY = 565;
// The coin's picture is drawn this far left of its rectangle once it moves.
constexpr int kCoinPictureShift = 20;
constexpr int kPipeStep = 2;

// Each frame the face moves lift minus pull times the frames since the last
// tap (or since the knock), so a tap starts a rise that slows and turns.
constexpr double kLift = 13;
constexpr double kPull = 0.6533333333333334;
// The pull stops growing: in flight from the 46th frame, in the fall from
// the 60th.
constexpr int kFlyingGravityCap = 44;
constexpr int kFlyingGravityHold = 45;
constexpr int kFallingGravityCap = 59;
constexpr int kFallingGravityHold = 60;
// Knocked out this low he lies down at once; a fall ends on the ground.
constexpr int kLandsAtOnce = 153;
constexpr int kGroundY = 154;

// The screen trembles for nine frames, then never again.
constexpr int kShakeFrames = 9;
constexpr int kShakeReach = 3;
constexpr int kShakeDone = 99;

// Counted on from the landing: the HUD fades, then the attempt is lost.
constexpr int kHudFadeAt = 50;
constexpr int kGameOverAt = 100;
constexpr int kGameOverPicture = 6;

constexpr int kVoiceAt = 5;
constexpr int kSignBlink = 15;
constexpr int kBobReach = 30;
constexpr int kHintBlink = 10;
constexpr float kHintY = 900;
// Two game overs are forgiven; from the third one on the hint shows.
constexpr int kHintAfterGameOvers = 2;

// Anywhere in the room flaps; the menu button above is the frame's.
constexpr TouchTarget kTouchTargets[] = {
    {{0, 640, 0, 960}},
};

constexpr Picture kKnockedOutFace{"Stage/nampyunface3.png"};
constexpr Picture kTapSign{"Stage/tapplease.png"};
constexpr Picture kTapSignLit{"Stage/tapplease2.png"};
constexpr Picture kHint{"Stage/hint1-1.png"};
constexpr Picture kHintLit{"Stage/hint1-2.png"};

// The next height under lift and pull, cut to a whole point toward zero.
int nextHeight(int y, int gravity) {
    return static_cast<int>(std::trunc(y + kLift - kPull * gravity));
}

}  // namespace

TouchTargets PipeStage::touchTargets() {
    return kTouchTargets;
}

bool PipeStage::init() {
    for (const PipeObstacle& obstacle : m_layout.obstacles)
        m_obstacles.push_back(obstacle.rect);
    m_coin = {m_layout.coinX, static_cast<int>(kCoinY), 74, 74};
    initFrame();
    if (m_layout.rows.hint != kNoPicture && m_saveData.getstage1hintcnt() > kHintAfterGameOvers) {
        m_hintShown = 1;
        room(m_layout.rows.hint).setVisible(true);
    }
    return true;
}

void PipeStage::scheduleFunction() {
    if (m_layout.voiceFirst) voiceFunction();
    signFunction();
    fadeInFunction();
    pipeFunction();
    bobFunction();
    hudFadeFunction();
    if (!m_layout.voiceFirst) voiceFunction();
}

void PipeStage::pipeFunction() {
    if (m_flight == Flying) flyFunction();
    if (m_flight == Falling) fallFunction();
    if (m_shake == 1) shakeFunction();
    if (m_flight != Caught && m_flight > Falling) lyingFunction();
}

void PipeStage::flyFunction() {
    ++m_gravity;
    m_face.y = nextHeight(m_face.y, m_gravity);
    if (m_face.y > m_layout.ceiling) m_face.y = m_layout.ceiling + 1;
    if (m_gravity > kFlyingGravityCap) m_gravity = kFlyingGravityHold;
    placeFace(m_face.y);

    for (std::size_t i = 0; i < m_obstacles.size(); ++i)
        if (m_layout.obstacles[i].row != kNoPicture) m_obstacles[i].x -= kPipeStep;
    placePipes(0);
    m_coin.x -= kPipeStep;
    room(m_layout.rows.coin).setPosition(static_cast<float>(m_coin.x - kCoinPictureShift), kCoinY);
    if (m_hintShown == 1) hintFunction();

    if (collision(m_coin, m_face) && !stageOver()) {
        m_flight = Caught;
        room(m_layout.rows.coin).setVisible(false);
        room(m_layout.rows.face).setVisible(false);
        markStageOver();
        stageClear();
    }
    // Every obstacle touched knocks him once more: two at once bang twice.
    for (const TouchRect& obstacle : m_obstacles)
        if (collision(obstacle, m_face)) knockOutFunction();
}

void PipeStage::knockOutFunction() {
    changePicture(room(m_layout.rows.face), kKnockedOutFace, {0, 0});
    m_shake = 1;
    m_sound.hitsound();
    m_gravity = 0;
    m_voiceDelay = 1;
    m_flight = Falling;
}

void PipeStage::fallFunction() {
    if (m_face.y <= kLandsAtOnce) {
        landFunction();
        return;
    }
    ++m_gravity;
    m_face.y = nextHeight(m_face.y, m_gravity);
    if (m_gravity > kFallingGravityCap) m_gravity = kFallingGravityHold;
    if (m_face.y <= kGroundY) {
        landFunction();
        return;
    }
    placeFace(m_face.y);
}

void PipeStage::landFunction() {
    m_voiceDelay = 1;
    m_sound.hitsound();
    m_face.y = kGroundY;
    m_flight = Lying;
    placeFace(m_face.y);
}

void PipeStage::shakeFunction() {
    if (m_shakeCount <= kShakeFrames) {
        m_shakeOffset = m_shakeCount % 2 == 0 ? kShakeReach : -kShakeReach;
        ++m_shakeCount;
    }
    placePipes(m_shakeOffset);
    hud().inventoryBar->setPosition(static_cast<float>(m_shakeOffset), static_cast<float>(-m_shakeOffset));
    if (m_shakeCount == kShakeFrames + 1) {
        m_shakeOffset = 0;
        m_shakeCount = kShakeDone;
        placePipes(0);
        hud().inventoryBar->setPosition(0, 0);
    }
}

void PipeStage::lyingFunction() {
    // The count stops at the game over, so it never runs past its range.
    if (m_flight >= kGameOverAt) return;
    ++m_flight;
    if (m_flight == kHudFadeAt) markStageOver();
    if (m_flight != kGameOverAt) return;
    if (m_layout.countsGameOvers) {
        // A damaged count at the top of its range stays there.
        const int gameOvers = m_saveData.getstage1hintcnt();
        m_saveData.setstage1hintcnt(gameOvers < std::numeric_limits<int>::max() ? gameOvers + 1 : gameOvers);
    }
    stageGameOver(kGameOverPicture);
}

void PipeStage::signFunction() {
    // The sign is gone for good once he flies, and its count with it.
    if (m_flight != Waiting) return;
    ++m_signCounter;
    if (m_signCounter == kSignBlink) changePicture(room(m_layout.rows.tapSign), kTapSignLit, {0.5f, 0.5f});
    if (m_signCounter == 2 * kSignBlink) {
        changePicture(room(m_layout.rows.tapSign), kTapSign, {0.5f, 0.5f});
        m_signCounter = 0;
    }
}

void PipeStage::bobFunction() {
    if (m_flight != Waiting) return;
    if (m_bobPhase % 2 == 0) {
        if (++m_bobOffset == kBobReach) {
            ++m_bobPhase;
            m_bobOffset = kBobReach - 1;
        }
    } else if (--m_bobOffset == -kBobReach) {
        ++m_bobPhase;
    }
    // Only the picture bobs: the first tap lifts him from his rest height.
    room(m_layout.rows.face).setPosition(kFaceX, static_cast<float>(m_face.y + m_bobOffset / 2));
}

void PipeStage::hintFunction() {
    Sprite& hint = room(m_layout.rows.hint);
    hint.setPosition(static_cast<float>(m_obstacles[static_cast<std::size_t>(m_layout.hintObstacle)].x), kHintY);
    ++m_hintCounter;
    if (m_hintCounter == kHintBlink) changePicture(hint, kHintLit, {0, 0});
    if (m_hintCounter == 2 * kHintBlink) {
        changePicture(hint, kHint, {0, 0});
        m_hintCounter = 0;
    }
}

void PipeStage::voiceFunction() {
    if (m_voiceDelay <= 0) return;
    if (++m_voiceDelay != kVoiceAt) return;
    m_voiceDelay = 0;
    m_sound.voicenolamsound();
}

void PipeStage::placeFace(int y) {
    room(m_layout.rows.face).setPosition(kFaceX, static_cast<float>(y));
}

// The pipes, moved by the shake's offset: left and up, or right and down.
void PipeStage::placePipes(int offset) {
    for (std::size_t i = 0; i < m_obstacles.size(); ++i) {
        const int row = m_layout.obstacles[i].row;
        if (row == kNoPicture) continue;
        room(row).setPosition(static_cast<float>(m_obstacles[i].x - offset),
                              static_cast<float>(m_obstacles[i].y + offset));
    }
}

void PipeStage::stageTouchDown(Point p) {
    // The frame has pressed the menu; in flight the press also lifts him,
    // though without the flap of wings.
    if (kMenuButtonArea.contains(p)) {
        if (m_flight == Flying) m_gravity = 0;
        return;
    }
    if (m_flight != Waiting && m_flight != Flying) return;
    room(m_layout.rows.tapSign).setVisible(false);
    m_flight = Flying;
    m_sound.birdwingsound();
    m_gravity = 0;
}

// The inventory bar stays: it is the ground he lies on.
std::vector<Node*> PipeStage::hudFadeList() const {
    std::vector<Node*> pieces{&room(m_layout.rows.face), hud().stageTitle, hud().stageNumber, hud().menuButton,
                              hud().menuCover};
    if (m_layout.rows.hint != kNoPicture) pieces.insert(pieces.begin(), &room(m_layout.rows.hint));
    return pieces;
}
