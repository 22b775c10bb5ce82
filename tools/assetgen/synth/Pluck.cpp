#include "tools/assetgen/synth/Pluck.h"

#include "tools/assetgen/synth/Envelope.h"
#include "tools/assetgen/synth/Filter.h"
#include "tools/assetgen/synth/Oscillator.h"

#include <cmath>

Wave pluck(const StringTone& string) {
    // The loop's averaging filter delays by half a sample; a first-order
    // allpass supplies the fraction left so the note is in tune.
    double period = kSampleRate / string.frequency - 0.5;
    auto whole = static_cast<std::size_t>(period - 0.1);
    double fraction = period - static_cast<double>(whole);
    double allpass = (1.0 - fraction) / (1.0 + fraction);
    double loss = std::pow(10.0, -3.0 / (string.frequency * string.ringing));

    Wave line(whole);
    Noise noise(string.seed);
    OnePole hammer;
    hammer.lowpass(500.0 + 9000.0 * string.brightness * string.brightness);
    for (double& sample : line)
        sample = hammer.next(noise.next());
    // Centred: what the string holds off centre would ring on as an offset.
    double mean = 0;
    for (double sample : line)
        mean += sample / static_cast<double>(line.size());
    for (double& sample : line)
        sample -= mean;

    Wave out(samplesIn(string.seconds));
    double previous = 0.0, allpassIn = 0.0, allpassOut = 0.0;
    std::size_t at = 0;
    for (double& sample : out) {
        double current = line[at];
        sample = current;
        double averaged = loss * 0.5 * (current + previous);
        previous = current;
        allpassOut = allpass * averaged + allpassIn - allpass * allpassOut;
        allpassIn = averaged;
        line[at] = allpassOut;
        at = (at + 1) % line.size();
    }
    return out;
}

Wave pianoNote(const StringTone& string) {
    StringTone left = string, right = string;
    left.frequency *= std::pow(2.0, 1.2 / 1200);  // a little beating, as a piano's unison has
    right.frequency *= std::pow(2.0, -1.2 / 1200);
    // Another seed gives the second string its own noise burst, so the two do not start as near
    // copies.
    right.seed = string.seed + 7;
    Wave out = pluck(left);
    mixInto(out, pluck(right), 0);
    Wave knock = tone(Shape::Sine, {string.frequency / 2, string.frequency / 4, 0.5}, 0.04);
    strike(knock, 0.001, 0.01);
    mixInto(out, knock, 0, 0.6);
    lowpass(out, 2500.0 + 3000.0 * string.brightness);
    return out;
}
