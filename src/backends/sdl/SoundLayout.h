#pragma once

#include <cstdint>
#include <optional>
#include <span>

// What a sound file holds, read from its headers without decoding it: how
// many samples a decoder makes of it, and for an MP3 with the encoder's info
// tag, which of them are the sound itself.
//
// An MP3 encoder puts silence before the sound (its delay) and after it (to
// fill the last frame), and the decoder adds its own delay of 529 samples;
// the info tag, the file's first frame, says how much. A decoder that reads
// the tag drops all of it; one that does not (the browser's) gives the tag
// frame as silence too, then the delays, then the sound.
struct SoundLayout {
    int rate = 0;                // samples a second
    std::uint64_t samples = 0;   // every frame decoded whole, the tag frame with them
    bool tagged = false;         // the fields below are known
    std::uint64_t tagFrame = 0;  // samples the tag frame decodes to
    std::uint64_t lead = 0;      // the encoder's and the decoder's delay
    std::uint64_t exact = 0;     // the sound itself

    double seconds() const { return rate > 0 ? double(samples) / rate : 0.0; }
};

// The layout of an MP3 (layer III) or a WAV file; nothing for other files.
std::optional<SoundLayout> readSoundLayout(std::span<const std::uint8_t> bytes);
