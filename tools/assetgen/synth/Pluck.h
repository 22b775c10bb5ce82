#pragma once

#include "tools/assetgen/synth/Wave.h"

#include <cstdint>

// A plucked or struck string (Karplus-Strong): a burst of noise circling a
// delay line one period long, softened a little on every pass.
struct StringTone {
    double frequency = 440.0;
    double seconds = 1.0;
    double ringing = 1.0;     // seconds for the note to fall by 60 dB
    double brightness = 0.5;  // 0 a felt hammer, 1 a bright pick
    std::uint32_t seed = 1;
};

Wave pluck(const StringTone& string);
// Two strings a hair apart and a hammer's knock: a small piano note.
Wave pianoNote(const StringTone& string);
