/*
 * Decodes a sound held in memory into a mixer chunk without the silence an encoder adds, and can
 * write a chunk out as a WAV file. decodeExactSound() reads the layout from the bytes, refuses a
 * sound that is too long, lets SDL_mixer decode it and cuts the result if the layout is tagged.
 * Lengths in the layout are at the file's own rate, the chunk's at the mixer's, so the mixer must
 * be open first.
 */
#include "backends/sdl/ExactSound.h"

#include "backends/sdl/SoundLayout.h"

#include <SDL2/SDL_mixer.h>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

struct MixerFormat {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    bool floats = false;
    int frameBytes() const { return channels * bits / 8; }
};

// Empty when the mixer isn't open, which both public functions treat as failure.
std::optional<MixerFormat> mixerFormat() {
    MixerFormat format;
    Uint16 kind = 0;
    if (Mix_QuerySpec(&format.rate, &kind, &format.channels) == 0) return std::nullopt;
    format.bits = SDL_AUDIO_BITSIZE(kind);
    format.floats = SDL_AUDIO_ISFLOAT(kind);
    return format;
}

// Cuts the decoded frames down to the sound itself. Which of the layouts the
// decoder gave shows in how many frames it made: the sound alone, the tag
// frame's silence and the delays before it, or the delays alone.
void cutToTheSound(Mix_Chunk& chunk, const SoundLayout& layout, const MixerFormat& format) {
    const double scale = double(format.rate) / layout.rate;
    const auto decoded = std::uint64_t(chunk.alen / std::uint32_t(format.frameBytes()));
    struct Shape {
        std::uint64_t before;
        std::uint64_t total;
    };
    // With tagFrame 1152, lead 1105, samples 47232 and exact 44100, at equal rates, the totals are
    // 44100, 47232 and 46080. A chunk of 46080 frames fits the third, so 1105 frames are dropped
    // and 44100 kept. If none fits, the chunk stays as it was.
    const Shape shapes[] = {{0, layout.exact},
                            {layout.tagFrame + layout.lead, layout.samples},
                            {layout.lead, layout.samples - layout.tagFrame}};
    const double slack = 4 * scale + 2;  // the resampler's rounding
    for (const Shape& shape : shapes) {
        if (std::abs(double(decoded) - double(shape.total) * scale) > slack) continue;
        const auto start = std::uint64_t(std::llround(double(shape.before) * scale));
        const std::uint64_t kept = std::min<std::uint64_t>(std::uint64_t(std::llround(double(layout.exact) * scale)),
                                                           decoded > start ? decoded - start : 0);
        const std::size_t frameBytes = std::size_t(format.frameBytes());
        // memmove, because the two ranges can overlap. The buffer itself stays the chunk's own;
        // only its used length shrinks.
        std::memmove(chunk.abuf, chunk.abuf + start * frameBytes, kept * frameBytes);
        chunk.alen = Uint32(kept * frameBytes);
        return;
    }
}

// Lowest byte first: 44100, hex AC44, in four bytes becomes 44 AC 00 00.
void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

}  // namespace

// On failure returns null and fills problem; otherwise the caller owns the chunk and problem is
// untouched. The length is checked before decoding, so an overlong sound never takes up memory as
// samples.
Mix_Chunk* decodeExactSound(std::span<const std::uint8_t> bytes, double longestSeconds, std::string& problem) {
    const std::optional<SoundLayout> layout = readSoundLayout(bytes);
    if (layout && layout->seconds() > longestSeconds) {
        problem = "cannot be played (it decodes to " + std::to_string(std::lround(layout->seconds())) +
                  " s, more than the " + std::to_string(std::lround(longestSeconds)) + " s a sound may last)";
        return nullptr;
    }
    const std::optional<MixerFormat> format = mixerFormat();
    Mix_Chunk* chunk = format ? Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1) : nullptr;
    if (!chunk) {
        problem = std::string("cannot be played (") + Mix_GetError() + ")";
        return nullptr;
    }
    if (layout && layout->tagged) cutToTheSound(*chunk, *layout, *format);
    return chunk;
}

// The header is 44 bytes: 12 for RIFF and WAVE, 24 for the format and 8 before the data. The RIFF
// size leaves out its own first 8 bytes, hence 36: 400 bytes of sound give a size of 436 and a
// file of 444. Returns nothing if the mixer isn't open.
std::vector<std::uint8_t> wavFileOf(const Mix_Chunk& chunk) {
    const std::optional<MixerFormat> format = mixerFormat();
    if (!format) return {};
    std::vector<std::uint8_t> file;
    file.reserve(44 + chunk.alen);
    auto word = [&](const char* text) { file.insert(file.end(), text, text + 4); };
    const auto frameBytes = std::uint32_t(format->frameBytes());
    word("RIFF");
    putLittleEndian(file, 36 + chunk.alen, 4);
    word("WAVE");
    word("fmt ");
    putLittleEndian(file, 16, 4);
    putLittleEndian(file, format->floats ? 3 : 1, 2);  // whole numbers, or floats
    putLittleEndian(file, std::uint32_t(format->channels), 2);
    putLittleEndian(file, std::uint32_t(format->rate), 4);
    putLittleEndian(file, std::uint32_t(format->rate) * frameBytes, 4);
    putLittleEndian(file, frameBytes, 2);
    putLittleEndian(file, std::uint32_t(format->bits), 2);
    word("data");
    putLittleEndian(file, chunk.alen, 4);
    file.insert(file.end(), chunk.abuf, chunk.abuf + chunk.alen);
    return file;
}
