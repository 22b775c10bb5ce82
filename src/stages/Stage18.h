#pragma once

#include "stage_framework/StageFrame.h"
#include "stages/HoseGulp.h"
#include "stages/Spirit.h"
#include "ui/TouchTargets.h"

#include <memory>

// The coin lies high up on the right. Cut the husband's hair with the
// clippers and drop the lock into the hose: the spirit comes up with two
// gifts, and each gives him a hairdo of its own. Rolled into a ball he
// leaps up to the coin; as a runner he only smashes the mound and is gone.
class Stage18 final : public StageFrame {
public:
    static std::unique_ptr<Stage18> createScene();
    static TouchTargets touchTargets();
    Stage18();
    bool init();

private:
    // What the slot holds that can be dragged out of it.
    enum Carried { Nothing, Clippers, Lock, Gift8, Gift7 };
    enum Sequence { HaircutScene = 1, HoseScene, BallScene, RunnerScene };
    enum class BallStep { SpinningUp, Rolling, Leaping, AtCoin };
    enum class RunnerStep { Jumping, Dashing, Gone };
    enum HairState { NoLock, LockLying, LockTaken, GiftsOffered, Gift8Chosen, Gift7Chosen };
    enum Hairdo { NoHairdo, RunnerHairdo, BallHairdo };

    void motionFunction() override;
    void stageTouchDown(Point p) override;
    void dropItem(Point p) override;
    bool canDragItem() const override { return carried() != Nothing; }
    Carried carried() const;
    void takeGift(int item, int row, HairState chosen);
    void giveHairdo(const char* picture, Hairdo hairdo);
    void haircutFunction();
    void ballFunction();
    void gongFunction();
    void runnerFunction();
    void moundFunction();
    void spiritFadeFunction();

    int m_clippersTaken = 0;
    int m_hairState = NoLock;
    int m_hairdo = NoHairdo;
    BallStep m_ballStep = BallStep::SpinningUp;
    RunnerStep m_runnerStep = RunnerStep::Jumping;
    int m_moverX = 0;
    int m_moverY = 0;
    int m_spinSpeed = 0;
    int m_spinAngle = 0;
    int m_gongCounter = 0;
    int m_moundFalling = 0;
    int m_moundCounter = 0;
    int m_moundY = 358;
    Spirit m_spirit;
    HoseGulp m_hoseGulp;
};
