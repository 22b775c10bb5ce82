/*
 * Answers three questions about sounds without keeping state: whether a file is too large for its
 * use, which decoder its name calls for, and how long the mixer's buffer can hold a sound back.
 */
#include "backends/sdl/SoundFiles.h"

#include <cstdio>

namespace {

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string megabytes(std::uint64_t bytes) {
    // Rounds up, so a file one byte over 4 MiB reads as 5 MB and a refusal never gives the limit
    // itself as the size.
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
}

}  // namespace

std::optional<std::string> soundSizeProblem(bool tune, std::uint64_t bytes) {
    const std::uint64_t largest = tune ? kLargestTuneBytes : kLargestEffectBytes;
    if (bytes <= largest) return std::nullopt;
    return "it is " + megabytes(bytes) + ", more than the " + megabytes(largest) + " " +
           (tune ? "a tune" : "an effect") + " may have";
}

Mix_MusicType musicTypeOf(const std::string& file) {
    // Extensions match in all-small or all-capital letters; "a.Mp3" gives MUS_NONE.
    if (endsWith(file, ".mp3") || endsWith(file, ".MP3")) return MUS_MP3;
    if (endsWith(file, ".wav") || endsWith(file, ".WAV")) return MUS_WAV;
    if (endsWith(file, ".ogg") || endsWith(file, ".OGG")) return MUS_OGG;
    return MUS_NONE;
}

std::string soundLine(int rate, int bufferFrames) {
    char line[160];
    // 512 frames at 22050 Hz print as 23.2 ms.
    std::snprintf(line, sizeof line,
                  "sound: %d Hz, a %d-frame buffer: a sound is in the device's buffer at most %.1f ms after "
                  "its frame",
                  rate, bufferFrames, 1000.0 * bufferFrames / rate);
    return line;
}
