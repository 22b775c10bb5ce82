#pragma once

#include "platform/Geometry.h"
#include "stage_framework/StageFrame.h"
#include "stage_framework/TouchRect.h"
#include "stages/ChaseWalls.h"
#include "ui/TouchTargets.h"

#include <span>

class Sprite;

// The rows of a maze's room table: what lies at the top, the husband's
// face, the bar of move buttons and, in the trapped maze, the jump-scare.
enum ChaseRow { ChaseGoal, ChaseFace, ChaseMoveBar, ChaseJumpScare };

// What one maze makes of the shared chase: its room, how big the face is
// and how fast it goes, its walls, and what waits past its top line.
struct ChaseLayout {
    StageLayout frame;
    // The face's start and the box it bumps into walls with.
    TouchRect faceBox;
    bool faceMirrored = false;
    int step = 0;
    std::span<const ChaseWall> walls;
    // Crossing it wins the maze, or springs the trap.
    int topLine = 0;
    // The face after a crash; null keeps the face as it was.
    const char* crashFace = nullptr;
    // Frame of the crash (0 = the crash itself) in which he cries out.
    int crashVoiceFrame = 0;
    // The coin at the top is a mouse in disguise: it scares him into a game
    // over, and the real coin lies on the menu card.
    bool trapCoin = false;
};

// The husband's face steered through a maze with three hold-down buttons
// (left, up, right; never down). Any wall ends the attempt with a crash.
class ChaseStage : public StageFrame {
public:
    bool init();
    static TouchTargets touchTargets();

protected:
    explicit ChaseStage(const ChaseLayout& layout) : StageFrame(layout.frame), m_layout(layout) {}

private:
    void motionFunction() override;
    void stageTouchDown(Point p) override;
    void stageTouchUp(Point p) override;
    std::vector<Node*> hudFadeList() const override;

    void facemoveFunction();
    void hitFunction();
    void topLineFunction();
    void crashFunction();
    void trapFunction();
    void menuMoneyFunction();

    const ChaseLayout m_layout;
    int m_direction = 0;  // 1 left, 2 up, 3 right
    int m_crash = 0;
    int m_cleared = 0;
    int m_shakeCounter = 0;
    int m_shakeOffset = 0;
    int m_trapCounter = 0;
    int m_voiceCounter = 0;
    TouchRect m_faceBox;
};
