/*
 * Measures the peak and the loudest 50 ms of a sound, scales it to a wanted loudness under a soft
 * ceiling, and converts it to 16-bit samples. level repeats measuring and scaling, because
 * limiting changes the loudness it has just set.
 */
#include "tools/assetgen/synth/Level.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWindowSeconds = 0.05;

double decibels(double amplitude) {
    // The floor also avoids the logarithm of zero.
    return amplitude > 1e-6 ? 20.0 * std::log10(amplitude) : -120.0;
}

double amplitudeOf(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

template <typename Sample>
Level measureScaled(std::span<const Sample> samples, double scale) {
    Level result;
    double peak = 0, sum = 0, loudest = 0;
    std::size_t window = std::min(samplesIn(kWindowSeconds), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double value = samples[i] * scale;
        peak = std::max(peak, std::abs(value));
        sum += value * value;
        // Drops the square that leaves the window, so each step costs the same whatever the
        // window's length.
        if (i >= window) sum -= static_cast<double>(samples[i - window]) * scale * samples[i - window] * scale;
        // Only full windows count; a sound shorter than 50 ms is one window.
        if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    result.peak = decibels(peak);
    result.loudness = window ? decibels(std::sqrt(std::max(0.0, loudest) / window)) : -120.0;
    return result;
}

// Leaves quiet samples alone and bends the loud ones under the ceiling.
double softLimit(double value) {
    const double ceiling = amplitudeOf(kCeiling), knee = 0.6;
    double size = std::abs(value);
    if (size <= knee) return value;
    // The slope is 1 at the knee, so the bend starts without a corner. With the ceiling at 0.891,
    // an input of 1.0 becomes about 0.856.
    double bent = knee + (ceiling - knee) * std::tanh((size - knee) / (ceiling - knee));
    return std::copysign(bent, value);
}

}  // namespace

Level measure(const Wave& wave) {
    return measureScaled(std::span<const double>(wave), 1.0);
}

Level measure(std::span<const std::int16_t> samples) {
    return measureScaled(samples, 1.0 / 32767.0);
}

void level(Wave& wave, double loudness) {
    // The limiter takes a little off the loudness, so the gain is found again.
    for (int pass = 0; pass < 4; ++pass) {
        Level now = measure(wave);
        // Silence would ask for an enormous gain.
        if (now.loudness <= -119.0) return;
        double gain = amplitudeOf(loudness - now.loudness);
        for (double& sample : wave)
            sample = softLimit(sample * gain);
        if (std::abs(measure(wave).loudness - loudness) < 0.2) return;
    }
}

std::vector<std::int16_t> toSamples(const Wave& wave) {
    std::vector<std::int16_t> samples;
    samples.reserve(wave.size());
    // Clamping first keeps the result within 32767 either way, so the cast cannot overflow.
    for (double sample : wave)
        samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0)));
    return samples;
}
