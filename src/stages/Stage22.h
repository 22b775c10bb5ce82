#pragma once

#include "stage_framework/StageFrame.h"
#include "ui/PressButtons.h"
#include "ui/TouchTargets.h"

#include <memory>

// The hand game: the husband plays his wife with three hand buttons, the
// money lying between them. She wins every bout while she wears her lucky
// charm; carried off, it makes every bout a draw, and only on the husband
// does it let one hand win. A won bout frees the money; a lost or drawn one
// ends the attempt.
class Stage22 final : public StageFrame {
public:
    static std::unique_ptr<Stage22> createScene();
    static TouchTargets touchTargets();
    Stage22();
    bool init();

private:
    void motionFunction() override;
    void stageTouchDown(Point p) override;
    void stageTouchMove(Point p) override;
    void stageTouchUp(Point p) override;
    void dropItem(Point p) override;

    void chooseHand(int hand);
    void boutFunction();
    void lostBoutFunction(int gameOver);

    PressButtons m_handButtons;
    // 0 the hands are about to show, 1 the reaction, 2 the bout's end, 4 over.
    int m_boutStep = 0;
    int m_chosenHand = 0;
    // 0 worn by the wife, 1 carried, 2 worn by the husband.
    int m_itemState = 0;
    int m_moneyUnlocked = 0;
};
