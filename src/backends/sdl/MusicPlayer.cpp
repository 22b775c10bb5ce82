/*
 * Keeps the wanted track apart from whether the mixer has it: want() halts the old track and notes
 * the new one, and start() hands it over once its sound is there. A pause() before that only
 * changes the state, which start() then honours.
 */
#include "backends/sdl/MusicPlayer.h"

#include "platform/AssetFolder.h"

#include <SDL2/SDL_mixer.h>

namespace {

// SDL_mixer counts music plays, not repeats: -1 loops for ever, 1 plays once.
constexpr int kMusicForever = -1;
constexpr int kMusicOnce = 1;

}  // namespace

bool MusicPlayer::want(const std::string& file, bool loop) {
    const bool same = m_state == State::Playing && m_file == file && m_loops == loop;
    // A track played once and run out is no longer playing in the mixer, so asking for it again
    // starts it anew. A paused track asked for again also starts over.
    if (same && (!m_started || Mix_PlayingMusic())) return false;
    Mix_HaltMusic();
    m_started = false;
    m_state = State::Playing;
    m_file = file;
    m_loops = loop;
    return true;
}

void MusicPlayer::start(Mix_Music* music) {
    if (m_state == State::Stopped || m_started || !music) return;
    if (Mix_PlayMusic(music, m_loops ? kMusicForever : kMusicOnce) != 0) {
        m_assets.warnOnce(m_file, std::string("cannot be played (") + Mix_GetError() + ")");
        m_state = State::Stopped;
        return;
    }
    // SDL_mixer keeps a pause from before; the track starts as it is wanted.
    Mix_ResumeMusic();
    if (m_state == State::Paused) Mix_PauseMusic();
    m_started = true;
}

void MusicPlayer::lost() {
    m_state = State::Stopped;
}

void MusicPlayer::stop() {
    Mix_HaltMusic();
    m_state = State::Stopped;
    m_started = false;
}

void MusicPlayer::pause() {
    if (m_state != State::Playing) return;
    if (m_started) Mix_PauseMusic();
    m_state = State::Paused;
}

void MusicPlayer::resume() {
    if (m_state != State::Paused) return;
    if (m_started) Mix_ResumeMusic();
    m_state = State::Playing;
}
