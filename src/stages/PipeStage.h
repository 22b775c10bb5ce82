#pragma once

#include "platform/Geometry.h"
#include "stage_framework/StageFrame.h"
#include "stage_framework/TouchRect.h"
#include "ui/TouchTargets.h"

#include <span>
#include <vector>

// Marks an obstacle that has no picture of its own: the ground, which is
// the inventory bar.
inline constexpr int kNoPicture = -1;

// Something the face is knocked out on, and the room row of its picture.
struct PipeObstacle {
    TouchRect rect;
    int row = kNoPicture;
};

// Where a flight's pieces sit in its room table.
struct PipeRows {
    int face = 0;
    int coin = 0;
    int tapSign = 0;
    // The blinking hint over the second pair; kNoPicture in a flight without.
    int hint = kNoPicture;
};

// What one flight makes of the shared one: its room, its obstacles in the
// order they are tested, where the coin starts, how high the face may go.
struct PipeLayout {
    StageLayout frame;
    PipeRows rows;
    std::span<const PipeObstacle> obstacles;
    // The obstacle whose x the hint follows.
    int hintObstacle = 0;
    int coinX = 0;
    // A face lifted past this height is held one point above it.
    int ceiling = 0;
    // When the cry after a knock is due: before the frame's work, or after.
    bool voiceFirst = true;
    // Each lost attempt is counted, and more than two show the hint.
    bool countsGameOvers = false;
};

// A one-button flight: every tap lifts the husband's face, gravity pulls it
// down, and pipes come in from the right with the coin behind them in the
// gap. Catching the coin wins; a pipe or the ground knocks him out.
class PipeStage : public StageFrame {
public:
    bool init();
    static TouchTargets touchTargets();

protected:
    explicit PipeStage(const PipeLayout& layout) : StageFrame(layout.frame), m_layout(layout) {}

private:
    void scheduleFunction() override;
    void stageTouchDown(Point p) override;
    std::vector<Node*> hudFadeList() const override;

    void pipeFunction();
    void flyFunction();
    void fallFunction();
    void knockOutFunction();
    void landFunction();
    void shakeFunction();
    void lyingFunction();
    void signFunction();
    void bobFunction();
    void hintFunction();
    void voiceFunction();
    void placeFace(int y);
    void placePipes(int offset);

    const PipeLayout m_layout;
    std::vector<TouchRect> m_obstacles;
    TouchRect m_face{80, 545, 79, 85};
    TouchRect m_coin;
    int m_flight = 0;
    int m_gravity = 0;
    int m_shake = 0;
    int m_shakeCount = 0;
    int m_shakeOffset = 0;
    int m_voiceDelay = 0;
    int m_signCounter = 0;
    int m_bobPhase = 0;
    int m_bobOffset = 0;
    int m_hintShown = 0;
    int m_hintCounter = 0;
};
