/*
 * Turns a recipe into a wave. render finds the family by name, fills the settings the recipe
 * leaves out from the family's table, and calls its function, which layers noise, tones and
 * filters and shapes their loudness. checkSetting judges a value by the same table rows, so ranges
 * and defaults live in one place. The generators mostly use settings as they come, so values have
 * to be checked before render. Random parts take their seeds from the recipe's seed, offset where
 * one sound needs several streams.
 */
#include "tools/assetgen/synth/Families.h"

#include "tools/assetgen/synth/Envelope.h"
#include "tools/assetgen/synth/Filter.h"
#include "tools/assetgen/synth/Oscillator.h"
#include "tools/assetgen/synth/Pluck.h"
#include "tools/assetgen/synth/Scores.h"
#include "tools/assetgen/synth/Sequencer.h"
#include "tools/assetgen/synth/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Sine is also the answer for an unknown name, so a misspelt shape is caught only by checkSetting.
Shape shapeNamed(const std::string& name) {
    if (name == "triangle") return Shape::Triangle;
    if (name == "square") return Shape::Square;
    if (name == "saw") return Shape::Saw;
    return Shape::Sine;
}

// Where the k-th of `count` repeats starts, and how long each lasts, when
// they fill the sound with `gap` seconds between them.
struct Repeats {
    int count;
    double each;
    double gap;
    // Repeats count from 0: with 0.2 s each and a gap of 0.1 s, repeat 2 starts at 0.6 s.
    std::size_t start(int k) const { return samplesIn(k * (each + gap)); }
};

// Solves count * each + gap * (count - 1) = seconds for the length of one repeat: three repeats in
// 1 s with gaps of 0.1 s last 0.8 / 3, about 0.267 s. When the gaps use up the whole sound, each
// repeat still gets 0.01 s; the last ones then run past the end and render cuts them off.
Repeats repeatsOf(const Recipe& recipe) {
    int count = std::max(1, static_cast<int>(recipe.number("count")));
    double gap = recipe.number("gap");
    double each = std::max(0.01, (recipe.seconds - gap * (count - 1)) / count);
    return {count, each, gap};
}

// A tap of noise through a resonance, with a little tone under it: keys,
// buttons, latches, the typing of the ending.
Wave click(const Recipe& recipe) {
    Repeats repeats = repeatsOf(recipe);
    double body = recipe.number("body");
    Wave out;
    for (int k = 0; k < repeats.count; ++k) {
        // 0.03 s of noise is enough: at the 5 ms half-life below it has fallen to 1/64 by then.
        // Adding k to the seed gives each tap its own noise.
        Wave tap = whiteNoise(std::min(repeats.each, 0.03), recipe.seed + k);
        // A new filter for each tap, so no ringing carries over from the one before.
        Biquad resonance;
        resonance.bandpass(recipe.pitch, recipe.number("q"));
        for (double& sample : tap)
            sample = resonance.next(sample) * 2.0;
        strike(tap, 0.0005, 0.005);
        // The tone drops to 0.8 of the pitch and fades three times slower than the noise, so it is
        // what remains after the tap.
        Wave pip = tone(Shape::Sine, {recipe.pitch, recipe.pitch * 0.8}, repeats.each);
        strike(pip, 0.001, 0.015);
        mixInto(tap, pip, 0, body);
        // Taps after the first are a little softer, at 0.8.
        mixInto(out, tap, repeats.start(k), k == 0 ? 1.0 : 0.8);
    }
    return out;
}

// A tone sliding in pitch: pops, rises and falls of the interface, beeps and
// buzzers, springs.
Wave sweep(const Recipe& recipe) {
    Repeats repeats = repeatsOf(recipe);
    Shape form = shapeNamed(recipe.word("shape"));
    double index = recipe.number("fm"), ratio = recipe.number("ratio");
    double vibrato = recipe.number("vibrato"), rate = recipe.number("rate");
    double decay = recipe.number("decay");
    Glide glide{recipe.pitch, recipe.pitch * recipe.number("to"), recipe.number("curve")};
    Wave out;
    for (int k = 0; k < repeats.count; ++k) {
        Wave part(samplesIn(repeats.each));
        Oscillator carrier(form), modulator(Shape::Sine);
        for (std::size_t i = 0; i < part.size(); ++i) {
            double t = secondsOf(i);
            // Vibrato is in semitones, so it is divided by 12 to give octaves for exp2: a vibrato
            // of 12 swings between half and double the glide's frequency, a vibrato of 1 about 6
            // percent either way. `t` restarts with each repeat, and the swing with it.
            double frequency =
                glide.at(static_cast<double>(i) / part.size()) * std::exp2(vibrato * std::sin(kTwoPi * rate * t) / 12);
            // The index is in radians, and dividing by two pi makes it a fraction of a cycle. The
            // modulator runs at `ratio` times the momentary frequency, so the timbre holds while
            // the pitch slides.
            double push = index > 0 ? index * modulator.next(frequency * ratio) / kTwoPi : 0.0;
            part[i] = carrier.next(frequency, push);
        }
        // Zero means a held tone and must skip strike, which divides by the half-life.
        if (decay > 0) strike(part, 0.003, decay);
        // The fade takes at most a third of a repeat, so short ones keep a steady part: a repeat
        // of 0.06 s fades over 0.02 s, not 0.04 s.
        shape(part, {0.004, 0.0, 1.0, std::min(0.04, repeats.each / 3)});
        mixInto(out, part, repeats.start(k));
    }
    return out;
}

// Bell-like FM notes one after another: jingles, coins, sparkles, alarms.
Wave chime(const Recipe& recipe) {
    std::vector<double> notes = recipe.numbers("notes");
    double step = recipe.number("step"), decay = recipe.number("decay");
    double ratio = recipe.number("ratio"), index = recipe.number("index");
    Wave out(samplesIn(recipe.seconds));
    for (std::size_t k = 0; k < notes.size(); ++k) {
        double at = step * static_cast<double>(k);
        // Start times never fall as k grows, so the first note past the end finishes the loop;
        // this also keeps the remaining length below above zero. A step of 0 starts all the notes
        // together as a chord.
        if (at >= recipe.seconds) break;
        double frequency = semitonesAbove(recipe.pitch, notes[k]);
        Wave bell = fm({frequency, frequency}, ratio, index, index * 0.1, recipe.seconds - at);
        // A quiet partial an octave up, mixed in before strike so that both fade as one bell.
        // Bells last to the end of the sound and overlap.
        mixInto(bell, tone(Shape::Sine, {frequency * 2, frequency * 2}, recipe.seconds - at), 0, 0.2);
        strike(bell, 0.002, decay);
        mixInto(out, bell, samplesIn(at));
    }
    return out;
}

// A sparse crackle: bursts of noise at random moments, `density` a second.
Wave crackle(double seconds, double density, std::uint32_t seed) {
    Wave out(samplesIn(seconds));
    // Separate generators for the noise and for the moments of the bursts, seeded apart so the two
    // don't follow the same sequence.
    Noise noise(seed), chance(seed + 101);
    double level = 0;
    for (double& sample : out) {
        // The chance is per sample, so a density of 20 averages 20 bursts a second. A new burst
        // replaces the level left from the last one and does not add to it.
        if (chance.between(0, 1) < density / kSampleRate) level = chance.between(0.4, 1.0);
        // Losing 0.4 percent per sample halves the level about every 173 samples.
        level *= 0.996;
        sample = noise.next() * level;
    }
    return out;
}

// Noise through a swept band: whooshes, wings, cloth, leaves, hisses.
Wave whoosh(const Recipe& recipe) {
    Repeats repeats = repeatsOf(recipe);
    double to = recipe.number("to"), q = recipe.number("q");
    double grain = recipe.number("grain"), tremolo = recipe.number("tremolo");
    // An attack of 0 would begin at full level and one of 1 would stop at full level; the clamp
    // leaves at least a hundredth of the length for each slope.
    double attack = std::clamp(recipe.number("attack"), 0.01, 0.99);
    Wave out;
    for (int k = 0; k < repeats.count; ++k) {
        Wave part =
            grain > 0 ? crackle(repeats.each, grain, recipe.seed + k) : whiteNoise(repeats.each, recipe.seed + k);
        Glide band{recipe.pitch, recipe.pitch * to};
        Biquad filter;
        for (std::size_t i = 0; i < part.size(); ++i) {
            double fraction = static_cast<double>(i) / part.size();
            // Retuning every sixteenth sample follows the sweep without computing the filter anew
            // each time; i = 0 is included, so the filter is tuned before its first sample.
            if (i % 16 == 0) filter.bandpass(band.at(fraction), q);
            // A straight rise, then a curved fall to zero. With an attack of 0.3, the level is 0.5
            // at fraction 0.15, 1 at 0.3 and about 0.35 at 0.65, halfway down the fall.
            double swell = fraction < attack ? fraction / attack : std::pow((1 - fraction) / (1 - attack), 1.5);
            // Flutter moves between 0.1 and 1, so it never silences the sound entirely.
            double flutter = tremolo > 0 ? 0.55 + 0.45 * std::sin(kTwoPi * tremolo * secondsOf(i)) : 1.0;
            part[i] = filter.next(part[i]) * swell * flutter;
        }
        mixInto(out, part, repeats.start(k));
    }
    return out;
}

// A blow: a low body falling in pitch, a click of contact, maybe a ring of
// metal: hits, knocks, steps, hammers, snaps.
Wave thump(const Recipe& recipe) {
    Repeats repeats = repeatsOf(recipe);
    // This local `click` is an amount and hides the family function of the same name inside thump.
    double decay = recipe.number("decay"), click = recipe.number("click");
    double ring = recipe.number("ring");
    Wave out;
    for (int k = 0; k < repeats.count; ++k) {
        // The curve of 0.3 puts most of the pitch drop at the start of the blow.
        Wave hit = tone(Shape::Sine, {recipe.pitch, recipe.pitch * recipe.number("to"), 0.3}, repeats.each);
        strike(hit, 0.001, decay);
        Wave contact = whiteNoise(std::min(0.03, repeats.each), recipe.seed + k);
        Biquad band;
        band.bandpass(recipe.number("snap"), 1.2);
        for (double& sample : contact)
            sample = band.next(sample);
        strike(contact, 0.0005, 0.004);
        mixInto(hit, contact, 0, click * 2);
        if (ring > 0) {
            // The ring sits at `ring` times the pitch and has three times the half-life of the
            // body, so it is still heard after the thud has gone.
            Wave metal = fm({recipe.pitch * ring, recipe.pitch * ring}, 1.41, 1.2, 0.2, repeats.each);
            strike(metal, 0.001, decay * 3);
            mixInto(hit, metal, 0, 0.35);
        }
        shape(hit, {0.001, 0.0, 1.0, std::min(0.02, repeats.each / 4)});  // a blow cut short by the next one
        mixInto(out, hit, repeats.start(k));
    }
    return out;
}

// Something breaking: a burst of noise, shards ringing at random, a low
// body and a rumble of debris.
Wave crash(const Recipe& recipe) {
    double decay = recipe.number("decay"), body = recipe.number("body");
    double spread = recipe.number("spread"), rumble = recipe.number("rumble");
    int shards = static_cast<int>(recipe.number("shards"));
    Wave out = whiteNoise(recipe.seconds, recipe.seed);
    Biquad band;
    band.bandpass(recipe.pitch, 0.8);
    for (double& sample : out)
        sample = band.next(sample);
    strike(out, 0.001, decay);
    // One generator supplies the place, pitch, fading and loudness of the shards in turn, so
    // adding or moving a draw changes all the shards after it.
    Noise chance(recipe.seed + 7);
    for (int k = 0; k < shards; ++k) {
        // The product of two draws crowds the shards towards the start: none begins after 0.6 of
        // the sound, and the average is about 0.15 of it.
        double at = chance.between(0, 0.6) * chance.between(0, 1) * recipe.seconds;
        double frequency = recipe.pitch * chance.between(1, 1 + spread);
        // Since `at` stays within 0.6 of the sound, the minimum of 0.01 s matters only for sounds
        // shorter than 0.025 s.
        Wave shard = fm({frequency, frequency * 0.98}, 2.76, 1.0, 0.1, std::max(0.01, recipe.seconds - at));
        strike(shard, 0.0005, chance.between(0.01, recipe.number("linger")));
        mixInto(out, shard, samplesIn(at), chance.between(0.2, 0.6));
    }
    if (body > 0) {
        // The thud falls from 110 to 40 Hz whatever the recipe's pitch. Its half-life follows the
        // decay: 0.15 gives 0.08 + 0.075 = 0.155 s.
        Wave low = tone(Shape::Sine, {110, 40, 0.4}, recipe.seconds);
        strike(low, 0.002, 0.08 + decay / 2);
        mixInto(out, low, 0, body * 1.5);
    }
    if (rumble > 0) {
        Wave debris = whiteNoise(recipe.seconds, recipe.seed + 3);
        // Filtering twice at the same cutoff makes a steeper slope than one pass, leaving only a
        // dull rumble.
        lowpass(debris, 300);
        lowpass(debris, 300);
        // A half-life of a third of the sound leaves the debris at an eighth of its level by the
        // end.
        strike(debris, 0.02, recipe.seconds / 3);
        mixInto(out, debris, 0, rumble * 4);
    }
    return out;
}

// Low noise dragged and shaken: furniture moving, rattles, rolling stone,
// motors (with a hum).
Wave rumble(const Recipe& recipe) {
    Wave out = whiteNoise(recipe.seconds, recipe.seed);
    double wobble = recipe.number("wobble"), grit = recipe.number("grit"), hum = recipe.number("hum");
    Glide cutoff{recipe.pitch, recipe.pitch * recipe.number("to")};
    Biquad filter;
    Noise friction(recipe.seed + 5);
    double stick = 1.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double fraction = static_cast<double>(i) / out.size();
        if (i % 16 == 0) filter.lowpass(cutoff.at(fraction), 2.0);
        // A new grip every 0.03 s, held in between so the level jumps like something catching and
        // slipping. With a grit of 0.5 it lies between 0.5 and 1; a grit of 0 keeps it at 1.
        if (i % samplesIn(0.03) == 0) stick = 1.0 - grit * friction.between(0, 1);
        // Shaking moves the level between 0.3 and 1, `wobble` times a second.
        double shake = 0.65 + 0.35 * std::sin(kTwoPi * wobble * secondsOf(i));
        out[i] = filter.next(out[i]) * shake * stick;
    }
    if (hum > 0) {
        // The hum glides by the same factor as the cutoff, so motor and noise speed up or slow
        // down together. The lowpass takes the edge off the saw's harmonics above about the sixth.
        Wave motor = tone(Shape::Saw, {hum, hum * recipe.number("to")}, recipe.seconds);
        lowpass(motor, hum * 6);
        mixInto(out, motor, 0, 0.35);
    }
    // Shaped after the hum is mixed in, so both swell and fade together.
    shape(out, {recipe.number("attack"), 0.0, 1.0, std::min(0.12, recipe.seconds / 3)});
    return out;
}

// A buzzing saw through a resonance, its pitch wandering: insects, clippers.
Wave buzz(const Recipe& recipe) {
    Wave out(samplesIn(recipe.seconds));
    double wander = recipe.number("wander"), am = recipe.number("am");
    Oscillator wing(shapeNamed(recipe.word("shape"))), drift(Shape::Sine), drift2(Shape::Sine, 0.4), beat(Shape::Sine);
    Biquad resonance;
    resonance.bandpass(recipe.number("bright"), recipe.number("q"));
    for (double& sample : out) {
        // Two slow waves at 1.3 and 3.1 Hz add up to a drift that repeats only every 10 s.
        // Together they reach at most 1.6 times `wander`: 0.03 bends the pitch by up to 4.8
        // percent.
        double bend = 1.0 + wander * (drift.next(1.3) + 0.6 * drift2.next(3.1));
        // Pulsing moves the level between 0.2 and 1.
        double pulse = am > 0 ? 0.6 + 0.4 * beat.next(am) : 1.0;
        sample = resonance.next(wing.next(recipe.pitch * bend)) * pulse;
    }
    shape(out, {recipe.number("attack"), 0.0, 1.0, std::min(0.1, recipe.seconds / 3)});
    return out;
}

// Slip-stick friction: a train of ticks at a gliding, unsteady rate through
// the resonance of a wooden door or a heavy hinge.
Wave creak(const Recipe& recipe) {
    Wave out(samplesIn(recipe.seconds));
    Glide rate{recipe.pitch, recipe.pitch * recipe.number("to")};
    double jitter = recipe.number("jitter"), body = recipe.number("body");
    Noise unsteady(recipe.seed);
    std::array<Biquad, 2> wood;
    wood[0].bandpass(body, 12);
    wood[1].bandpass(body * 2.3, 14);
    // Starting from zero makes the very first sample a tick.
    double untilTick = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double fraction = static_cast<double>(i) / out.size();
        double tick = 0;
        if (--untilTick <= 0) {
            tick = 1.0;
            // The wait is counted in samples: 50 ticks a second is a fiftieth of the sample rate,
            // which jitter then stretches or shortens. The rate is read only at a tick, so the
            // glide advances from tick to tick.
            untilTick = kSampleRate / rate.at(fraction) * (1.0 + jitter * unsteady.next());
        }
        // The filters get single impulses and zeros in between; what is heard is their ringing, so
        // they must run on every sample, not only on ticks.
        out[i] = wood[0].next(tick) + 0.6 * wood[1].next(tick);
    }
    shape(out, {0.06, 0.0, 1.0, std::min(0.15, recipe.seconds / 3)});
    return out;
}

// Copies the settings into a VoiceLine for speak, then shapes the result. Unlike the other
// families, the release is not limited by the length: a release of 0.5 s on a wave of 0.25 s keeps
// the level at half or less throughout.
Wave voice(const Recipe& recipe) {
    VoiceLine line;
    line.pitch = recipe.pitch;
    line.seconds = recipe.seconds;
    line.contour = recipe.numbers("contour");
    line.vowels = recipe.word("vowels");
    line.size = recipe.number("size");
    line.breath = recipe.number("breath");
    line.rough = recipe.number("rough");
    line.syllables = static_cast<int>(recipe.number("syllables"));
    line.edge = recipe.number("edge");
    line.seed = recipe.seed;
    Wave out = speak(line);
    shape(out, {recipe.number("attack"), 0.0, 1.0, recipe.number("release")});
    return out;
}

// Quick high chirps that rise and fall back: a mouse.
Wave squeak(const Recipe& recipe) {
    Repeats repeats = repeatsOf(recipe);
    double to = recipe.number("to");
    Wave out;
    for (int k = 0; k < repeats.count; ++k) {
        Wave chirp(samplesIn(repeats.each));
        Oscillator squeal(Shape::Sine);
        for (std::size_t i = 0; i < chirp.size(); ++i) {
            // Half a sine wave, 0 at both ends and 1 in the middle, so a chirp starts and ends at
            // the recipe's pitch and touches `to` times it halfway.
            double arch = std::sin(std::numbers::pi * static_cast<double>(i) / chirp.size());
            // Each chirp is 1 percent of the pitch higher than the last: at 1000 Hz and a `to` of
            // 1.5, the first peaks at 1500 Hz and the second at 1515.
            chirp[i] = squeal.next(recipe.pitch * (1 + (to - 1) * arch) * (1 + 0.01 * k));
        }
        shape(chirp, {0.006, 0.0, 1.0, repeats.each / 3});
        mixInto(out, chirp, repeats.start(k));
    }
    return out;
}

// The braces fill pianoNote's argument by position, so this order has to match the order of its
// fields.
Wave piano(const Recipe& recipe) {
    return pianoNote({recipe.pitch, recipe.seconds, recipe.number("ringing"), recipe.number("bright"), recipe.seed});
}

// Bubbles and wet noise: pouring water, a squelch, a gulp, chewing.
Wave bubbles(const Recipe& recipe) {
    Wave out = whiteNoise(recipe.seconds, recipe.seed);
    lowpass(out, recipe.pitch * 3);
    // Only the bed of noise is shaped and scaled here, before the bubbles are added, so they keep
    // their own loudness.
    shape(out, {0.02, 0.0, 1.0, recipe.seconds / 3});
    for (double& sample : out)
        sample *= recipe.number("noise");
    Noise chance(recipe.seed + 9);
    // `count` is a rate here, not a total as in the other families: 20 over 1.5 s makes 30
    // bubbles. The fraction is dropped, so 20 over 0.04 s makes none.
    int count = static_cast<int>(recipe.number("count") * recipe.seconds);
    double to = recipe.number("to");
    for (int k = 0; k < count; ++k) {
        double at = chance.between(0, 0.85) * recipe.seconds;
        double frequency = recipe.pitch * chance.between(1, 2.5);
        double length = chance.between(0.02, 0.06);
        Wave bubble = tone(Shape::Sine, {frequency, frequency * to, 0.7}, length);
        // A half-life of a third of its length leaves a bubble at an eighth when it ends, and the
        // release below takes that to zero.
        strike(bubble, 0.002, length / 3);
        shape(bubble, {0.002, 0.0, 1.0, length / 4});
        mixInto(out, bubble, samplesIn(at), chance.between(0.3, 0.8));
    }
    // A late bubble can overrun the end: in a sound of 0.2 s, one that starts at 0.17 s and lasts
    // 0.06 s ends at 0.23 s.
    out.resize(samplesIn(recipe.seconds));
    return out;
}

// The score decides the length, not the recipe's seconds, which is why this family is marked
// untimed in the table. A score that isn't found gives an empty wave.
Wave tune(const Recipe& recipe) {
    const Score* score = findScore(recipe.word("score", ""));
    return score ? perform(*score) : Wave{};
}

// Built on the first call and unchanged afterwards, so pointers and references into it stay good
// while the program runs.
const std::vector<Family>& families() {
    using K = SettingKind;
    // A family's row holds its name, whether render fits it to the recipe's seconds, its function
    // and its settings. Defaults are written as text, as a recipe would give them, and the last
    // two numbers are the lowest and highest values allowed. The names must match the ones the
    // functions ask for.
    static const std::vector<Family> kFamilies{
        {"click",
         true,
         click,
         {{"body", K::Number, "0.5", "the tone against the noise", 0, 1},
          {"q", K::Number, "4", "sharpness of the resonance at PITCH", 0.1, 50},
          {"count", K::Number, "1", "taps", 1, 50},
          {"gap", K::Number, "0", "seconds between taps", 0, 5}}},
        {"sweep",
         true,
         sweep,
         {{"to", K::Number, "1", "where the pitch glides to, times PITCH", 0.05, 20},
          {"curve", K::Number, "1", "how the glide bends: under 1 fast first", 0.05, 20},
          {"shape", K::Shape, "sine", "the wave: sine, triangle, square or saw"},
          {"fm", K::Number, "0", "index of the frequency modulation", 0, 20},
          {"ratio", K::Number, "1", "the modulator against the tone", 0.05, 20},
          {"vibrato", K::Number, "0", "semitones of vibrato", 0, 12},
          {"rate", K::Number, "6", "Hz of the vibrato", 0, 100},
          {"decay", K::Number, "0", "half-life in s (0 holds)", 0, 60},
          {"count", K::Number, "1", "repeats", 1, 50},
          {"gap", K::Number, "0", "seconds between repeats", 0, 5}}},
        {"chime",
         true,
         chime,
         {{"notes", K::Numbers, "0", "semitones above PITCH, one bell each", -48, 48},
          {"step", K::Number, "0.1", "seconds between the notes", 0, 5},
          {"decay", K::Number, "0.25", "half-life in s", 0.001, 60},
          {"ratio", K::Number, "1", "1 warm, 1.41 or 3.5 metallic", 0.05, 20},
          {"index", K::Number, "1.5", "brightness", 0, 20}}},
        {"whoosh",
         true,
         whoosh,
         {{"to", K::Number, "1", "where the band sweeps to, times PITCH", 0.05, 20},
          {"q", K::Number, "1.5", "narrowness of the band", 0.1, 50},
          {"grain", K::Number, "0", "crackles a second (0 smooth)", 0, 10000},
          {"tremolo", K::Number, "0", "Hz of flutter", 0, 200},
          {"attack", K::Number, "0.3", "share of the length it swells for", 0, 1},
          {"count", K::Number, "1", "repeats", 1, 50},
          {"gap", K::Number, "0", "seconds between repeats", 0, 5}}},
        {"thump",
         true,
         thump,
         {{"to", K::Number, "0.4", "where the body falls to, times PITCH", 0.05, 20},
          {"decay", K::Number, "0.05", "half-life in s", 0.001, 60},
          {"click", K::Number, "0.3", "the click of contact", 0, 10},
          {"snap", K::Number, "2500", "Hz of the click", 20, 10000},
          {"ring", K::Number, "0", "a metal partial at PITCH*ring (0 none)", 0, 20},
          {"count", K::Number, "1", "blows", 1, 50},
          {"gap", K::Number, "0", "seconds between blows", 0, 5}}},
        {"crash",
         true,
         crash,
         {{"decay", K::Number, "0.15", "half-life in s", 0.001, 60},
          {"body", K::Number, "0.5", "the low thud", 0, 10},
          {"shards", K::Number, "8", "pieces ringing", 0, 200},
          {"spread", K::Number, "2", "shards ring up to PITCH*(1+spread)", 0, 20},
          {"linger", K::Number, "0.05", "seconds a shard rings at most", 0.001, 10},
          {"rumble", K::Number, "0", "debris falling", 0, 10}}},
        {"rumble",
         true,
         rumble,
         {{"to", K::Number, "1", "where the cutoff glides to, times PITCH", 0.05, 20},
          {"wobble", K::Number, "8", "Hz of shaking", 0, 200},
          {"grit", K::Number, "0.5", "stick and slip", 0, 1},
          {"hum", K::Number, "0", "Hz of a motor (0 none)", 0, 5000},
          {"attack", K::Number, "0.05", "seconds to swell", 0, 60}}},
        {"buzz",
         true,
         buzz,
         {{"wander", K::Number, "0.03", "how far the pitch wanders", 0, 1},
          {"am", K::Number, "0", "Hz of pulsing (0 none)", 0, 200},
          {"bright", K::Number, "1500", "Hz of the resonance", 20, 10000},
          {"q", K::Number, "2", "its sharpness", 0.1, 50},
          {"shape", K::Shape, "saw", "the wave: sine, triangle, square or saw"},
          {"attack", K::Number, "0.04", "seconds to swell", 0, 60}}},
        {"creak",
         true,
         creak,
         {{"to", K::Number, "1", "where the tick rate glides to, times PITCH", 0.05, 20},
          {"jitter", K::Number, "0.3", "unsteadiness of the ticks", 0, 1},
          {"body", K::Number, "1200", "Hz the wood resonates at", 20, 10000}}},
        {"voice",
         true,
         voice,
         {{"contour", K::Numbers, "1", "pitch ratios over the sound", 0.05, 20},
          {"vowels", K::Vowels, "a", "a e i o u in turn"},
          {"size", K::Number, "1", "1 the husband, 1.17 the wife, larger a cat", 0.25, 4},
          {"breath", K::Number, "0.1", "0 clear, 1 a whisper", 0, 1},
          {"rough", K::Number, "0", "0 smooth, 1 a growl", 0, 1},
          {"syllables", K::Number, "1", "soft breaks", 1, 50},
          {"edge", K::Number, "0", "lift of the upper formants: a shrill cry", 0, 10},
          {"attack", K::Number, "0.03", "seconds to swell", 0, 60},
          {"release", K::Number, "0.08", "seconds to fade", 0, 60}}},
        {"squeak",
         true,
         squeak,
         {{"to", K::Number, "1.5", "the top of the arch, times PITCH", 0.05, 20},
          {"count", K::Number, "1", "chirps", 1, 50},
          {"gap", K::Number, "0", "seconds between chirps", 0, 5}}},
        {"piano",
         true,
         piano,
         {{"ringing", K::Number, "1.5", "seconds to fall 60 dB", 0.01, 60},
          {"bright", K::Number, "0.5", "the hammer's brightness", 0, 1}}},
        {"bubbles",
         true,
         bubbles,
         {{"count", K::Number, "20", "bubbles a second", 0, 1000},
          {"noise", K::Number, "0.3", "the wet noise under them", 0, 10},
          {"to", K::Number, "2", "how far each chirps, times its pitch", 0.05, 20}}},
        {"tune", false, tune, {{"score", K::Score, nullptr, "a score of synth/Scores.cpp"}}},
    };
    return kFamilies;
}

}  // namespace

const std::vector<Family>& allFamilies() {
    return families();
}

// Names must match exactly; an unknown one gives null, which callers have to test for.
const Family* findFamily(const std::string& name) {
    for (const Family& family : families())
        if (name == family.name) return &family;
    return nullptr;
}

// An empty result means the value is good; otherwise the text says what is wrong with it. Both
// limits count as inside, so 0 and 1 pass for a range of 0..1.
std::string checkSetting(const Setting& setting, const std::string& value) {
    double number = 0;
    std::vector<double> numbers;
    auto outside = [&](double n) { return n < setting.low || n > setting.high; };
    auto range = [&] {
        std::ostringstream text;
        // A stream prints the limits briefly, as 0.05..20, where std::to_string would pad them
        // with zeros.
        text << "is outside " << setting.low << ".." << setting.high;
        return text.str();
    };
    switch (setting.kind) {
    case SettingKind::Number:
        if (!readNumber(value, number)) return "'" + value + "' is not a number";
        return outside(number) ? "'" + value + "' " + range() : "";
    case SettingKind::Numbers:
        if (!readNumbers(value, numbers)) return "'" + value + "' is not a list of numbers";
        return std::any_of(numbers.begin(), numbers.end(), outside) ? "'" + value + "' " + range() : "";
    case SettingKind::Vowels:
        // An empty row needs its own test, since all_of is true for no letters at all.
        return !value.empty() && std::all_of(value.begin(), value.end(), isVowel)
                   ? ""
                   : "'" + value + "' is not a row of the vowels a e i o u";
    case SettingKind::Shape:
        return value == "sine" || value == "triangle" || value == "square" || value == "saw"
                   ? ""
                   : "'" + value + "' is not sine, triangle, square or saw";
    case SettingKind::Score: {
        const Score* score = findScore(value);
        // A score that exists is checked itself, and its own complaint is passed on unchanged.
        return score ? checkScore(*score) : "'" + value + "' is no score";
    }
    }
    return "";
}

// Only a tune can loop, and only when its score is found and says so.
bool loops(const Recipe& recipe) {
    const Score* score = recipe.family == "tune" ? findScore(recipe.word("score", "")) : nullptr;
    return score && score->loops;
}

Wave render(const Recipe& recipe) {
    const Family* family = findFamily(recipe.family);
    // An unknown family gives an empty wave, not an error.
    if (!family) return {};
    // A setting the recipe leaves out takes its family's default.
    Recipe whole = recipe;
    // emplace leaves a setting that is already there alone, so the recipe's values win over the
    // defaults. A null default, as for the score of a tune, is skipped, and the setting stays
    // absent.
    for (const Setting& setting : family->settings)
        if (setting.fallback) whole.settings.emplace(setting.name, setting.fallback);
    Wave wave = family->make(whole);
    // Cuts what runs over and pads what falls short with silence, so a timed sound has the length
    // its recipe asks for.
    if (family->timed) wave.resize(samplesIn(recipe.seconds), 0.0);
    return wave;
}
