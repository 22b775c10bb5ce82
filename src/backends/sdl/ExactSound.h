#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct Mix_Chunk;

// Sounds decoded whole by SDL_mixer, into the mixer's format, holding exactly
// the samples their recipe made: where the decoder leaves the MP3 encoder's
// silence in (the browser's does), it is cut off here by the file's info tag,
// so an effect sounds on the frame that plays it and a loop has no gap.
// A file longer than an effect may last is refused before it is decoded.
//
// Null when the file cannot be played, with problem set to why, in words
// that follow its path ("it decodes to ...").
Mix_Chunk* decodeExactSound(std::span<const std::uint8_t> bytes, double longestSeconds, std::string& problem);

// A decoded sound as a WAV file in the mixer's own format, which SDL_mixer
// streams and loops sample-exact.
std::vector<std::uint8_t> wavFileOf(const Mix_Chunk& chunk);
