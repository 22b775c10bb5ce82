#pragma once

#include "stages/StoneRunStage.h"

#include <memory>

// The stone run with a shovel: dig a hole in the ground first, and the
// husband jumps into it while the stone rolls over.
class Stage7 final : public StoneRunStage {
public:
    Stage7();
    static std::unique_ptr<Stage7> createScene();
    static TouchTargets touchTargets();
    bool init() { return initFrame(); }

private:
    enum Phase { Dig = 2 };
    enum ShovelState { Lying, Carried, HoleDug };
    enum JumpPhase { NotJumping, GoingDown, ComingUp, WalkingOff };

    void roomTouchDown(Point p) override;
    void dropItem(Point p) override;
    void prepareFunction() override;
    bool hidingPlaceReady() const override { return m_shovelState == HoleDug; }
    void enterHidingPlace() override;
    void comeOut() override;
    bool outOfHiding() const override { return m_jumpPhase == WalkingOff; }
    void hiddenFunction() override;

    int m_shovelState = Lying;
    int m_shovelY = 280;
    int m_strokes = 0;
    int m_jumpPhase = NotJumping;
    int m_jumpY = 332;
};
