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

// Effects are small constant-bit-rate MP3s without tags. Music gets a little
// more bits and the encoder's info tag as its first frame, which tells a
// player how much silence the encoder put before and after the samples: a
// player that reads it (mpg123, behind the desktop's SDL_mixer) drops it and
// the looped title tune comes round without a gap.
enum class Mp3Use { Effect, Music };
bool writeMp3(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, Mp3Use use);
