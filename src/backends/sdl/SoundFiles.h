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
// What an effect may decode to: a minute at most (the game's longest is 2 s),
// about 5 MB in the mixer, whatever its bytes: a small MP3 of a low rate can
// decode to hours.
inline constexpr double kLongestEffectSeconds = 60.0;
// The browser decodes its music whole too (to loop it without a gap): ten minutes.
inline constexpr double kLongestTuneSeconds = 600.0;

// The mixer runs at the pack's own rate: effects decode without resampling
// (SDL_mixer's resampling while loading loses a sound's last 23 ms) and the
// sound device's own stream converts the mix to what the device plays.
inline constexpr int kMixerRate = 22050;
// The one line the game prints about its sound: the mixer's buffer and the
// wait it gives from the frame that plays a sound to the device's buffer.
std::string soundLine(int rate, int bufferFrames);

// Why a sound file of this size is refused, or nothing.
std::optional<std::string> soundSizeProblem(bool tune, std::uint64_t bytes);

// Sounds are opened from their bytes, so the file name's extension picks
// the decoder, as it would for a file opened by name.
Mix_MusicType musicTypeOf(const std::string& file);
