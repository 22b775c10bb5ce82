/*
 * Holds the helpers the synth code shares: converting between seconds and samples, adding one
 * sound into another, and working out pitches from note names or semitone steps.
 */
#include "tools/assetgen/synth/Wave.h"

#include <cmath>

std::size_t samplesIn(double seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double secondsOf(std::size_t samples) {
    return static_cast<double>(samples) / kSampleRate;
}

void mixInto(Wave& out, const Wave& part, std::size_t at, double gain) {
    if (out.size() < at + part.size()) out.resize(at + part.size(), 0.0);
    for (std::size_t i = 0; i < part.size(); ++i)
        out[at + i] += gain * part[i];
}

void mixAround(Wave& out, const Wave& part, std::size_t at, double gain) {
    if (out.empty()) return;
    // The modulo folds a part round more than once if it is longer than the loop.
    for (std::size_t i = 0; i < part.size(); ++i)
        out[(at + i) % out.size()] += gain * part[i];
}

double noteFrequency(const char* name, std::size_t length) {
    static constexpr int kFromC[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (length < 2 || name[0] < 'A' || name[0] > 'G') return 0;
    int semitone = kFromC[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') semitone += name[at++] == '#' ? 1 : -1;
    // The length test comes first, so for "Bb" the missing octave digit is not read.
    if (at + 1 != length || name[at] < '0' || name[at] > '8') return 0;
    int octave = name[at] - '0';
    // Semitones count from C, and A is 9 above it. For "Bb3" that is 10 - 9 - 12 = -11 steps from
    // A4, about 233 Hz.
    return 440.0 * std::pow(2.0, (semitone - 9 + 12 * (octave - 4)) / 12.0);
}

double semitonesAbove(double frequency, double steps) {
    return frequency * std::pow(2.0, steps / 12.0);
}
