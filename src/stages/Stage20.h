#pragma once

#include "stage_framework/StageFrame.h"
#include "stage_framework/TouchRect.h"
#include "stages/HoseGulp.h"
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
    // What the slot holds that can be dragged out of it.
    enum Carried { Nothing, Stone, Can };
    enum Story { NoStory, StoneTaken, StoneInHose, SpiritPresent, GiftChosen };
    enum class CanState { Standing, Taken, Pouring, Watered };
    enum class FlightState { Grounded, Waiting, Flying, Falling, LyingStill, Cleared, Lost };
    enum class Gift9State { NotChosen, CardOpen, ComingOut, Ready };
    enum class Gift7State { NotChosen, CardOpen, WaitsForCoin, Jumping };
    enum JumpState { JumperHidden, JumpWaits, JumpRises, JumpFalls, JumpsOver };

    // The can poured out on the ground, counted in frames.
    struct Watering {
        CanState state = CanState::Standing;
        int frames = 0;
    };
    // The husband in flight: his box, the way he faces and drifts, and the
    // frames of each step.
    struct Flight {
        FlightState state = FlightState::Grounded;
        TouchRect husband{245, 250, 150, 127};
        bool toTheRight = false;
        int speed = 0;
        // Frames since the drift last sped up; in the fall, frames falling.
        int frames = 0;
        int framesLying = 0;
    };
    // Item 9: the husband comes out of the ground, counted in frames.
    struct Gift9 {
        Gift9State state = Gift9State::NotChosen;
        int frames = 0;
    };
    // Item 7: the jumps at the coin.
    struct Jumps {
        Gift7State gift = Gift7State::NotChosen;
        JumpState state = JumperHidden;
        // Frames since he appeared or last landed.
        int frames = 0;
        int height = 0;
        int done = 0;
    };
    // The "tap" sign blinks once the flight can start.
    struct SignBlink {
        bool on = false;
        int frames = 0;
    };

    void scheduleFunction() override;
    void stageTouchDown(Point p) override;
    void dropItem(Point p) override;
    bool canDragItem() const override { return carried() != Nothing; }
    Carried carried() const;
    void flightTap();
    void takeStone(int row, int obstacle);
    bool takeGift(int item, int row);
    void signBlinkFunction();
    void swingFunction();
    void flyFunction();
    void crash();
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

    Story m_story = NoStory;
    Watering m_watering;
    Flight m_flight;
    Gift9 m_gift9;
    Jumps m_jumps;
    SignBlink m_sign;
    // Frames since the husband hit something, 0 when he has not.
    int m_voiceDelay = 0;
    // Stone 1, left bar end, left wall, stone 2, right bar end, right wall.
    std::array<TouchRect, 6> m_obstacles{{
        {115, 787, 60, 86},
        {0, 880, 180, 48},
        {0, 0, 1, 1136},
        {465, 787, 60, 86},
        {460, 880, 180, 48},
        {640, 0, 1, 1136},
    }};
    Swing m_swing{1, 3};
    Spirit m_spirit;
    HoseGulp m_hoseGulp;
};
