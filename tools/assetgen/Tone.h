#pragma once

#include "tools/assetgen/synth/Recipe.h"
#include "tools/assetgen/synth/Wave.h"

#include <cstdint>
#include <filesystem>
#include <vector>

// The sound of a recipe, mono 16-bit samples, levelled with the rest of the
// pack: effects faded in and out so they never click, a looped tune left
// whole so its end runs on into its start.
std::vector<std::int16_t> synthesize(const Recipe& recipe);

// Every sound is a small constant-bit-rate MP3 whose first frame is the
// encoder's info tag: it tells a player how much silence the encoder put
// before and after the samples, so that a player that reads it (mpg123,
// behind the desktop's SDL_mixer) drops it, and the game's own loader
// (backends/sdl/ExactSound) cuts it off where the decoder does not: every
// effect starts on its frame and the looped title tune comes round without a
// gap.
bool writeMp3(const std::filesystem::path& path, const std::vector<std::int16_t>& samples);
