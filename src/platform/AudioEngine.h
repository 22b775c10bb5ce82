#pragma once

#include <string>

// One music track at a time on the music channel; effects overlap.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;
    virtual void preloadMusic(const std::string& file) = 0;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void preloadEffect(const std::string& file) = 0;
    // Plays once: pitch 1.0, pan 0.0, gain 1.0.
    virtual void playEffect(const std::string& file) = 0;
    virtual void stopAllEffects() = 0;
};
