#pragma once

#include "stage_framework/StageFrame.h"
#include "ui/TouchTargets.h"

#include <memory>

// The beehive: a bee stings the husband whenever he walks to the money,
// unless he wears the bee suit. The suit is made in a chain: item 21 makes
// the figure throw off its mantle and drop item 25, and item 25 lets a magic
// hand turn the mantle into the suit.
class Stage12 final : public StageFrame {
public:
    static std::unique_ptr<Stage12> createScene();
    static TouchTargets touchTargets();
    Stage12();
    bool init();

private:
    enum Phase { Offering = 1, WalkToMoney, HiveStirred, MantleEnchanted };
    // Where a scene with the bee has got to.
    enum Step { Walks, HandStirsHive, BeeDescends, BeeFliesRight, Sting, BeeHovers, WalksOn, TakesMoney };
    enum Item21State { Item21Lying, Item21Taken, FigureGone = 999 };
    enum SuitState { NoSuit, SuitLying, SuitWorn };

    void motionFunction() override;
    void stageTouchDown(Point p) override;
    void dropItem(Point p) override;
    bool canDragItem() const override;
    void touchMoney();
    void startWalk(int wearing);
    void offeringFunction();
    void mantleFunction();
    void beeCountFunction();
    void beeMoveFunction();
    void beginCount(Step step);

    int m_item21State = Item21Lying;
    int m_item25Taken = 0;
    int m_mantleTaken = 0;
    int m_suitState = NoSuit;
    int m_step = Walks;
    // What he wears on his way to the money.
    int m_walk = 0;
    // The mantle becoming the suit: the magic hand works, then the suit forms.
    int m_suitForming = 0;
    int m_husbandX = 0;
    // The bee's y while it comes down, its x once it flies across.
    int m_beeCoordinate = 800;
};
