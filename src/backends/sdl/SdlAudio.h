#pragma once

#include "backends/sdl/MusicPlayer.h"
#include "platform/AudioEngine.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class AssetFolder;
struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// Sound through SDL_mixer: the music channel and a pool of effect channels
// wide enough for every effect of a busy scene to sound together.
//
// Preloading hands the files to a loader thread, so the logo keeps its frame
// rate while 86 files decode; effects decode whole into memory, music is
// opened for streaming. A sound asked for before its load has finished is
// taken over (or waited for) at that moment. Without a sound device the game
// runs silently after one warning; a file that cannot be loaded is silent
// after one warning.
class SdlAudio final : public AudioEngine {
public:
    // Before SDL's audio starts: the sound library's own complaints (eight
    // lines of them on a machine without a sound card) are dropped, since the
    // one warning above gives SDL's reason in a line the player can read.
    static void quietSoundLibrary();

    using Music = MusicPlayer::State;

    // Opens the sound device; SDL's audio must be initialised (or failing).
    explicit SdlAudio(AssetFolder& assets);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasDevice() const { return m_open; }
    // Takes in what the loader has finished and reports what failed; the
    // desktop loop calls it once per pass.
    void collectLoads();
    // Blocks until every preload so far has been taken in (for tests).
    void finishLoads();
    Music musicState() const { return m_player.state(); }
    const std::string& musicFile() const { return m_player.file(); }
    bool isLoaded(const std::string& file) const;

    void preloadMusic(const std::string& file) override;
    // Asked for the track that is already playing, the music just goes on.
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void preloadEffect(const std::string& file) override;
    void playEffect(const std::string& file) override;
    void stopAllEffects() override;

private:
    enum class Kind { Music, Effect };
    struct Job {
        Kind kind;
        std::string file;
    };
    struct Loaded {
        Kind kind;
        std::string file;
        void* sound = nullptr;  // a Mix_Chunk or a Mix_Music, null on failure
        std::string error;      // what is wrong with the file, in words that follow its path
    };

    void loaderLoop();
    Loaded load(const Job& job) const;
    void request(Kind kind, const std::string& file);
    // The sound of a file, loaded now if need be; null if it cannot be.
    void* sound(Kind kind, const std::string& file);
    void keep(Loaded loaded);
    std::map<std::string, void*>& table(Kind kind) { return kind == Kind::Music ? m_music : m_effects; }

    AssetFolder& m_assets;
    bool m_open = false;
    MusicPlayer m_player{m_assets};
    std::map<std::string, void*> m_music;                // Mix_Music*, null for a file that failed
    std::map<std::string, void*> m_effects;              // Mix_Chunk*, likewise
    std::set<std::pair<Kind, std::string>> m_requested;  // handed to the loader, not taken in yet

    // Shared with the loader thread.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    std::deque<Job> m_queue;
    std::vector<Loaded> m_done;
    bool m_stopping = false;
    std::thread m_loader;
};
