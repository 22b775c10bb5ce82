#pragma once

#include <SDL2/SDL_mixer.h>
#include <cstdint>
#include <optional>
#include <string>

// What a sound file may be. Effects decode whole into memory, some sixty
// times their size for an MP3: the game's longest effect is a few seconds
// (under 100 KB), so a file of megabytes is not an effect but a mistake
// that would take gigabytes. Tunes stream, but are bounded the same way.
inline constexpr std::uint64_t kLargestEffectBytes = 4u << 20;
inline constexpr std::uint64_t kLargestTuneBytes = 32u << 20;

// Why a sound file of this size is refused, or nothing.
std::optional<std::string> soundSizeProblem(bool tune, std::uint64_t bytes);

// Sounds are opened from their bytes, so the file name's extension picks
// the decoder, as it would for a file opened by name.
Mix_MusicType musicTypeOf(const std::string& file);
