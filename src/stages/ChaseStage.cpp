#include "stages/ChaseStage.h"

#include "platform/Sprite.h"
#include "ui/PressButtons.h"
#include "ui/SpriteTable.h"

namespace {

// The maze trembles for nine frames, then rests while the player takes in
// the crash; the counter jumps ahead so the later moments read as counts.
constexpr int kShakeFrames = 9;
constexpr int kShakeReach = 5;
constexpr int kRestCounter = 99;
constexpr int kCrashHudFadeCounter = 130;
constexpr int kCrashGameOverCounter = 180;
constexpr int kCrashGameOverPicture = 6;
// The voice counter is 1 from the crash and rises once more in the crash
// frame itself.
constexpr int kVoiceCounterInCrashFrame = 2;

// The mouse's jump-scare, counted from the frame the top line is crossed.
constexpr int kScreamCounter = 5;
constexpr int kScareShownCounter = 10;
constexpr int kScareHiddenCounter = 80;
constexpr int kTrapGameOverCounter = 120;
constexpr int kTrapGameOverPicture = 5;

enum Direction { Still, Left, Up, Right };

enum class Mirror { On, Keep, Off };

// Hold-down buttons: the direction lasts until the finger is lifted,
// wherever it slides.
struct MoveButton {
    TouchArea area;
    int direction = 0;
    Point coverPosition;
    Mirror mirror = Mirror::Keep;
};

constexpr MoveButton kMoveButtons[] = {
    {{0, 224, 0, 150}, Left, {64, 11}, Mirror::On},
    {{225, 416, 0, 150}, Up, {256, 11}, Mirror::Keep},
    {{417, 640, 0, 150}, Right, {448, 11}, Mirror::Off},
};

constexpr TouchTarget kTouchTargets[] = {
    {kMoveButtons[0].area, TouchUse::Hold},
    {kMoveButtons[1].area, TouchUse::Hold},
    {kMoveButtons[2].area, TouchUse::Hold},
};

constexpr Picture kMoveButtonCover{"Stage/movebuttoncover.png"};

TouchRect wallRect(const ChaseWall& wall) {
    return {wall.x, wall.y, wall.width, wall.height};
}

}  // namespace

TouchTargets ChaseStage::touchTargets() {
    return kTouchTargets;
}

bool ChaseStage::init() {
    m_faceBox = m_layout.faceBox;
    // A coin taken from the card in an earlier attempt must not count here.
    if (m_layout.trapCoin) m_saveData.setmenumoney(0);
    initFrame();
    room(ChaseFace).setFlippedX(m_layout.faceMirrored);
    return true;
}

void ChaseStage::motionFunction() {
    if (m_crash == 0) facemoveFunction();
    if (m_crash == 1) crashFunction();
    if (m_trapCounter > 0) trapFunction();
    if (m_layout.trapCoin) menuMoneyFunction();
}

void ChaseStage::facemoveFunction() {
    switch (m_direction) {
    case Left:
        m_faceBox.x -= m_layout.step;
        break;
    case Up:
        m_faceBox.y += m_layout.step;
        break;
    case Right:
        m_faceBox.x += m_layout.step;
        break;
    default:
        break;
    }
    // Every wall touched sounds, so a corner bangs twice.
    for (const ChaseWall& wall : m_layout.walls)
        if (collision(wallRect(wall), m_faceBox)) hitFunction();
    if (m_faceBox.y > m_layout.topLine) topLineFunction();
    room(ChaseFace).setPosition(static_cast<float>(m_faceBox.x), static_cast<float>(m_faceBox.y));
}

void ChaseStage::hitFunction() {
    m_crash = 1;
    // Nothing more can be pressed while he comes round, not even the menu.
    setBusy(true);
    m_sound.hitsound();
    m_voiceCounter = 1;
    if (!m_layout.crashFace) return;
    changePicture(room(ChaseFace), {m_layout.crashFace}, {0, 0});
    room(ChaseFace).setFlippedX(m_direction == Left);
}

void ChaseStage::topLineFunction() {
    if (m_layout.trapCoin) {
        if (m_trapCounter != 0) return;
        m_trapCounter = 1;
        setBusy(true);
        room(ChaseGoal).setVisible(false);
        return;
    }
    if (m_cleared != 0) return;
    m_cleared = 1;
    markStageOver();
    stageClear();
    room(ChaseFace).setVisible(false);
    room(ChaseGoal).setVisible(false);
}

void ChaseStage::crashFunction() {
    if (m_shakeCounter < kShakeFrames) {
        m_shakeOffset = m_shakeCounter % 2 == 0 ? -kShakeReach : kShakeReach;
        hud().background->setPosition(static_cast<float>(m_shakeOffset), static_cast<float>(-m_shakeOffset));
    } else if (m_shakeCounter == kShakeFrames) {
        m_shakeOffset = 0;
        hud().background->setPosition(0, 0);
        m_shakeCounter = kRestCounter;
    }
    // The count stops once the game over is out, so it runs on for ever
    // without wrapping round.
    if (m_shakeCounter <= kCrashGameOverCounter) ++m_shakeCounter;
    if (m_shakeCounter == kCrashHudFadeCounter) markStageOver();
    if (m_shakeCounter == kCrashGameOverCounter) stageGameOver(kCrashGameOverPicture);

    if (m_voiceCounter > 0 && ++m_voiceCounter == m_layout.crashVoiceFrame + kVoiceCounterInCrashFrame) {
        m_voiceCounter = 0;
        m_sound.voicenolamsound();
    }
}

void ChaseStage::trapFunction() {
    if (m_trapCounter > kTrapGameOverCounter) return;
    ++m_trapCounter;
    switch (m_trapCounter) {
    case kScreamCounter:
        m_sound.screamsound();
        break;
    case kScareShownCounter:
        m_sound.pauseBackground();
        room(ChaseJumpScare).setVisible(true);
        break;
    case kScareHiddenCounter:
        m_sound.resumeBackground();
        room(ChaseJumpScare).setVisible(false);
        break;
    case kTrapGameOverCounter:
        markStageOver();
        stageGameOver(kTrapGameOverPicture);
        break;
    default:
        break;
    }
}

void ChaseStage::menuMoneyFunction() {
    if (m_saveData.getmenumoney() != 1) return;
    m_saveData.setmenumoney(0);
    markStageOver();
    stageClear();
}

void ChaseStage::stageTouchDown(Point p) {
    for (const MoveButton& button : kMoveButtons) {
        if (!button.area.contains(p)) continue;
        m_sound.buttontouchsound();
        m_direction = button.direction;
        if (button.mirror != Mirror::Keep) room(ChaseFace).setFlippedX(button.mirror == Mirror::On);
        pressMenuCover(kMoveButtonCover, button.coverPosition);
        return;
    }
}

void ChaseStage::stageTouchUp(Point) {
    m_direction = Still;
}

std::vector<Node*> ChaseStage::hudFadeList() const {
    return {&room(ChaseMoveBar), &room(ChaseFace), hud().stageTitle,
            hud().stageNumber,   hud().menuButton, hud().menuCover};
}
