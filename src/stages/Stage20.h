#pragma once

#include "stage_framework/StageFrame.h"
#include "stage_framework/TouchRect.h"
#include "stages/Spirit.h"
#include "stages/SwingRoom.h"
#include "ui/TouchTargets.h"

#include <array>
#include <memory>

// The swing room again, with the coin out of reach. Water the ground and a
// hose comes up; a stone from the swing dropped into it calls up the
// spirit with two gifts. With item 9 the husband flies: each tap turns him
// round, and he must pass the gap of the swing bar without touching a
// stone, the bar or a wall. Item 7 only makes him jump at the coin in vain.
class Stage20 final : public StageFrame {
public:
    static std::unique_ptr<Stage20> createScene();
    static TouchTargets touchTargets();
    Stage20();
    bool init();

private:
    enum Carried { Nothing, Stone1, Stone2, Can };
    enum Story { NoStory, Stone1Taken, StoneInHose, SpiritPresent, GiftChosen };
    enum JumpState { JumperHidden, JumpWaits, JumpRises, JumpFalls, JumpsOver };

    void scheduleFunction() override;
    void stageTouchDown(Point p) override;
    void dropItem(Point p) override;
    bool canDragItem() const override { return m_carried != Nothing; }
    void flightTap();
    void takeStone(int row, int obstacle, Carried code);
    void takeGift(int item, int row, int& sequence);
    void signBlinkFunction();
    void swingFunction();
    void flyFunction();
    void fallFunction();
    void lyingFunction();
    void itemFunction();
    void wateringFunction();
    void hoseFunction();
    void gift9Function();
    void gift7Function();
    void sonicFunction();
    void jumpFunction();
    void voiceDelayFunction();
    void placeHusband();

    int m_carried = Nothing;
    // 0 standing, 1 in hand, 2 to 80 the watering, 80 watered.
    int m_canState = 0;
    int m_story = NoStory;
    int m_stone2Taken = 0;
    int m_fallingStoneY = 700;
    int m_hoseCounter = 0;
    int m_gift9 = 0;
    int m_gift7 = 0;
    int m_tapsEnabled = 0;
    int m_flight = 0;
    int m_direction = 0;  // 0 left, 1 right
    int m_speed = 0;
    int m_speedCounter = 0;
    TouchRect m_husband{245, 250, 150, 127};
    // Stone 1, left bar end, left wall, stone 2, right bar end, right wall.
    std::array<TouchRect, 6> m_obstacles{{
        {115, 787, 60, 86},
        {0, 880, 180, 48},
        {0, 0, 1, 1136},
        {465, 787, 60, 86},
        {460, 880, 180, 48},
        {640, 0, 1, 1136},
    }};
    int m_jumpState = JumperHidden;
    int m_jumpHeight = 0;
    int m_jumpsDone = 0;
    int m_voiceDelay = 0;
    int m_signBlinking = 0;
    int m_signCounter = 0;
    Swing m_swing{1, 3};
    Spirit m_spirit;
};
