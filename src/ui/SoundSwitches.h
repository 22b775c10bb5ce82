#pragma once

#include "audio/Sound.h"
#include "state/SaveData.h"

class Sprite;

// The music and effect switches that the settings popup and the in-stage
// menu both show: their pictures follow the saved settings, and a press
// flips one. A damaged saved value shows as off, so a press turns it on.
class SoundSwitches {
public:
    void attach(Sprite* music, Sprite* effects) {
        m_music = music;
        m_effects = effects;
    }
    // Shows both switches as the saved settings are.
    void soundFunction();
    // Off stops the music at once; on starts the title track.
    void switchMusic();
    // Effects already playing finish; later ones follow the switch.
    void switchEffects();

private:
    SaveData m_saveData;
    Sound m_sound;
    Sprite* m_music = nullptr;
    Sprite* m_effects = nullptr;
};
