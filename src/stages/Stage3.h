#pragma once

#include "stage_framework/StageFrame.h"
#include "ui/TouchTargets.h"

#include <memory>

// The thumbtack floor: the money lies past the tacks, and the husband runs
// onto them for it. The vacuum cleaner swept over the floor clears the tacks
// (and swallows the money); opened, it gives the money up to the tongs, not
// to a bare hand.
class Stage3 final : public StageFrame {
public:
    static std::unique_ptr<Stage3> createScene();
    static TouchTargets touchTargets();
    Stage3();
    bool init();

private:
    enum Phase { Sweeping = 1, TongsWalk, MoneyWalk, HandInCleaner, TongsInCleaner };
    enum CleanerState { Unused, Closed, Opened };

    void motionFunction() override;
    void stageTouchDown(Point p) override;
    void dropItem(Point p) override;
    void sweepFunction();
    void walkOntoTacksFunction();

    int m_cleanerTaken = 0;
    int m_tongsTaken = 0;
    int m_cleanerState = Unused;
    int m_actorX = 0;
};
