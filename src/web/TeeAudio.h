/*
 * Passes each music and effect call on with the same arguments, to the first engine and then to
 * the second. The comma operator fixes that order. No state is kept here and no result is
 * compared, so each engine decides for itself what a call does.
 */
#pragma once

#include "platform/AudioEngine.h"

#include <string>

// Hands every request to two sound engines in turn: in the test mode, the
// trace's recording and the page's real sound.
class TeeAudio final : public AudioEngine {
public:
    TeeAudio(AudioEngine& first, AudioEngine& second) : m_first(first), m_second(second) {}
    void preloadMusic(const std::string& file) override { m_first.preloadMusic(file), m_second.preloadMusic(file); }
    void playMusic(const std::string& file, bool loop) override {
        m_first.playMusic(file, loop), m_second.playMusic(file, loop);
    }
    void stopMusic() override { m_first.stopMusic(), m_second.stopMusic(); }
    void pauseMusic() override { m_first.pauseMusic(), m_second.pauseMusic(); }
    void resumeMusic() override { m_first.resumeMusic(), m_second.resumeMusic(); }
    void preloadEffect(const std::string& file) override { m_first.preloadEffect(file), m_second.preloadEffect(file); }
    void playEffect(const std::string& file) override { m_first.playEffect(file), m_second.playEffect(file); }
    void stopAllEffects() override { m_first.stopAllEffects(), m_second.stopAllEffects(); }

private:
    // Neither engine is owned: both must outlive this object.
    AudioEngine& m_first;
    AudioEngine& m_second;
};
