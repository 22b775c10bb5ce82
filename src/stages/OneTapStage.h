#pragma once

#include "stage_framework/StageFrame.h"
#include "ui/Cues.h"
#include "ui/TouchArea.h"

#include <span>

// One step of a one-tap scene: its cues, counted from the step's start, and
// the count at which the next step begins with its counter already at a
// given value. A step that ends on something else than a count has no end
// count: its stage ends it.
struct OneTapStep {
    std::span<const Cue> cues;
    int endsAt = 0;
    int nextCounter = 0;
};

// What one room makes of the shared one-tap scene: its frame, the coin's
// touch area and the scene's steps.
struct OneTapLayout {
    StageLayout frame;
    TouchArea coin;
    std::span<const OneTapStep> steps;
};

// A room with a coin that only has to be tapped: the tap sets off a scene
// that takes the coin away from the wife and ends the stage cleared. From the
// tap on nothing answers any more, not even the menu.
class OneTapStage : public StageFrame {
public:
    bool init() { return initFrame(); }

protected:
    explicit OneTapStage(const OneTapLayout& layout) : StageFrame(layout.frame), m_layout(layout) {}

    // The per-frame work of a step beyond its cues, after them.
    virtual void sceneFunction(int /*step*/) {}
    // The next step begins with its counter at this value; the step's cues
    // at that value play in the same frame.
    void nextStep(int counter);

private:
    enum { Running = 1 };

    void stageTouchDown(Point p) override;
    void motionFunction() override;

    const OneTapLayout m_layout;
    int m_step = 0;
};
