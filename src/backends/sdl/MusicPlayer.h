#pragma once

#include <string>

class AssetFolder;
typedef struct _Mix_Music Mix_Music;

// The music channel of SDL_mixer, the same on the desktop and in the
// browser: one track wanted at a time, handed to the mixer once its sound is
// there (at once on the desktop, when its file has come in the browser). A
// pause or a stop meanwhile is kept; asked for the track that is already
// playing, or waiting for its sound, the music just goes on.
class MusicPlayer {
public:
    enum class State { Stopped, Playing, Paused };

    explicit MusicPlayer(AssetFolder& assets) : m_assets(assets) {}

    // False when the music goes on as it is; else the track before stops and
    // this one is wanted, to be started with start().
    bool want(const std::string& file, bool loop);
    // Starts the wanted track with its sound, unless it is no longer wanted
    // or already started; null: the sound is not there (yet).
    void start(Mix_Music* music);
    // The wanted track's sound cannot be had: the music stops.
    void lost();
    void stop();
    void pause();
    void resume();

    State state() const { return m_state; }
    const std::string& file() const { return m_file; }
    bool started() const { return m_started; }

private:
    AssetFolder& m_assets;
    State m_state = State::Stopped;
    std::string m_file;
    bool m_loops = false;
    bool m_started = false;  // handed to the mixer
};
