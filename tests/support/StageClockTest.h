#pragma once

#include "tests/support/GameHarness.h"

#include <ctime>
#include <gtest/gtest.h>
#include <string>

// A fixture for stages that draw at random: the stage is entered at a chosen
// clock, and its own frames are counted from 1, the frame it is built in.
class StageClockTest : public testing::Test {
protected:
    void enter(int stage, std::time_t clock) {
        game.platform().device().setTime(clock);
        game.enterStage(stage);
        m_start = game.frame();
    }

    // The trace frame of the stage's own frame n.
    long stageFrame(int n) const { return m_start + n - 1; }
    void runToStageFrame(int n) { game.frames(static_cast<int>(stageFrame(n) - game.frame())); }
    int count(const std::string& prefix) const { return static_cast<int>(game.traceOf(prefix).size()); }

    GameHarness game;

private:
    long m_start = 0;
};
