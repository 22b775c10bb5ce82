#pragma once

#include "stage_framework/StageFrame.h"

#include <memory>

class Sprite;

// The first room: the money lies in the wardrobe under a blanket, with a
// mouse. Feed the cat first (the can opener on the can), then open the
// wardrobe; the mouse runs from the cat and the blanket can be pulled off
// the money. Open it too early and the mouse runs at the husband.
class Stage1 final : public StageFrame {
public:
    static std::unique_ptr<Stage1> createScene();
    Stage1();
    bool init();

private:
    enum MotionPhase { NoMotion, CatWalks, MouseScares, MouseLeaves };
    enum CanOpenerState { InRoom, Carried, CatFed };

    void addRoom(RoomPlace place) override;
    void motionFunction() override;
    void stageTouchDown(Point p) override;
    void dropItem(Point p) override;
    void openWardrobe();
    void catWalkFunction();
    void mouseScareFunction();
    void mouseLeaveFunction();
    void catEatFunction();

    int m_motionPhase = NoMotion;
    int m_phaseCounter = 0;
    int m_canOpenerState = InRoom;
    int m_wardrobeOpened = 0;
    int m_blanketPulled = 0;
    int m_catWaitCounter = 0;
    int m_eatingCounter = 0;
    int m_catX = -189;
    int m_mouseY = 355;
    Sprite* m_money = nullptr;
    Sprite* m_wardrobe = nullptr;
    Sprite* m_canOpener = nullptr;
    Sprite* m_can = nullptr;
    Sprite* m_blanket = nullptr;
    Sprite* m_cat = nullptr;
    Sprite* m_mouse = nullptr;
    Sprite* m_scenePicture = nullptr;
};
