/*
 * Multiplies gain curves into a wave in place without changing its length, so several can be
 * applied one after another.
 */
#include "tools/assetgen/synth/Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void shape(Wave& wave, const Adsr& envelope) {
    double length = secondsOf(wave.size());
    for (std::size_t i = 0; i < wave.size(); ++i) {
        double t = secondsOf(i);
        double level = envelope.sustain;
        if (t < envelope.attack)
            level = t / envelope.attack;
        else if (t < envelope.attack + envelope.decay)
            level = 1.0 - (1.0 - envelope.sustain) * (t - envelope.attack) / envelope.decay;
        // The release scales whatever level the earlier stages gave: with a release of 0.05, a
        // sample 0.025 s before the end is halved, even during the attack.
        double left = length - t;
        if (left < envelope.release) level *= std::max(0.0, left / envelope.release);
        wave[i] *= level;
    }
}

void strike(Wave& wave, double attack, double halfLife) {
    for (std::size_t i = 0; i < wave.size(); ++i) {
        double t = secondsOf(i);
        double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        wave[i] *= rise * std::exp2(-t / halfLife);
    }
}

void fadeEdges(Wave& wave, double seconds) {
    // Half the wave at most, so the two fades never overlap; an empty wave skips the loop.
    std::size_t count = std::min(samplesIn(seconds), wave.size() / 2);
    for (std::size_t i = 0; i < count; ++i) {
        double level = 0.5 - 0.5 * std::cos(std::numbers::pi * i / count);
        wave[i] *= level;
        wave[wave.size() - 1 - i] *= level;
    }
}
