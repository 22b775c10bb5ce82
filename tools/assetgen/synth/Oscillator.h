#pragma once

#include "tools/assetgen/synth/Wave.h"

#include <cstdint>

enum class Shape { Sine, Triangle, Square, Saw };

// A running oscillator; the edges of the square and the saw are smoothed
// (polyBLEP) so high notes do not fold back as a hiss.
class Oscillator final {
public:
    // A triangle starts where its wave is at that phase, so it is centred
    // from its first cycle on.
    explicit Oscillator(Shape shape, double phase = 0.0)
        : m_shape(shape), m_phase(phase), m_triangle(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase) {}
    // The next sample at this frequency; `phaseOffset` (in cycles) is the
    // modulator's push for frequency modulation.
    double next(double frequency, double phaseOffset = 0.0);

private:
    Shape m_shape;
    double m_phase;
    double m_triangle;
};

// Deterministic white noise: the same seed gives the same sound every build.
class Noise final {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed * 2654435761u + 1u) {}
    double next();  // -1..1
    double between(double low, double high);

private:
    std::uint32_t m_state;
};

// A pitch that glides from `from` to `to` Hz over the sound; `curve` above 1
// keeps it near `from` longer, below 1 leaves it sooner.
struct Glide {
    double from = 440.0;
    double to = 440.0;
    double curve = 1.0;
    double at(double fraction) const;
};

Wave tone(Shape shape, const Glide& pitch, double seconds);
// Two-operator FM: a sine carrier on `pitch`, its modulator at `ratio` times
// it, with an index falling from `indexFrom` to `indexTo`.
Wave fm(const Glide& pitch, double ratio, double indexFrom, double indexTo, double seconds);
Wave whiteNoise(double seconds, std::uint32_t seed);
