/*
 * Checks the player's saved settings before passing sound requests to the platform's audio engine.
 * An effect goes from its number to its row in kEffects and on to the file, while music uses the
 * two fixed tracks.
 */
#include "audio/Sound.h"

#include "platform/AudioEngine.h"
#include "platform/Platform.h"
#include "state/SaveData.h"

#include <cstddef>

namespace {

// Read from SaveData on each call, so a changed setting counts from the next sound on.
bool effectsOn() {
    return SaveData().geteffectsoundonoff() == 1;
}

bool musicOn() {
    return SaveData().getbackgroundsoundonoff() == 1;
}

}  // namespace

void Sound::effect(Effect effect) {
    if (effectsOn()) platform().audio.playEffect(kEffects[std::size_t(effect)].file);
}

void Sound::backmainanroidsound() const {
    if (musicOn()) platform().audio.playMusic(kTitleTrack, true);
}

void Sound::backendingsound() const {
    if (musicOn()) platform().audio.playMusic(kEndingTrack, false);
}

void Sound::StopBackground() const {
    platform().audio.stopMusic();
}

void Sound::pauseBackground() const {
    if (musicOn()) platform().audio.pauseMusic();
}

void Sound::resumeBackground() const {
    if (musicOn()) platform().audio.resumeMusic();
}

void Sound::Stopeffect() const {
    if (effectsOn()) platform().audio.stopAllEffects();
}

// Asks neither setting, so sounds switched on later are already loaded.
void Sound::soundload() const {
    AudioEngine& audio = platform().audio;
    audio.preloadMusic(kEndingTrack);
    audio.preloadMusic(kTitleTrack);
    for (const EffectFile& effect : kEffects)
        if (effect.atLogo) audio.preloadEffect(effect.file);
}
