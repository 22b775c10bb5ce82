#pragma once

#include "audio/Sound.h"
#include "platform/Scene.h"
#include "state/SaveData.h"
#include "ui/PressButtons.h"
#include "ui/SoundSwitches.h"
#include "ui/TouchTargets.h"

class Sprite;

// The pause card of a stage: music and effect switches, back to the stage
// list, restart, how to play. In stages 9, 10 and 14 the card is part of the
// puzzle (a next-stage button, a coin, a hammer).
class MenuPopup final : public Scene {
public:
    static std::unique_ptr<MenuPopup> createScene();
    static TouchTargets touchTargets();
    bool init();

private:
    void scheduleFunction();
    void placeStageObject();
    void addButtons();
    void takeStageObject(Point p);
    void backKeyReleased();
    void close();
    void restart();

    SaveData m_saveData;
    Sound m_sound;
    PressButtons m_buttons;
    SoundSwitches m_switches;
    Sprite* m_closeCover = nullptr;
    Sprite* m_buttonCover = nullptr;
    Sprite* m_stageObject = nullptr;
};
