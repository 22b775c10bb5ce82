#include "tools/assetgen/Tone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <lame/lame.h>
#include <numbers>

namespace {

constexpr double kLoudness = 0.45 * 32767;

// FNV-1a: the same name always sounds the same, different names differ.
std::uint32_t hashOf(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

double semitones(double base, int steps) {
    return base * std::pow(2.0, steps / 12.0);
}

// One note: a quick attack and a decay, so effects sound plucked, not buzzing.
void addNote(std::vector<double>& out, std::size_t start, double seconds, double from, double to, bool bright) {
    std::size_t count = static_cast<std::size_t>(seconds * kSampleRate);
    if (out.size() < start + count) out.resize(start + count, 0.0);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / count;
        double frequency = from + (to - from) * t;
        phase += 2 * std::numbers::pi * frequency / kSampleRate;
        double attack = std::min(1.0, static_cast<double>(i) / (0.005 * kSampleRate));
        double envelope = attack * (1 - t) * (1 - t);
        double wave = std::sin(phase) + (bright ? 0.35 * std::sin(2 * phase) + 0.2 * std::sin(3 * phase) : 0.0);
        out[start + i] += envelope * wave / (bright ? 1.55 : 1.0);
    }
}

std::vector<double> effect(std::uint32_t hash) {
    double base = semitones(220.0, static_cast<int>(hash % 36));  // A3 to G#6
    double seconds = 0.2 + static_cast<double>((hash >> 8) % 31) / 100.0;
    bool bright = (hash >> 15) & 1;
    std::vector<double> out;
    switch ((hash >> 16) % 4) {
    case 0:
        addNote(out, 0, seconds, base, base, bright);
        break;
    case 1:
        addNote(out, 0, seconds, base, base * 1.5, bright);
        break;
    case 2:
        addNote(out, 0, seconds, base * 1.5, base, bright);
        break;
    default:
        addNote(out, 0, seconds / 2, base, base, bright);
        addNote(out, static_cast<std::size_t>(seconds / 2 * kSampleRate), seconds / 2, base * 1.25, base * 1.25,
                bright);
        break;
    }
    return out;
}

// A melody on a major pentatonic scale, walked by small steps.
std::vector<double> tune(std::uint32_t hash) {
    constexpr std::array<int, 5> kScale{0, 2, 4, 7, 9};
    int notes = 24 + static_cast<int>(hash % 9);
    double beat = 0.22 + static_cast<double>((hash >> 4) % 10) / 100.0;
    double root = semitones(196.0, static_cast<int>((hash >> 8) % 7));
    std::vector<double> out;
    std::uint32_t walk = hash;
    int degree = 5;
    for (int note = 0; note < notes; ++note) {
        walk = walk * 1664525u + 1013904223u;
        degree = std::clamp(degree + static_cast<int>((walk >> 24) % 5) - 2, 0, 11);
        if (note == notes - 1) degree = 5;  // end on the root, an octave up
        int step = kScale[degree % 5] + 12 * (degree / 5);
        double frequency = semitones(root, step);
        std::size_t start = static_cast<std::size_t>(note * beat * kSampleRate);
        addNote(out, start, beat * 1.6, frequency, frequency, true);
        if (note % 4 == 0) addNote(out, start, beat * 3.2, root / 2, root / 2, false);  // a bass note each bar
    }
    return out;
}

}  // namespace

std::vector<std::int16_t> synthesize(const AssetEntry& entry) {
    std::uint32_t hash = hashOf(entry.file);
    std::vector<double> wave = entry.kind == AssetEntry::Kind::Tune ? tune(hash) : effect(hash);
    double peak = 1e-9;
    for (double sample : wave)
        peak = std::max(peak, std::abs(sample));
    std::vector<std::int16_t> samples;
    samples.reserve(wave.size());
    for (double sample : wave)
        samples.push_back(static_cast<std::int16_t>(std::lround(sample / peak * kLoudness)));
    return samples;
}

bool writeMp3(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
    lame_global_flags* lame = lame_init();
    if (!lame) return false;
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_brate(lame, 48);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 0);
    bool good = lame_init_params(lame) >= 0;
    std::vector<unsigned char> mp3(samples.size() * 5 / 4 + 7200);
    int written = 0;
    if (good) {
        const short* pcm = samples.data();
        written = lame_encode_buffer(lame, pcm, pcm, static_cast<int>(samples.size()), mp3.data(),
                                     static_cast<int>(mp3.size()));
        good = written >= 0;
    }
    if (good) {
        int tail = lame_encode_flush(lame, mp3.data() + written, static_cast<int>(mp3.size()) - written);
        good = tail >= 0;
        written += good ? tail : 0;
    }
    lame_close(lame);
    if (!good) return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(mp3.data()), written);
    return static_cast<bool>(out);
}
