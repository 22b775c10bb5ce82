#pragma once

#include "tools/assetgen/synth/Wave.h"

#include <cstdint>
#include <string>
#include <vector>

// A wordless voice: a buzzing glottis and breath through three resonances
// (formants) of the vowels it moves through, along a pitch contour.
struct VoiceLine {
    double pitch = 120.0;  // Hz at contour 1
    double seconds = 0.5;
    std::vector<double> contour;  // pitch ratios spread evenly over the sound
    std::string vowels = "a";     // one letter each: a e i o u, spread evenly
    double size = 1.0;            // formant scale: 1 a man, about 1.17 a woman, larger a small animal
    double breath = 0.1;          // 0 clear, 1 a whisper
    double rough = 0.0;           // 0 smooth, 1 a growl
    int syllables = 1;            // soft breaks in the sound
    double edge = 0.0;            // 0 a round voice; more lifts the upper formants: a shrill cry
    std::uint32_t seed = 1;
};

bool isVowel(char letter);
Wave speak(const VoiceLine& line);
