#pragma once

#include "audio/Sound.h"
#include "platform/Scene.h"
#include "state/SaveData.h"
#include "ui/PressButtons.h"
#include "ui/TouchTargets.h"

#include <array>

class Sprite;

// The stage grid: 25 stages, open up to the highest one unlocked. The first
// tap on an open stage chooses it, the second tap on it plays it. The story
// and settings buttons sit at the top; the back key asks whether to quit.
class SelectScene final : public Scene {
public:
    static std::unique_ptr<SelectScene> createScene();
    static TouchTargets touchTargets();
    // The button of stage n (1 to 25) on the grid.
    static TouchArea stageArea(int stage);
    bool init();

private:
    enum Leaving { Staying = 0, ToStory = 1, ToStage = 100 };

    void scheduleFunction();
    void selectimageFunction();
    bool acceptsTouches() const;
    void stageTouched(Point p);
    void backKeyReleased();

    SaveData m_saveData;
    Sound m_sound;
    int m_coverOpacity = 255;
    int m_fadeInDone = 0;
    int m_leaving = Staying;
    int m_chosenStage = 0;
    float m_highlightScale = 0.1f;
    PressButtons m_buttons;
    Sprite* m_cover = nullptr;
    Sprite* m_highlight = nullptr;
    Sprite* m_preview = nullptr;
};
