#include "web/WebAudio.h"

#include "backends/sdl/ExactSound.h"
#include "backends/sdl/SoundFiles.h"
#include "platform/AssetFolder.h"
#include "web/AssetAddress.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <emscripten.h>

namespace {

constexpr int kEffectChannels = 32;
// The page's audio is filled on its main thread between frames, and its
// output buffer takes as many frames at the browser's rate: 10.7 ms at
// 48 kHz outlasts the longest frame of a slow phone (9.3 ms), half of it
// would not.
constexpr int kBufferFrames = 512;
// Decoding between frames stops after this long and goes on at the next pass.
constexpr double kDecodeBudgetMs = 4;

// The JavaScript inside is not C++: the formatter leaves it alone.
// clang-format off
// SDL's audio runs in the page's AudioContext, which stays suspended until
// the player first touches the page.
EM_JS(int, soundAllowed, (), {
    const sdl = Module['SDL2'];
    return sdl && sdl.audioContext && sdl.audioContext.state === 'running' ? 1 : 0;
});
// clang-format on

}  // namespace

WebAudio::WebAudio(AssetFolder& assets) : m_assets(assets) {
    m_inbox->engine = this;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 || Mix_OpenAudioDevice(kMixerRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames,
                                                                nullptr, SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        std::fprintf(stderr, "stash: warning: no sound (%s); the game runs silently\n", SDL_GetError());
        return;
    }
    std::printf("%s\n", soundLine(kMixerRate, kBufferFrames).c_str());
    m_open = true;
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kEffectChannels);
}

WebAudio::~WebAudio() {
    // Fetches still in flight share the inbox; their callbacks find null here and drop the result.
    m_inbox->engine = nullptr;
    if (!m_open) return;
    // Playback stops before the sounds it reads from are freed. The music's bytes outlast this
    // body, as members are destroyed after it.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, sound] : m_effects)
        if (sound.chunk) Mix_FreeChunk(sound.chunk);
    for (auto& [file, sound] : m_music)
        if (sound.music) Mix_FreeMusic(sound.music);
    Mix_CloseAudio();
    Mix_Quit();
}

WebAudio::Sound& WebAudio::request(Kind kind, const std::string& file) {
    // One entry per file means one fetch: later requests, even for a failed file, get the existing
    // entry. Map references stay valid when other files are added.
    auto [it, added] = table(kind).try_emplace(file);
    if (added) {
        // Ownership passes to the callback, fetched or fetchFailed, which takes it into a
        // unique_ptr and so deletes it even when the engine is gone.
        auto* fetch = new Fetch{m_inbox, kind, file};
        emscripten_async_wget_data(assetAddress(file).c_str(), fetch, &WebAudio::fetched, &WebAudio::fetchFailed);
    }
    return it->second;
}

void WebAudio::fetched(void* request, void* data, int size) {
    std::unique_ptr<Fetch> fetch(static_cast<Fetch*>(request));
    if (WebAudio* engine = fetch->inbox->engine)
        engine->arrived(fetch->kind, fetch->file, static_cast<const std::uint8_t*>(data), size);
}

void WebAudio::fetchFailed(void* request) {
    std::unique_ptr<Fetch> fetch(static_cast<Fetch*>(request));
    if (WebAudio* engine = fetch->inbox->engine) engine->failed(fetch->kind, fetch->file, "cannot be fetched");
}

void WebAudio::arrived(Kind kind, const std::string& file, const std::uint8_t* data, int size) {
    if (auto tooLarge = soundSizeProblem(kind == Kind::Music, std::uint64_t(std::max(size, 0)))) {
        failed(kind, file, "cannot be played (" + *tooLarge + ")");
        return;
    }
    Sound& sound = table(kind)[file];
    // Copied because emscripten frees its buffer once the callback returns.
    sound.bytes.assign(data, data + std::max(size, 0));
    sound.stage = Stage::Fetched;
    // The music that is wanted starts at once; the rest waits its turn.
    if (kind == Kind::Music && file == m_player.file() && m_player.state() != MusicPlayer::State::Stopped) {
        // If decoding fails, wantedMusic gives null to the player.
        decode(kind, file, sound);
        m_player.start(wantedMusic());
        return;
    }
    m_toDecode.emplace_back(kind, file);
}

void WebAudio::failed(Kind kind, const std::string& file, const std::string& why) {
    Sound& sound = table(kind)[file];
    sound.stage = Stage::Failed;
    sound.bytes = {};
    m_assets.warnOnce(file, why + "; it stays silent");
}

bool WebAudio::decode(Kind kind, const std::string& file, Sound& sound) {
    if (sound.stage != Stage::Fetched) return sound.stage == Stage::Ready;
    // Decoded whole and cut to the sound: the browser's decoder leaves the
    // encoder's silence in. The music then streams from that, as a WAV file
    // that loops without a gap.
    std::string problem;
    const double longest = kind == Kind::Effect ? kLongestEffectSeconds : kLongestTuneSeconds;
    Mix_Chunk* chunk = decodeExactSound(sound.bytes, longest, problem);
    sound.bytes = {};
    if (chunk && kind == Kind::Music) {
        sound.bytes = wavFileOf(*chunk);
        Mix_FreeChunk(chunk);
        chunk = nullptr;
        sound.music = Mix_LoadMUSType_RW(SDL_RWFromConstMem(sound.bytes.data(), int(sound.bytes.size())), MUS_WAV, 1);
        if (!sound.music) problem = std::string("cannot be played (") + Mix_GetError() + ")";
    }
    sound.chunk = chunk;
    if (!sound.chunk && !sound.music) {
        failed(kind, file, problem);
        return false;
    }
    sound.stage = Stage::Ready;
    return true;
}

void WebAudio::decodeArrived() {
    const double start = emscripten_get_now();
    // The time is checked between files, so one long decode can overrun. With files of 3 ms each,
    // the second starts at 3 and the pass ends at 6.
    while (!m_toDecode.empty() && emscripten_get_now() - start < kDecodeBudgetMs) {
        // Moved out of the queue first, so that file outlives pop_front.
        auto [kind, file] = std::move(m_toDecode.front());
        m_toDecode.pop_front();
        // A play call may have decoded this file already; decode then returns at once.
        decode(kind, file, table(kind)[file]);
    }
}

int WebAudio::readyCount() const {
    // Sounds still being fetched or waiting to be decoded count neither here nor in failedCount.
    auto ready = [](const auto& entry) { return entry.second.stage == Stage::Ready; };
    return int(std::count_if(m_music.begin(), m_music.end(), ready) +
               std::count_if(m_effects.begin(), m_effects.end(), ready));
}

int WebAudio::failedCount() const {
    auto lost = [](const auto& entry) { return entry.second.stage == Stage::Failed; };
    return int(std::count_if(m_music.begin(), m_music.end(), lost) +
               std::count_if(m_effects.begin(), m_effects.end(), lost));
}

WebAudio::Held WebAudio::held(const std::string& file) const {
    // An effect's chunk, or the music's WAV file after its 44-byte header;
    // both stereo 16-bit, as the mixer was opened.
    const std::uint8_t* data = nullptr;
    std::size_t bytes = 0;
    if (auto it = m_effects.find(file); it != m_effects.end() && it->second.stage == Stage::Ready) {
        data = it->second.chunk->abuf;
        bytes = it->second.chunk->alen;
    } else if (auto it = m_music.find(file); it != m_music.end() && it->second.stage == Stage::Ready) {
        data = it->second.bytes.data() + 44;
        bytes = it->second.bytes.size() - 44;
    }
    if (!data) return {};
    const auto* samples = reinterpret_cast<const std::int16_t*>(data);
    const std::size_t count = bytes / sizeof(std::int16_t);
    Held held{long(count / 2), -1};
    for (std::size_t i = 0; i < count && held.firstHeard < 0; ++i)
        if (std::abs(samples[i]) > 327) held.firstHeard = long(i / 2);
    return held;
}

Mix_Music* WebAudio::wantedMusic() const {
    auto it = m_music.find(m_player.file());
    return it != m_music.end() && it->second.stage == Stage::Ready ? it->second.music : nullptr;
}

void WebAudio::preloadMusic(const std::string& file) {
    if (m_open) request(Kind::Music, file);
}

void WebAudio::playMusic(const std::string& file, bool loop) {
    if (!m_open || !m_player.want(file, loop)) return;
    // For a file not yet fetched this only starts the fetch, and wantedMusic gives null; arrived
    // starts the track later.
    decode(Kind::Music, file, request(Kind::Music, file));
    m_player.start(wantedMusic());
}

void WebAudio::stopMusic() {
    if (m_open) m_player.stop();
}

void WebAudio::pauseMusic() {
    if (m_open) m_player.pause();
}

void WebAudio::resumeMusic() {
    if (m_open) m_player.resume();
}

void WebAudio::preloadEffect(const std::string& file) {
    if (m_open) request(Kind::Effect, file);
}

void WebAudio::playEffect(const std::string& file) {
    if (!m_open) return;
    // Requested before soundAllowed is asked, so an effect skipped before the first touch is still
    // fetched and decoded for the next time.
    Sound& sound = request(Kind::Effect, file);
    // Not fetched yet: silent this time. Before the first touch: skipped.
    if (!decode(Kind::Effect, file, sound) || !soundAllowed()) return;
    // Every channel busy: the oldest effect gives way to the new one.
    if (Mix_PlayChannel(-1, sound.chunk, 0) == -1) {
        Mix_HaltChannel(Mix_GroupOldest(-1));
        Mix_PlayChannel(-1, sound.chunk, 0);
    }
}

void WebAudio::stopAllEffects() {
    // Channel -1 means every effect channel; music plays outside them and goes on.
    if (m_open) Mix_HaltChannel(-1);
}
