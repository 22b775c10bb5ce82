/*
 * Turns each call to the sound engine into one trace line. Sound checks the settings before
 * calling the engine, so a sound that is switched off leaves no line.
 */
#pragma once

#include "backends/headless/Trace.h"
#include "platform/AudioEngine.h"

// Plays nothing; reports every request that reached the sound engine.
class RecordingAudio final : public AudioEngine {
public:
    explicit RecordingAudio(Trace& trace) : m_trace(trace) {}
    void preloadMusic(const std::string& file) override { m_trace.line("preload " + file); }
    // The title track gives "music play Sound/backmainandroid.mp3 loop"; a track not looped ends
    // in "once".
    void playMusic(const std::string& file, bool loop) override {
        m_trace.line("music play " + file + (loop ? " loop" : " once"));
    }
    void stopMusic() override { m_trace.line("music stop"); }
    void pauseMusic() override { m_trace.line("music pause"); }
    void resumeMusic() override { m_trace.line("music resume"); }
    void preloadEffect(const std::string& file) override { m_trace.line("preload " + file); }
    void playEffect(const std::string& file) override { m_trace.line("effect " + file); }
    void stopAllEffects() override { m_trace.line("effects stop"); }

private:
    Trace& m_trace;
};
