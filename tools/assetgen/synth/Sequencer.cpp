/*
 * Turns the written steps of a score into samples. A track is parsed into events, each with a
 * start step, a length and its frequencies; perform renders a separate sound for each voice of an
 * event and adds it to the output at the event's time. checkScore runs the same parser for its
 * complaint alone, which perform does not look at, so a score should pass the check before it is
 * performed.
 */
#include "tools/assetgen/synth/Sequencer.h"

#include "tools/assetgen/synth/Envelope.h"
#include "tools/assetgen/synth/Filter.h"
#include "tools/assetgen/synth/Oscillator.h"
#include "tools/assetgen/synth/Pluck.h"

#include <sstream>

namespace {

constexpr double kTailSeconds = 2.0;  // how long the last notes of a played-once score ring

struct Event {
    int step = 0;
    int length = 1;  // in steps
    std::vector<double> frequencies;
};

bool isDrum(Instrument instrument) {
    return instrument == Instrument::Kick || instrument == Instrument::Snare || instrument == Instrument::Hat;
}

std::vector<std::string> wordsOf(const std::string& steps) {
    std::vector<std::string> words;
    // Bar marks are dropped here, so they take no time and do not count as steps.
    std::istringstream in(steps);
    std::string word;
    while (in >> word)
        if (word != "|") words.push_back(word);
    return words;
}

// The frequencies of a note or chord word; empty when one is not a note.
std::vector<double> chordOf(const std::string& word) {
    std::vector<double> frequencies;
    std::size_t start = 0;
    // The <= lets a trailing "+" produce an empty piece, which noteFrequency rejects, so "A4+" is
    // no chord.
    while (start <= word.size()) {
        std::size_t end = word.find('+', start);
        if (end == std::string::npos) end = word.size();
        double frequency = noteFrequency(word.data() + start, end - start);
        // One bad name empties the whole chord, and the caller reports the full word.
        if (frequency == 0) return {};
        frequencies.push_back(frequency);
        start = end + 1;
    }
    return frequencies;
}

// The track's notes; `problem` names the first word that is not one.
std::vector<Event> eventsOf(const Track& track, std::string& problem) {
    std::vector<Event> events;
    std::vector<std::string> words = wordsOf(track.steps);
    for (int step = 0; step < static_cast<int>(words.size()); ++step) {
        const std::string& word = words[step];
        if (word == ".") continue;
        if (word == "-") {
            // A hold needs an earlier note to lengthen, and a drum hit cannot be held. The length
            // is counted from the note's own start: "A4 - -" beginning at step 4 reaches step 6
            // and gives 6 - 4 + 1 = 3.
            if (events.empty() || isDrum(track.instrument))
                problem = "'-' holds no note";
            else
                events.back().length = step - events.back().step + 1;
            continue;
        }
        Event event{step, 1, {}};
        if (isDrum(track.instrument)) {
            if (word != "x") problem = "a drum step is 'x', '.', not '" + word + "'";
            // A single dummy frequency makes perform play the hit once at full track gain; drum
            // takes no pitch.
            event.frequencies = {1.0};
        } else {
            event.frequencies = chordOf(word);
            if (event.frequencies.empty()) problem = "'" + word + "' is not a note";
        }
        if (!problem.empty()) return {};
        events.push_back(event);
    }
    return events;
}

Wave drum(Instrument instrument, std::uint32_t seed) {
    if (instrument == Instrument::Kick) {
        // The curve below 1 makes the pitch drop early: a tenth of the way in, it has already
        // fallen from 130 to about 81 Hz.
        Wave hit = tone(Shape::Sine, {130, 45, 0.35}, 0.3);
        strike(hit, 0.002, 0.07);
        return hit;
    }
    bool snare = instrument == Instrument::Snare;
    Wave hit = whiteNoise(snare ? 0.2 : 0.06, seed);
    highpass(hit, snare ? 1200 : 7000);
    if (snare) mixInto(hit, tone(Shape::Triangle, {200, 160}, 0.2), 0, 0.5);
    strike(hit, 0.001, snare ? 0.045 : 0.012);
    return hit;
}

// Renders one voice of an event. The pitched instruments break out of the switch to the shared
// envelope at the end, while drums return from the default case without it and ignore the held
// time.
Wave note(Instrument instrument, double frequency, double held, std::uint32_t seed) {
    double seconds = held + 0.25;  // the release rings past the step
    Wave out;
    switch (instrument) {
    case Instrument::Keys:
        out = fm({frequency, frequency}, 1.0, 1.8, 0.2, seconds);
        mixInto(out, tone(Shape::Sine, {frequency * 2, frequency * 2}, seconds), 0, 0.15);
        strike(out, 0.004, 0.45);
        break;
    case Instrument::Bell:
        out = fm({frequency, frequency}, 3.5, 2.0, 0.1, seconds + 0.6);
        strike(out, 0.002, 0.25);
        break;
    case Instrument::Bass:
        out = tone(Shape::Triangle, {frequency, frequency}, seconds);
        mixInto(out, tone(Shape::Sine, {frequency, frequency}, seconds), 0, 0.6);
        lowpass(out, 900);
        strike(out, 0.006, 0.6);
        break;
    case Instrument::Strum:
        out = pluck({frequency, seconds + 0.5, 1.2, 0.35, seed});
        break;
    default:
        return drum(instrument, seed);
    }
    shape(out, {0.004, 0.0, 1.0, 0.12});
    return out;
}

}  // namespace

double stepSeconds(const Score& score) {
    // At 120 beats per minute and 2 steps per beat, a step lasts 60 / 120 / 2 = 0.25 seconds.
    return 60.0 / score.beatsPerMinute / score.stepsPerBeat;
}

// The first track stands for them all, which holds once checkScore has compared the lengths.
int stepCount(const Score& score) {
    return score.tracks.empty() ? 0 : static_cast<int>(wordsOf(score.tracks.front().steps).size());
}

std::string checkScore(const Score& score) {
    // The tempo is checked first because stepSeconds divides by both numbers.
    if (score.tracks.empty() || score.beatsPerMinute <= 0 || score.stepsPerBeat <= 0)
        return "score '" + score.name + "' needs a tempo and tracks";
    for (const Track& track : score.tracks) {
        std::string problem;
        eventsOf(track, problem);
        if (!problem.empty()) return "score '" + score.name + "': " + problem;
        if (static_cast<int>(wordsOf(track.steps).size()) != stepCount(score))
            return "score '" + score.name + "': its tracks are not all as long";
    }
    return "";
}

Wave perform(const Score& score) {
    double step = stepSeconds(score);
    // A loop gets no tail, since its overhang is folded back to the start: 64 steps of 0.25
    // seconds are exactly 16 seconds.
    Wave out(samplesIn(step * stepCount(score) + (score.loops ? 0.0 : kTailSeconds)));
    std::uint32_t seed = 1;
    for (const Track& track : score.tracks) {
        std::string problem;
        for (const Event& event : eventsOf(track, problem)) {
            // Each start is worked out from the step number rather than added up, so rounding
            // errors do not accumulate over the tune.
            std::size_t at = samplesIn(event.step * step);
            for (std::size_t voice = 0; voice < event.frequencies.size(); ++voice) {
                // Counting up gives each voice its own noise, yet starting from 1 in each call
                // makes the same score sound the same again.
                Wave sound = note(track.instrument, event.frequencies[voice], event.length * step, ++seed);
                std::size_t spread = samplesIn(0.012 * static_cast<double>(voice));  // a strummed chord
                // The gain is shared among the voices so a chord is not louder for having more
                // notes: three voices at 0.9 get 0.3 each.
                double gain = track.gain / static_cast<double>(event.frequencies.size());
                if (score.loops)
                    mixAround(out, sound, at + spread, gain);
                else
                    mixInto(out, sound, at + spread, gain);
            }
        }
    }
    if (score.loops) return out;
    // mixInto may have lengthened the output past the tail, so it is cut back before the fade,
    // which must end on the last sample.
    out.resize(samplesIn(step * stepCount(score) + kTailSeconds));
    std::size_t fade = samplesIn(kTailSeconds / 2);
    // Counts backwards from the end: the last sample is multiplied by 0, and the factor nears 1 a
    // full second earlier.
    for (std::size_t i = 0; i < fade; ++i)
        out[out.size() - 1 - i] *= static_cast<double>(i) / fade;  // the last chord dies away
    return out;
}
