#pragma once

#include "platform/Geometry.h"
#include "stage_framework/StageFrame.h"
#include "stages/LadderRungs.h"
#include "ui/PressButtons.h"
#include "ui/TouchTargets.h"

#include <array>
#include <span>

// The rows of a ladder room table: the shared top and bottom runs with the
// husband's face between them, then, in the rigged ladder, the rung covers.
enum LadderRow {
    LadderSign1,
    LadderSign2,
    LadderSign3,
    LadderWife1,
    LadderWife2,
    LadderPicture,
    LadderMoney,
    LadderFace,
    LadderButtonBar,
    LadderTimerMark,
    LadderTensDigit,
    LadderUnitsDigit,
    LadderExplosion,
    LadderRungCover1,
};

// The column signs, the two wives, the ladder and the money; where the wives
// and the money stand and which ladder shows are decided when the room opens.
extern const std::array<SpriteLayout, 7> kLadderRoomTop;
// The column buttons, the countdown and the explosion of a time-out.
extern const std::array<SpriteLayout, 5> kLadderRoomBottom;

// What one ladder makes of the shared lottery.
struct LadderLayout {
    StageLayout frame;
    // A rigged ladder always hides the money under column 2, shows a picture
    // that leads column 1 there and swaps it when column 1 is chosen. Only
    // the hammer from the menu card, smashing every rung, makes it fair.
    bool rigged = false;
};

// A ladder lottery: before the countdown runs out the player picks a column,
// and the husband walks down it, crossing every rung he meets, to the money
// or to a wife.
class LadderStage : public StageFrame {
public:
    bool init();
    // The column buttons; the rigged ladder adds where the hammer is let go.
    static TouchTargets touchTargets();

protected:
    explicit LadderStage(const LadderLayout& layout) : StageFrame(layout.frame), m_layout(layout) {}
    static TouchTargets riggedTouchTargets();

private:
    enum Phase { Waiting, Starting, Pausing, Descending, TurningOntoRung, Crossing, Arrived, TimedOut };

    void motionFunction() override;
    void stageTouchDown(Point p) override;
    void stageTouchMove(Point p) override;
    void stageTouchUp(Point p) override;
    void dropItem(Point p) override;
    std::vector<Node*> hudFadeList() const override;

    void locationFunction();
    void placeRoom();
    void addColumnButtons();
    void chooseColumn(int column);
    void descentFunction();
    void startDescent();
    void stepDown();
    void crossRung();
    void arrivalFunction();
    void timeOutFunction();
    void countdownFunction();
    bool countdownPaused() const;
    void menuHammerFunction();
    void hammerFunction();

    const LadderLayout m_layout;
    PressButtons m_columnButtons;
    int m_variant = 0;
    int m_moneyColumn = 0;
    LadderRungSet m_rungPresent{};
    int m_column = 0;
    int m_x = 0;
    int m_y = kLadderTopY;
    int m_phase = Waiting;
    int m_rung = 0;
    int m_direction = 0;  // 1 left, 2 right
    int m_sidewaysLeft = 0;
    int m_phaseCounter = 0;
    int m_countdown = 70;
    int m_countdownCounter = 0;
    float m_explosionScale = 0.1f;
    int m_hammerStep = 0;
    int m_hammerCounter = 0;
};
