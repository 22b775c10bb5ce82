#pragma once

#include "stages/OneTapStage.h"
#include "ui/TouchTargets.h"

#include <memory>

// A tap on the coin brings a spider's hand down from the ceiling: its thread
// grows, catches the coin and winds it up out of the wife's reach.
class Stage23 final : public OneTapStage {
public:
    Stage23();
    static std::unique_ptr<Stage23> createScene();
    static TouchTargets touchTargets();

private:
    enum Step { ThreadGrows, CoinPulledUp };

    void sceneFunction(int step) override;
    void drawThread();

    int m_threadWidth = 0;
    int m_coinX = 411;
    int m_coinY = 490;
};
