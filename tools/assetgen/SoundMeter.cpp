// Measures the built sound pack as the game hears it: every sound decoded
// through the desktop's own loader (SDL_mixer at the mixer's format, cut to
// the sound by its info tag) or, with --raw, as SDL_mixer alone decodes it.
//   stash-soundmeter [--raw] SOUND_FOLDER
//   stash-soundmeter --latency BUFFER_FRAMES
// A line a sound: where it first passes -40 dBFS, its length in the pack's
// samples, its loudness (LUFS) and true peak (dBTP), its worst offset over
// 50 ms against the RMS there, and its share of energy above 2 kHz; then the
// effects' loudness spread. With --latency, how long an effect played on a
// frame waits until the mixer has put it into the device's buffer, over 200
// plays at random moments (SDL's dummy driver keeps a device's pace).

#include "backends/sdl/ExactSound.h"
#include "tools/assetgen/synth/Filter.h"
#include "tools/assetgen/synth/Level.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr int kMixerRate = 22050;

struct Figures {
    double onsetMs = -1;
    std::size_t packSamples = 0;
    Level level;
    double worstOffset = 0;  // |mean| / RMS over 50 ms, at its worst
    double highShare = 0;    // of the energy above 2 kHz
};

// The sound's offset at its worst over any 50 ms, against its RMS there: the
// offset is the sound's centre, what of it moves slower than 5 Hz (below
// any tone; a plain mean over 50 ms would count part of every low tone's
// cycle as offset).
double worstOffset(const std::vector<double>& samples, int rate) {
    std::vector<double> centre = samples;
    Biquad forwards, backwards;
    forwards.lowpass(5.0, 0.7071);
    backwards.lowpass(5.0, 0.7071);
    for (double& sample : centre)
        sample = forwards.next(sample);
    for (auto it = centre.rbegin(); it != centre.rend(); ++it)
        *it = backwards.next(*it);
    const std::size_t window = std::size_t(rate) / 20, hop = std::size_t(rate) / 200;
    double worst = 0;
    for (std::size_t at = 0; at + window <= samples.size(); at += hop) {
        double offset = 0, squares = 0;
        for (std::size_t i = at; i < at + window; ++i)
            offset += centre[i], squares += samples[i] * samples[i];
        const double rms = std::sqrt(squares / double(window));
        if (rms > 0.003) worst = std::max(worst, std::abs(offset / double(window)) / rms);
    }
    return worst;
}

Figures measureLeft(const std::vector<double>& left) {
    Figures figures;
    auto first = std::find_if(left.begin(), left.end(), [](double s) { return std::abs(s) > 0.01; });
    if (first != left.end()) figures.onsetMs = 1000.0 * double(first - left.begin()) / kMixerRate;
    figures.packSamples = left.size() * 22050 / kMixerRate;
    figures.level = measure(left, kMixerRate);
    figures.worstOffset = worstOffset(left, kMixerRate);
    std::vector<double> high = left;
    Biquad first2k, second2k;
    first2k.highpass(2000, 0.5412);  // two sections: a fourth-order Butterworth
    second2k.highpass(2000, 1.3066);
    double all = 0, above = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        const double h = second2k.next(first2k.next(left[i]));
        all += left[i] * left[i], above += h * h;
    }
    figures.highShare = all > 0 ? above / all : 0;
    return figures;
}

std::atomic<bool> g_waiting{false};
std::atomic<std::int64_t> g_mixedAt{0};

std::int64_t nowMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Called when the mixer has mixed a buffer; the first one after a play holds it.
void mixed(void*, Uint8*, int) {
    if (g_waiting.exchange(false)) g_mixedAt = nowMicroseconds();
}

int latency(int frames) {
    if (Mix_OpenAudioDevice(kMixerRate, AUDIO_S16SYS, 2, frames, nullptr, 0) != 0) return 1;
    std::vector<std::int16_t> click(2 * 256, 8000);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(click.data()), Uint32(click.size() * 2));
    Mix_SetPostMix(mixed, nullptr);
    std::vector<double> waits;
    std::srand(1);
    for (int i = 0; i < 200; ++i) {
        SDL_Delay(Uint32(5 + std::rand() % 20));
        const std::int64_t playedAt = nowMicroseconds();
        Mix_PlayChannel(-1, chunk, 0);
        g_waiting = true;
        while (g_waiting)
            SDL_Delay(0);
        waits.push_back((g_mixedAt - playedAt) / 1000.0);
    }
    std::sort(waits.begin(), waits.end());
    double sum = 0;
    for (double wait : waits)
        sum += wait;
    std::printf(
        "%d frames at %d Hz (%.1f ms): from the play to the device's buffer %.1f ms on average, %.1f ms at most\n",
        frames, kMixerRate, 1000.0 * frames / kMixerRate, sum / waits.size(), waits.back());
    Mix_CloseAudio();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--latency") == 0) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_AUDIO) != 0) return 1;
        return latency(std::atoi(argv[2]));
    }
    const bool raw = argc == 3 && std::strcmp(argv[1], "--raw") == 0;
    if (argc != 2 && !raw) {
        std::fprintf(stderr, "usage: stash-soundmeter [--raw] SOUND_FOLDER\n");
        return 1;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 256) != 0) {
        std::fprintf(stderr, "stash-soundmeter: no mixer (%s)\n", SDL_GetError());
        return 1;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[argc - 1]))
        if (entry.path().extension() == ".mp3") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    double quietest = 1e9, loudest = -1e9;
    std::printf("%-22s %8s %8s %8s %8s %8s %8s\n", "sound", "onset", "samples", "LUFS", "dBTP", "offset", ">2kHz");
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        std::string problem;
        Mix_Chunk* chunk = raw ? Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1)
                               : decodeExactSound(bytes, 60, problem);
        if (!chunk) {
            std::printf("%-22s %s\n", path.filename().c_str(), problem.c_str());
            continue;
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        std::vector<double> left(chunk->alen / 4);
        for (std::size_t i = 0; i < left.size(); ++i)
            left[i] = samples[2 * i] / 32768.0;
        Mix_FreeChunk(chunk);
        const Figures f = measureLeft(left);
        std::printf("%-22s %6.1fms %8zu %8.1f %8.1f %7.1f%% %7.1f%%\n", path.filename().c_str(), f.onsetMs,
                    f.packSamples, f.level.loudness, f.level.truePeak, 100 * f.worstOffset, 100 * f.highShare);
        const std::string name = path.filename().string();
        if (name.rfind("back", 0) != 0) {
            quietest = std::min(quietest, f.level.loudness);
            loudest = std::max(loudest, f.level.loudness);
        }
    }
    std::printf("effects from %.1f to %.1f LUFS: a spread of %.1f LU\n", quietest, loudest, loudest - quietest);
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
