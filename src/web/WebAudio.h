#pragma once

#include "backends/sdl/MusicPlayer.h"
#include "platform/AudioEngine.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AssetFolder;
struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// Sound in the browser through SDL_mixer. The sounds are not packed with the
// page: each one is fetched when the game first preloads or plays it, so
// the first screen does not wait for them. A fetched file is decoded a few
// at a time between frames (or at once when it is played), music opened for
// streaming from the fetched bytes.
//
// Music asked for before its file has come starts when it comes, if it is
// still wanted; pausing and stopping meanwhile are kept. Browsers let a page
// make no sound before the player's first touch: until then the mixer
// stands still (the music waits at its start) and effects are skipped, so
// no backlog of them sounds at the first touch.
//
// A file that cannot be fetched or decoded stays silent after one warning.
class WebAudio final : public AudioEngine {
public:
    explicit WebAudio(AssetFolder& assets);
    ~WebAudio() override;
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    bool hasDevice() const { return m_open; }
    // Decodes what has been fetched, within a small share of a frame.
    void decodeArrived();
    // Sounds ready to play, and files that failed.
    int readyCount() const;
    int failedCount() const;
    bool musicStarted() const { return m_player.started(); }
    // What the mixer holds of a sound once it is ready (for the browser
    // test): its length in frames, and its first frame above -40 dBFS.
    struct Held {
        long frames = -1;
        long firstHeard = -1;
    };
    Held held(const std::string& file) const;

    void preloadMusic(const std::string& file) override;
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void preloadEffect(const std::string& file) override;
    void playEffect(const std::string& file) override;
    void stopAllEffects() override;

private:
    enum class Kind { Music, Effect };
    enum class Stage { Fetching, Fetched, Ready, Failed };
    struct Sound {
        Stage stage = Stage::Fetching;
        std::vector<std::uint8_t> bytes;  // music streams from them for as long as it lives
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
    };
    // What a fetch in flight reports back to; cleared when the engine goes.
    struct Inbox {
        WebAudio* engine = nullptr;
    };
    struct Fetch {
        std::shared_ptr<Inbox> inbox;
        Kind kind;
        std::string file;
    };

    static void fetched(void* request, void* data, int size);
    static void fetchFailed(void* request);
    Sound& request(Kind kind, const std::string& file);
    void arrived(Kind kind, const std::string& file, const std::uint8_t* data, int size);
    void failed(Kind kind, const std::string& file, const std::string& why);
    // Decodes a fetched file now; false if it is not ready.
    bool decode(Kind kind, const std::string& file, Sound& sound);
    // The wanted track's sound once it has been decoded, else null.
    Mix_Music* wantedMusic() const;
    std::map<std::string, Sound>& table(Kind kind) { return kind == Kind::Music ? m_music : m_effects; }

    AssetFolder& m_assets;
    bool m_open = false;
    std::shared_ptr<Inbox> m_inbox = std::make_shared<Inbox>();
    std::map<std::string, Sound> m_music;
    std::map<std::string, Sound> m_effects;
    std::deque<std::pair<Kind, std::string>> m_toDecode;
    MusicPlayer m_player{m_assets};
};
