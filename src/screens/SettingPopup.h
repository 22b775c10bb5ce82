#pragma once

#include "audio/Sound.h"
#include "platform/Scene.h"
#include "state/SaveData.h"
#include "ui/PressButtons.h"
#include "ui/SoundSwitches.h"
#include "ui/TouchTargets.h"

class Sprite;

// The settings panel over the stage grid: the music and sound-effect
// switches, this game's store page and the maker's social page.
class SettingPopup final : public Scene {
public:
    static std::unique_ptr<SettingPopup> createScene();
    static TouchTargets touchTargets();
    bool init();

private:
    void backKeyReleased();

    SaveData m_saveData;
    Sound m_sound;
    PressButtons m_buttons;
    SoundSwitches m_switches;
};
