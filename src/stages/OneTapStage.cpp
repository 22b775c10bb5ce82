/*
 * A touch on the coin starts a scene that then runs frame by frame through the layout's steps.
 */
#include "stages/OneTapStage.h"

void OneTapStage::stageTouchDown(Point p) {
    if (!m_layout.coin.contains(p)) return;
    startScene(Running);
    m_step = -1;
    nextStep(0);
}

void OneTapStage::nextStep(int counter) {
    ++m_step;
    setSceneCounter(counter);
    playCues(m_layout.steps[static_cast<std::size_t>(m_step)].cues);
}

void OneTapStage::motionFunction() {
    if (scenePhase() != Running) return;
    const OneTapStep& step = m_layout.steps[static_cast<std::size_t>(m_step)];
    stepScene();
    playCues(step.cues);
    // A step with endsAt 0 never hands over; the last one needs this so m_step stays inside the
    // table.
    if (step.endsAt != 0 && sceneCounter() == step.endsAt)
        nextStep(step.nextCounter);
    else
        sceneFunction(m_step);
}
