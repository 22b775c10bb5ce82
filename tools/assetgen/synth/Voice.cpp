/*
 * Builds a wordless voice sample by sample: a saw buzz mixed with smoothed noise feeds three
 * band-pass filters side by side, and their weighted sum is shaped into syllables. The pitch
 * contour and the vowels are both lists of points, read by the same interpolation at the current
 * fraction of the sound. Oscillators, filters and noise carry state along, so samples must be made
 * in order.
 */
#include "tools/assetgen/synth/Voice.h"

#include "tools/assetgen/synth/Filter.h"
#include "tools/assetgen/synth/Oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

struct Formants {
    char vowel;
    std::array<double, 3> hz;
};

// Average formants of an adult man's vowels.
constexpr std::array<Formants, 5> kVowels{{
    {'a', {730, 1090, 2440}},
    {'e', {530, 1840, 2480}},
    {'i', {290, 2250, 2890}},
    {'o', {570, 840, 2410}},
    {'u', {320, 870, 2240}},
}};
// Indexed by formant, in step with Formants::hz and the filters in speak().
constexpr std::array<double, 3> kFormantGain{1.0, 0.5, 0.25};
constexpr std::array<double, 3> kFormantQ{6.0, 9.0, 12.0};

const Formants& formantsOf(char vowel) {
    for (const Formants& formants : kVowels)
        if (formants.vowel == vowel) return formants;
    // An unknown letter sounds as 'a'; isVowel() tells the two cases apart.
    return kVowels[0];
}

// Linear steps between evenly spread points.
double along(const std::vector<double>& points, double fraction) {
    if (points.empty()) return 1.0;
    if (points.size() == 1) return points[0];
    double at = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    // Held to the last pair so that low + 1 exists at fraction 1. For points 1, 1.3, 0.8 a
    // fraction of 0.75 gives position 1.5, so halfway from 1.3 to 0.8: 1.05.
    auto low = std::min(static_cast<std::size_t>(at), points.size() - 2);
    double t = at - static_cast<double>(low);
    return points[low] + (points[low + 1] - points[low]) * t;
}

double formantAt(const std::string& vowels, std::size_t formant, double fraction) {
    std::vector<double> points;
    for (char vowel : vowels)
        points.push_back(formantsOf(vowel).hz[formant]);
    return along(points, fraction);
}

}  // namespace

bool isVowel(char letter) {
    return std::any_of(kVowels.begin(), kVowels.end(), [letter](const Formants& f) { return f.vowel == letter; });
}

Wave speak(const VoiceLine& line) {
    Wave out(samplesIn(line.seconds));
    Oscillator glottis(Shape::Saw), undertone(Shape::Sine), wobble(Shape::Sine), flutter(Shape::Sine, 0.3);
    Noise noise(line.seed);
    OnePole breathTone, roughness;
    breathTone.lowpass(5000);
    roughness.lowpass(60);
    std::array<Biquad, 3> tract;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double fraction = static_cast<double>(i) / out.size();
        // Retuned every 32 samples, as formants move slowly and the work is heavy. Sample 0 is
        // included, so the filters are tuned before their first use.
        if (i % 32 == 0)
            for (std::size_t f = 0; f < tract.size(); ++f)
                tract[f].bandpass(formantAt(line.vowels, f, fraction) * line.size, kFormantQ[f]);
        // Noise is drawn here and again for the breath whatever the settings are; changing the
        // draws or their order changes the sound a seed gives.
        double jitter = roughness.next(noise.next()) * 2.0 * line.rough;
        double vibrato = 0.012 * wobble.next(5.5) + 0.006 * flutter.next(2.3);
        double pitch = line.pitch * along(line.contour, fraction) * (1.0 + vibrato + jitter);
        // A growl: every other glottal pulse weaker, heard as a rasp an octave down.
        double buzz = glottis.next(pitch) * (1.0 - 0.5 * line.rough * (1.0 + undertone.next(pitch / 2)));
        double source = (1.0 - line.breath) * buzz + line.breath * 1.5 * breathTone.next(noise.next());
        double voiced = 0.0;
        // The square leaves the first formant alone: an edge of 0.5 turns the gains 1, 0.5, 0.25
        // into 1, 0.75, 0.75.
        for (std::size_t f = 0; f < tract.size(); ++f)
            voiced += kFormantGain[f] * (1.0 + line.edge * double(f * f)) * tract[f].next(source);
        double syllable = 1.0;
        // The squared sine makes one hump per syllable, dipping to 0.1 rather than silence: three
        // syllables dip at 0, 1/3 and 2/3. A single syllable stays flat.
        if (line.syllables > 1)
            syllable = 0.1 + 0.9 * std::pow(std::sin(std::numbers::pi * fraction * line.syllables), 2.0);
        out[i] = voiced * syllable;
    }
    return out;
}
