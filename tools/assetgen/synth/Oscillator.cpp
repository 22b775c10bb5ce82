/*
 * Produces the raw waveforms, one sample per call. An oscillator keeps its phase in cycles,
 * wrapped to 0..1, and moves it on with each call to next, so a caller asks once per output sample
 * and in order. tone and fm ask a Glide for the pitch at each sample's place in the sound and feed
 * it to one or two oscillators, while whiteNoise draws from a seeded generator.
 */
#include "tools/assetgen/synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The band-limited step correction around a jump of the waveform.
double polyBlep(double phase, double step) {
    // Just after the jump the correction runs from -1 at the edge to 0 one step later; the branch
    // below mirrors it before the jump, rising from 0 to 1.
    if (phase < step) {
        double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Oscillator::next(double frequency, double phaseOffset) {
    // The lower bound keeps polyBlep from dividing by zero, and the upper one stops at half a
    // cycle per sample, the highest pitch the rate can carry.
    double step = std::clamp(frequency / kSampleRate, 1e-9, 0.5);
    double phase = m_phase + phaseOffset;
    phase -= std::floor(phase);
    double value = 0.0;
    switch (m_shape) {
    case Shape::Sine:
        value = std::sin(2 * std::numbers::pi * phase);
        break;
    case Shape::Saw:
        value = 2.0 * phase - 1.0 - polyBlep(phase, step);
        break;
    case Shape::Square:
    case Shape::Triangle: {
        double square = phase < 0.5 ? 1.0 : -1.0;
        // The square falls half a cycle after it rises, so the shifted phase puts the second
        // correction, with opposite sign, at 0.5.
        double half = phase + 0.5 - std::floor(phase + 0.5);
        square += polyBlep(phase, step) - polyBlep(half, step);
        if (m_shape == Shape::Square) {
            value = square;
            break;
        }
        // A leaky sum of the square is a triangle without its corners' alias.
        m_triangle = step * 4.0 * square + (1.0 - step * 0.05) * m_triangle;
        value = m_triangle;
        break;
    }
    }
    // Only the step is stored, not phaseOffset, so a modulator's push does not pile up in the
    // pitch.
    m_phase += step;
    m_phase -= std::floor(m_phase);
    return value;
}

double Noise::next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state / 2147483648.0 - 1.0;
}

double Noise::between(double low, double high) {
    return low + (high - low) * (next() + 1.0) / 2.0;
}

double Glide::at(double fraction) const {
    double shaped = std::pow(std::clamp(fraction, 0.0, 1.0), curve);
    // Both ends must be above zero. From 440 to 880 with curve 1, the middle is about 622 Hz, not
    // 660.
    return from * std::pow(to / from, shaped);  // even steps in pitch, not in Hz
}

Wave tone(Shape shape, const Glide& pitch, double seconds) {
    Wave out(samplesIn(seconds));
    Oscillator oscillator(shape);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = oscillator.next(pitch.at(static_cast<double>(i) / out.size()));
    return out;
}

Wave fm(const Glide& pitch, double ratio, double indexFrom, double indexTo, double seconds) {
    Wave out(samplesIn(seconds));
    Oscillator carrier(Shape::Sine), modulator(Shape::Sine);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double fraction = static_cast<double>(i) / out.size();
        double frequency = pitch.at(fraction);
        double index = indexFrom + (indexTo - indexFrom) * fraction;
        // The index is in radians and the offset in cycles, hence the division: a push of 2
        // becomes about 0.32 of a cycle.
        double push = index * modulator.next(frequency * ratio) / (2 * std::numbers::pi);
        out[i] = carrier.next(frequency, push);
    }
    return out;
}

Wave whiteNoise(double seconds, std::uint32_t seed) {
    Wave out(samplesIn(seconds));
    Noise noise(seed);
    for (double& sample : out)
        sample = noise.next();
    return out;
}
