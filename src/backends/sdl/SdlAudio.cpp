/*
 * Plays music and effects through SDL_mixer, with one loader thread to read and decode files ahead
 * of use. A request goes from m_requested and m_queue to the loader, comes back in m_done, and
 * collectLoads moves it into the table of its kind. The mutex covers only m_queue, m_done and
 * m_stopping; the tables and m_requested are touched without it, so they belong to the thread that
 * calls the public methods. A sound needed before its load is done is loaded on that calling
 * thread or waited for.
 */
#include "backends/sdl/SdlAudio.h"

#include "backends/sdl/ExactSound.h"
#include "backends/sdl/SoundFiles.h"
#include "platform/AssetFolder.h"
#include "platform/RegularFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#ifdef STASH_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

namespace {

// Enough for the overlapping effects of the busiest stage, with room.
constexpr int kEffectChannels = 32;
// The smallest buffer SDL's desktop drivers play without gaps here: 11.6 ms.
constexpr int kBufferFrames = 256;

// Fills the whole of bytes, since one read may give less than was asked for. The file ending early
// gives false; an empty vector is true without a read.
bool readAll(int fd, std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
        if (got <= 0) return false;
        done += std::size_t(got);
    }
    return true;
}

#ifdef STASH_HAS_ALSA
void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

void SdlAudio::quietSoundLibrary() {
#ifdef STASH_HAS_ALSA
    // SDL opens the same libasound, so the handler reaches its ALSA output.
    snd_lib_error_set_handler(dropAlsaMessage);
#endif
}

// A failed open leaves m_open false and no thread started, which is what the other methods test
// before they touch the mixer.
SdlAudio::SdlAudio(AssetFolder& assets) : m_assets(assets) {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 || Mix_OpenAudioDevice(kMixerRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames,
                                                                nullptr, SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        std::fprintf(stderr, "stash: warning: no sound device (%s); the game runs silently\n", SDL_GetError());
        return;
    }
    std::printf("%s\n", soundLine(kMixerRate, kBufferFrames).c_str());
    m_open = true;
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kEffectChannels);
    m_loader = std::thread([this] { loaderLoop(); });
}

// The order matters: the loader is joined first, then collectLoads takes in a load that finished
// during the stop, so it is freed with the rest. Playback halts before the sounds it reads are
// freed, and the device closes last.
SdlAudio::~SdlAudio() {
    if (!m_open) return;
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex, so the loader cannot miss the wake-up between testing its condition
        // and going to sleep.
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    m_loader.join();
    collectLoads();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, chunk] : m_effects)
        Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
    for (auto& [file, music] : m_music)
        Mix_FreeMusic(static_cast<Mix_Music*>(music));
    Mix_CloseAudio();
    Mix_Quit();
}

void SdlAudio::loaderLoop() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping) return;
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        // Decoding runs unlocked, so request() and collectLoads() do not wait for a slow file.
        lock.unlock();
        Loaded loaded = load(job);
        lock.lock();
        m_done.push_back(std::move(loaded));
        m_finished.notify_all();
    }
}

// Runs on the loader thread and, through sound(), on the caller's, possibly at the same time; it
// changes no member. Failure is a null sound with the reason in error.
SdlAudio::Loaded SdlAudio::load(const Job& job) const {
    const bool tune = job.kind == Kind::Music;
    std::uint64_t size = 0;
    std::string problem;
    // A pipe or a device under a sound's name would hold this thread (and
    // the game's end) for ever; a huge file would take all the memory.
    const int fd = openRegularFile(m_assets.pathOf(job.file), size, problem);
    if (fd < 0) return {job.kind, job.file, nullptr, problem};
    if (auto tooLarge = soundSizeProblem(tune, size)) {
        close(fd);
        return {job.kind, job.file, nullptr, "cannot be played (" + *tooLarge + ")"};
    }
    if (!tune) {
        // An effect is decoded whole, from its bytes.
        std::vector<std::uint8_t> bytes(size);
        const bool whole = readAll(fd, bytes);
        close(fd);
        if (!whole) return {job.kind, job.file, nullptr, "cannot be read"};
        std::string problem;
        Mix_Chunk* chunk = decodeExactSound(bytes, kLongestEffectSeconds, problem);
        return {job.kind, job.file, chunk, problem};
    }
    std::FILE* file = fdopen(fd, "rb");
    SDL_RWops* in = file ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
    if (!in) {
        // Whichever layer took the descriptor last closes it: the FILE once fdopen has succeeded,
        // otherwise the bare descriptor.
        file ? std::fclose(file) : close(fd);
        return {job.kind, job.file, nullptr, "cannot be read"};
    }
    // The final 1 hands the stream to SDL_mixer, which closes it on failure or when the music is
    // freed. The error text is read right here because SDL keeps it per thread.
    Mix_Music* music = Mix_LoadMUSType_RW(in, musicTypeOf(job.file), 1);
    return {job.kind, job.file, music,
            music ? std::string() : std::string("cannot be played (") + Mix_GetError() + ")"};
}

void SdlAudio::keep(Loaded loaded) {
    m_requested.erase({loaded.kind, loaded.file});
    if (!loaded.sound) m_assets.warnOnce(loaded.file, loaded.error + "; it stays silent");
    // A failure is stored too, as null, so request() and sound() find the entry and do not try the
    // file again.
    table(loaded.kind).insert_or_assign(loaded.file, loaded.sound);
}

void SdlAudio::collectLoads() {
    if (!m_open) return;
    std::vector<Loaded> done;
    {
        std::lock_guard lock(m_mutex);
        // Swapped out under the lock and taken in after it, so the loader is not held up while
        // warnings are printed.
        done.swap(m_done);
    }
    for (Loaded& loaded : done)
        keep(std::move(loaded));
}

void SdlAudio::finishLoads() {
    if (!m_open) return;
    {
        std::unique_lock lock(m_mutex);
        // Each entry of m_requested is queued, being loaded or in m_done, so equal sizes mean
        // nothing is outstanding: with 3 requested and 1 done, this waits for two more.
        m_finished.wait(lock, [this] { return m_done.size() >= m_requested.size(); });
    }
    collectLoads();
}

bool SdlAudio::isLoaded(const std::string& file) const {
    auto loadedIn = [&](const std::map<std::string, void*>& sounds) {
        auto it = sounds.find(file);
        return it != sounds.end() && it->second != nullptr;
    };
    return loadedIn(m_music) || loadedIn(m_effects);
}

void SdlAudio::request(Kind kind, const std::string& file) {
    // Skips a file already loaded, already failed or still on its way, so the loader gets it once
    // per kind.
    if (!m_open || table(kind).count(file) || m_requested.count({kind, file})) return;
    m_requested.emplace(kind, file);
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back({kind, file});
    }
    m_wake.notify_one();
}

// First takes in finished loads, then looks in the table. A file still in the queue is pulled out
// and loaded here; one the loader has already taken is waited for; one never requested is loaded
// here.
void* SdlAudio::sound(Kind kind, const std::string& file) {
    collectLoads();
    if (auto it = table(kind).find(file); it != table(kind).end()) return it->second;
    if (m_requested.count({kind, file})) {
        auto same = [&](const auto& item) { return item.kind == kind && item.file == file; };
        std::unique_lock lock(m_mutex);
        auto queued = std::find_if(m_queue.begin(), m_queue.end(), same);
        if (queued != m_queue.end()) {
            // Not started yet: load it here rather than wait for the rest.
            m_queue.erase(queued);
        } else {
            // Being loaded right now: it is only a moment away.
            m_finished.wait(lock, [&] { return std::any_of(m_done.begin(), m_done.end(), same); });
            // collectLoads locks the same mutex, which is not recursive, so it must be released
            // first.
            lock.unlock();
            collectLoads();
            return table(kind)[file];
        }
    }
    // Reached with the mutex released, as the lock ended with the block above. keep() also clears
    // the request, which keeps the count in finishLoads right.
    keep(load({kind, file}));
    return table(kind)[file];
}

void SdlAudio::preloadMusic(const std::string& file) {
    request(Kind::Music, file);
}

void SdlAudio::playMusic(const std::string& file, bool loop) {
    // When want() answers false nothing is loaded; when it answers true, start() or lost()
    // follows.
    if (!m_open || !m_player.want(file, loop)) return;
    // The file is loaded by now, or loads here: the track starts at once or not at all.
    if (auto* music = static_cast<Mix_Music*>(sound(Kind::Music, file)))
        m_player.start(music);
    else
        m_player.lost();
}

void SdlAudio::stopMusic() {
    if (m_open) m_player.stop();
}

void SdlAudio::pauseMusic() {
    if (m_open) m_player.pause();
}

void SdlAudio::resumeMusic() {
    if (m_open) m_player.resume();
}

void SdlAudio::preloadEffect(const std::string& file) {
    request(Kind::Effect, file);
}

void SdlAudio::playEffect(const std::string& file) {
    if (!m_open) return;
    auto* chunk = static_cast<Mix_Chunk*>(sound(Kind::Effect, file));
    // Every channel busy: the oldest effect gives way to the new one.
    if (chunk && Mix_PlayChannel(-1, chunk, 0) == -1) {
        Mix_HaltChannel(Mix_GroupOldest(-1));
        Mix_PlayChannel(-1, chunk, 0);
    }
}

void SdlAudio::stopAllEffects() {
    // Channel -1 means every effect channel; the music is not one of them and plays on.
    if (m_open) Mix_HaltChannel(-1);
}
