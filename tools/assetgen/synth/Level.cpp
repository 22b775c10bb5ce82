/*
 * Measures loudness and true peak through libebur128 and uses the readings to bring a wave to a
 * target loudness. Both sample formats are turned into doubles and share one measurement.
 * Levelling repeats a cycle of measuring, correcting and limiting; conversion to 16 bits clips at
 * full scale, so it belongs after that.
 */
#include "tools/assetgen/synth/Level.h"

#include "tools/assetgen/synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <ebur128.h>
#include <memory>
#include <numbers>

namespace {

constexpr double kMomentarySeconds = 0.4;
constexpr double kHopSeconds = 0.01;

// The floor of 1e-6 is itself -120 dB, so the scale has no jump there and zero never reaches the
// logarithm.
double decibels(double amplitude) {
    return amplitude > 1e-6 ? 20.0 * std::log10(amplitude) : -120.0;
}

double amplitudeOf(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

Level measureDoubles(const std::vector<double>& samples, int rate) {
    Level result;
    using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;
    Meter meter(ebur128_init(1, unsigned(rate), EBUR128_MODE_M | EBUR128_MODE_TRUE_PEAK),
                [](ebur128_state* state) { ebur128_destroy(&state); });
    if (!meter || samples.empty()) return result;
    const std::size_t momentary = std::size_t(kMomentarySeconds * rate), hop = std::size_t(kHopSeconds * rate);
    double loudest = -HUGE_VAL;
    // Too short for one full 400 ms window, so the window is the sound's own length: 4800 samples
    // at 48000 Hz are read over 100 ms.
    if (samples.size() < momentary) {
        ebur128_add_frames_double(meter.get(), samples.data(), samples.size());
        ebur128_loudness_window(meter.get(), unsigned(1000.0 * samples.size() / rate), &loudest);
    } else {
        // The momentary loudness every 10 ms, once 400 ms have gone in.
        for (std::size_t at = 0; at < samples.size(); at += hop) {
            const std::size_t count = std::min(hop, samples.size() - at);
            ebur128_add_frames_double(meter.get(), samples.data() + at, count);
            double now = -HUGE_VAL;
            // Until 400 ms have gone in, the window is not yet filled by the sound and its reading
            // is left out.
            if (at + count >= momentary && ebur128_loudness_momentary(meter.get(), &now) == EBUR128_SUCCESS)
                loudest = std::max(loudest, now);
        }
    }
    double peak = 0;
    ebur128_true_peak(meter.get(), 0, &peak);
    result.truePeak = decibels(peak);
    // Silence reads as minus infinity, which becomes the same -120 that an empty wave reports.
    result.loudness = std::isfinite(loudest) ? loudest : -120.0;
    return result;
}

// Leaves quiet samples alone and bends the loud ones under the ceiling.
double softLimit(double value, double ceiling) {
    const double knee = 0.6 * ceiling;
    double size = std::abs(value);
    if (size <= knee) return value;
    // The curve leaves the knee at slope 1, so there is no corner, and it does not pass the
    // ceiling. With a ceiling of 1, an input of 1 comes out near 0.905.
    double bent = knee + (ceiling - knee) * std::tanh((size - knee) / (ceiling - knee));
    return std::copysign(bent, value);
}

}  // namespace

Level measure(const Wave& wave, int rate) {
    return measureDoubles(wave, rate);
}

Level measure(std::span<const std::int16_t> samples, int rate) {
    std::vector<double> values(samples.size());
    std::transform(samples.begin(), samples.end(), values.begin(), [](std::int16_t s) { return s / 32767.0; });
    return measureDoubles(values, rate);
}

void level(Wave& wave, double loudness) {
    // The limiter takes a little off the loudness, and the peaks between
    // samples can stand above the samples' own: both are found again.
    const Wave made = wave;
    // Both corrections add up over the passes, and each pass starts again from the untouched copy,
    // so limiting is not piled on limiting. If 6 dB of gain lands 0.5 LU short, the next pass uses
    // 6.5 dB.
    double gainDb = 0, ceilingDb = kCeiling - 0.2;
    for (int pass = 0; pass < 8; ++pass) {
        Level now = measure(wave);
        // Silence has no loudness to scale from; the gain would be enormous.
        if (now.loudness <= -119.0) return;
        gainDb += loudness - now.loudness;
        // The limiter only sees the samples themselves, so its ceiling drops by the true peak's
        // excess: a peak at -1.2 dBTP lowers it by 0.4 dB.
        if (now.truePeak > kCeiling - 0.05) ceilingDb -= now.truePeak - (kCeiling - 0.1);
        const double gain = amplitudeOf(gainDb), ceiling = amplitudeOf(ceilingDb);
        for (std::size_t i = 0; i < wave.size(); ++i)
            wave[i] = softLimit(made[i] * gain, ceiling);
        Level after = measure(wave);
        if (std::abs(after.loudness - loudness) < 0.2 && after.truePeak <= kCeiling - 0.05) return;
    }
}

std::vector<std::int16_t> toSamples(const Wave& wave) {
    std::vector<std::int16_t> samples;
    samples.reserve(wave.size());
    // Full scale is 32767 both ways, matching the divisor in measure(), so -1 becomes -32767.
    for (double sample : wave)
        samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0)));
    return samples;
}

void removeOffset(Wave& wave) {
    // A high-pass at 30 Hz (under the lowest tone, the bomb's 40 Hz), run
    // forwards and back so nothing it leaves is shifted in time.
    Biquad section;
    section.highpass(30.0, std::numbers::sqrt2 / 2);
    filterBothWays(wave, section);
}
