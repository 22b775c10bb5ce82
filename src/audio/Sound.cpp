/*
 * Passes sound requests on to platform().audio. Each gated call asks a new SaveData for its
 * switch, so no setting is remembered here; a value other than 1 counts as off.
 */
#include "audio/Sound.h"

#include "platform/AudioEngine.h"
#include "platform/Platform.h"
#include "state/SaveData.h"

namespace {

constexpr const char* kTitleTrack = "Sound/backmainandroid.mp3";
constexpr const char* kEndingTrack = "Sound/backending.mp3";

bool effectsOn() {
    return SaveData().geteffectsoundonoff() == 1;
}

bool musicOn() {
    return SaveData().getbackgroundsoundonoff() == 1;
}

}  // namespace

void Sound::effect(const char* file) {
    if (effectsOn()) platform().audio.playEffect(file);
}

void Sound::backmainanroidsound() const {
    if (musicOn()) platform().audio.playMusic(kTitleTrack, true);
}

void Sound::backendingsound() const {
    if (musicOn()) platform().audio.playMusic(kEndingTrack, false);
}

// Has no switch check, so running music can still be stopped after backgroundsoundonoff has been
// saved as 0.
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

void Sound::soundload() const {
    AudioEngine& audio = platform().audio;
    audio.preloadMusic(kEndingTrack);
    audio.preloadMusic(kTitleTrack);
    // Runs whatever the switches say, so effects turned on later have already been through
    // preloading.
    for (const char* file : kPreloadedEffects)
        audio.preloadEffect(file);
}
