#pragma once

#include "audio/Sound.h"
#include "platform/Scene.h"
#include "state/SaveData.h"
#include "ui/PressButtons.h"
#include "ui/TouchTargets.h"

// Asks whether the player wants to leave the game: quit ends it, the close
// button or the back key go back to the screen beneath.
class BackButtonPopup final : public Scene {
public:
    static std::unique_ptr<BackButtonPopup> createScene();
    static TouchTargets touchTargets();
    bool init();

private:
    void backKeyReleased();

    SaveData m_saveData;
    Sound m_sound;
    PressButtons m_buttons;
};
