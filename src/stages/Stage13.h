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
    // What can be dragged out of the slot.
    enum Carried { Nothing, Can, Stone1, Stone2 };
    enum TreeSequence { NoSequence, Watering, FirstChop, SecondChop, RubberArm };
    enum FruitState { TreeStanding, ChoppedOnce, FruitLying, FruitTaken, Ending };

    void scheduleFunction() override;
    void stageTouchDown(Point p) override;
    void dropItem(Point p) override;
    bool canDragItem() const override { return m_carried != Nothing; }
    void treeFadeFunction();
    void treeFunction();
    void growFunction();
    void rubberArmFunction();
    void takeStone(int& taken, int row, Carried code);

    int m_carried = Nothing;
    int m_canState = 0;  // 0 standing, 1 in hand, 2 used
    int m_stone1Taken = 0;
    int m_stone2Taken = 0;
    int m_fruitState = TreeStanding;
    float m_treeScale = 0.016f;
    int m_treeOpacity = 255;
    int m_armLength = 0;
    Swing m_swing{2, 1};
};
