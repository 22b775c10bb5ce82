#pragma once

#include <cstddef>
#include <vector>

// Sounds are made as mono samples of about -1..1 at one rate, then levelled
// and encoded.
inline constexpr int kSampleRate = 22050;

using Wave = std::vector<double>;

std::size_t samplesIn(double seconds);
double secondsOf(std::size_t samples);

// Adds `part` into `out` from sample `at` on, growing `out` as needed.
void mixInto(Wave& out, const Wave& part, std::size_t at, double gain = 1.0);
// The same, but what runs past the end of `out` comes round to its start:
// a loop whose last note rings into its first bar.
void mixAround(Wave& out, const Wave& part, std::size_t at, double gain = 1.0);

// A note name such as "A4", "Bb3" or "F#5" as a frequency (A4 = 440 Hz);
// 0 when the text is not a note.
double noteFrequency(const char* name, std::size_t length);
double semitonesAbove(double frequency, double steps);
