#pragma once

#include "tools/assetgen/synth/Wave.h"

#include <cstdint>
#include <span>

// Every effect is levelled to one loudness so none jumps out of the game or
// gets lost in it; the music sits a little below.
inline constexpr double kEffectLoudness = -16.0;  // dBFS, the loudest 50 ms of the sound
inline constexpr double kMusicLoudness = -19.0;
inline constexpr double kCeiling = -1.0;  // dBFS: no sample above, so the encoder never clips

struct Level {
    double peak = -120.0;      // dBFS
    double loudness = -120.0;  // dBFS RMS over the loudest 50 ms
};

Level measure(const Wave& wave);
Level measure(std::span<const std::int16_t> samples);
// Scaled to `loudness`, peaks above the ceiling rounded off smoothly.
void level(Wave& wave, double loudness);
std::vector<std::int16_t> toSamples(const Wave& wave);
