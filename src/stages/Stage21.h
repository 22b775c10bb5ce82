#pragma once

#include "stage_framework/StageFrame.h"
#include "ui/TouchTargets.h"

#include <memory>

// The safe room. The wardrobe opens on a blanket; pulled down, it uncovers
// a remote and, on the floor beneath it, the clue to the code. The remote
// sends the wardrobe shaking and sliding away from the wall safe behind it,
// whose keypad takes the four digits; a wrong code blinks and may be tried
// again, the right one opens the safe on the money.
class Stage21 final : public StageFrame {
public:
    static std::unique_ptr<Stage21> createScene();
    static TouchTargets touchTargets();
    Stage21();
    bool init() { return initFrame(); }

private:
    enum Phase { RemoteUsed = 1, CodeRight, CodeWrong };
    enum RoomState { WardrobeClosed, WardrobeOpen, SafeRevealed, SafeOpen };
    enum BlanketState { InWardrobe, OnFloor, PickedUp };

    void motionFunction() override;
    void stageTouchDown(Point p) override;
    void stageTouchMove(Point p) override;
    void stageTouchUp(Point p) override;
    void dropItem(Point p) override;

    void pressKey(Point p);
    void gumgoFunction();
    void wardrobeFunction();

    int m_roomState = WardrobeClosed;
    int m_blanketState = InWardrobe;
    int m_remoteTaken = 0;
    // 10 + d while key d is held down.
    int m_heldKey = 0;
    int m_shakeCounter = 0;
    int m_shakeOffset = 0;
    int m_wardrobeX = 149;
    int m_lastDigit = 0;
    int m_digitsEntered = 0;
    int m_matchingDigits = 0;
    int m_moneyReady = 0;
};
