#pragma once

#include "tools/assetgen/synth/Wave.h"

#include <string>
#include <vector>

// The sounds a score's track can be played on.
enum class Instrument { Keys, Bell, Bass, Strum, Kick, Snare, Hat };

// One line of a score: a step each word, "|" between bars for the reader.
// A word is a note ("A4", "Bb3"), a chord of notes joined by "+", "x" for a
// drum hit, "-" to hold the note before on, or "." for a rest.
struct Track {
    Instrument instrument = Instrument::Keys;
    double gain = 1.0;
    std::string steps;
};

struct Score {
    std::string name;
    double beatsPerMinute = 120;
    int stepsPerBeat = 2;
    // A looped score is exactly its steps long and its ringing notes carry
    // round into its start, so its end joins its start without a seam.
    bool loops = false;
    std::vector<Track> tracks;
};

// What is wrong with a score (its name and the word), or an empty string.
std::string checkScore(const Score& score);
double stepSeconds(const Score& score);
int stepCount(const Score& score);
Wave perform(const Score& score);
