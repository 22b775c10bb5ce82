#pragma once

#include "tools/assetgen/synth/Wave.h"

#include <cstdint>
#include <span>

// Every sound is levelled by its loudness as a listener hears it (EBU R128,
// ITU-R BS.1770: K-weighted, through libebur128): effects to one target so
// none jumps out of the game or gets lost in it, the music a few LU below,
// and no peak between the samples above the ceiling, so the encoder never
// clips. Every effect of the pack sits within the tolerance; a tick or a
// whisper meant to sit lower would need its recipe line to say so.
inline constexpr double kEffectLoudness = -16.0;  // LUFS over the loudest 400 ms (a shorter sound: its length)
inline constexpr double kMusicLoudness = -20.0;
inline constexpr double kLoudnessTolerance = 3.0;  // LU either side of the target
inline constexpr double kCeiling = -1.5;           // dBTP before encoding, under -1 dBTP decoded

struct Level {
    double truePeak = -120.0;  // dBTP
    double loudness = -120.0;  // LUFS over the loudest 400 ms, or the whole of a shorter sound
};

Level measure(const Wave& wave, int rate = kSampleRate);
Level measure(std::span<const std::int16_t> samples, int rate = kSampleRate);
// Scaled to `loudness`, peaks above the ceiling rounded off smoothly.
void level(Wave& wave, double loudness);
std::vector<std::int16_t> toSamples(const Wave& wave);
// Takes out what the making or the limiter left off centre: a high-pass at
// 30 Hz, under the lowest tone of the pack.
void removeOffset(Wave& wave);
