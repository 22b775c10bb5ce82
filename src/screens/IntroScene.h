#pragma once

#include "audio/Sound.h"
#include "platform/Scene.h"
#include "state/SaveData.h"
#include "ui/PressButtons.h"
#include "ui/TouchTargets.h"

class Sprite;

// The title screen: fade-in, the title zooming in, the start button rising
// from below, then the start button leads to the stage grid. The back key
// opens the quit popup at any time.
class IntroScene final : public Scene {
public:
    static std::unique_ptr<IntroScene> createScene();
    static TouchTargets touchTargets();
    bool init();

private:
    enum Phase { FadingIn, TitleZooming, Pause, ButtonRising, Waiting };

    void scheduleFunction();
    void backKeyReleased();

    SaveData m_saveData;
    Sound m_sound;
    int m_phase = FadingIn;
    float m_titleScale = 10.0f;
    float m_zoomStep = 0.0f;
    int m_startButtonHeight = -230;
    int m_started = 0;
    int m_coverOpacity = 255;
    int m_fadeInDone = 0;
    int m_pauseCounter = 0;
    PressButtons m_buttons;
    Sprite* m_title = nullptr;
    Sprite* m_cover = nullptr;
    Sprite* m_startButton = nullptr;
    Sprite* m_pressed = nullptr;
};
