#pragma once

#include "stage_framework/StageFrame.h"
#include "ui/TouchTargets.h"

#include <memory>

// The last room and the game's ending. Seven coins lie on the floor; each one
// taken makes the wife angrier, and the seventh sets her off: a scream, the
// ending tune, a long silence, the screen going black, the ending text typed
// out, and a button to the maker's earlier game. Nothing can be lost here,
// and once the ending runs there is no way back to the other screens.
class Stage25 final : public StageFrame {
public:
    static std::unique_ptr<Stage25> createScene();
    static TouchTargets touchTargets();
    Stage25();
    bool init();

private:
    enum Step { Collecting, CoinTaken, Reaction, Pause, FadeToBlack, Typing, Closing, Final };

    void motionFunction() override;
    void stageTouchDown(Point p) override;
    void stageTouchMove(Point p) override;
    void stageTouchUp(Point p) override;
    bool menuEnabled() const override { return m_busy == 0; }

    void takeCoinAt(Point p);
    void coinFunction();
    void reactionFunction();
    void fadeToBlackFunction();
    void typingFunction();
    void closingFunction();

    int m_step = Collecting;
    // Not the frame's busy flag: the game-list button must still answer
    // when everything else has stopped.
    int m_busy = 0;
    int m_coinsTaken = 0;
    int m_collected[7] = {};
    int m_pauseCounter = 0;
    int m_blackness = 0;
    int m_typingWidth = 0;
    int m_typingSoundCounter = 0;
    int m_endCounter = 0;
    int m_gameListPressed = 0;
};
