#pragma once

#include "stage_framework/StageFrame.h"
#include "stages/SwingRoom.h"
#include "ui/TouchTargets.h"

#include <memory>

// The coin hangs at the top of the swing room, out of reach. Water the
// sapling into a tree, fell it with the swing's two stones, take its fruit,
// and once the tree has gone the husband, made of rubber by the fruit,
// stretches up to the coin. There is no way to lose.
class Stage13 final : public StageFrame {
public:
    static std::unique_ptr<Stage13> createScene();
    static TouchTargets touchTargets();
    Stage13();
    bool init();

private:
    // What the slot holds that can be dragged out of it.
    enum Carried { Nothing, Can, Stone };
    enum CanState { CanStanding, CanTaken, CanUsed };
    enum TreeSequence { NoSequence, Watering, FirstChop, SecondChop, RubberArm };
    enum FruitState { TreeStanding, ChoppedOnce, FruitLying, FruitTaken, Ending };

    void scheduleFunction() override;
    void stageTouchDown(Point p) override;
    void dropItem(Point p) override;
    bool canDragItem() const override { return carried() != Nothing; }
    Carried carried() const;
    void treeFadeFunction();
    void treeFunction();
    void growFunction();
    void rubberArmFunction();
    void takeStone(int& taken, int row);

    int m_canState = CanStanding;
    int m_stone1Taken = 0;
    int m_stone2Taken = 0;
    int m_fruitState = TreeStanding;
    float m_treeScale = 0.016f;
    int m_treeOpacity = 255;
    int m_armLength = 0;
    Swing m_swing{2, 1};
};
