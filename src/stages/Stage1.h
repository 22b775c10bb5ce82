#pragma once

#include "stage_framework/StageFrame.h"
#include "ui/TouchTargets.h"

#include <memory>

// The first room: the money lies in the wardrobe under a blanket, with a
// mouse. Feed the cat first (the can opener on the can), then open the
// wardrobe; the mouse runs from the cat and the blanket can be pulled off
// the money. Open it too early and the mouse runs at the husband.
class Stage1 final : public StageFrame {
public:
    static std::unique_ptr<Stage1> createScene();
    static TouchTargets touchTargets();
    Stage1();
    bool init();

private:
    enum Phase { CatWalks = 1, MouseScares, MouseLeaves };
    enum CanOpenerState { InRoom, Carried, CatFed };

    void motionFunction() override;
    void stageTouchDown(Point p) override;
    void dropItem(Point p) override;
    void openWardrobe();
    void catWalkFunction();
    void mouseLeaveFunction();
    void catEatFunction();

    int m_canOpenerState = InRoom;
    int m_wardrobeOpened = 0;
    int m_blanketPulled = 0;
    int m_strideCounter = 0;
    int m_eatingCounter = 0;
    int m_catX = -189;
    int m_mouseY = 355;
};
