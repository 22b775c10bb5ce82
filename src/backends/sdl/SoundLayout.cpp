/*
 * Works out a sound's rate and length in samples from the bytes of its file, without decoding it.
 * Bytes marked RIFF and WAVE are walked chunk by chunk; everything else is walked as MP3 frames,
 * whose headers alone give the count. If the first MP3 frame carries an info tag, the encoder's
 * delay and padding from it turn that count into the exact length. The result is empty when no
 * frame or usable data chunk is found.
 */
#include "backends/sdl/SoundLayout.h"

#include <array>
#include <cstring>

namespace {

// The decoder's own delay of a layer III stream, in samples.
constexpr std::uint64_t kDecoderDelay = 529;

struct Frame {
    int rate = 0;
    int samples = 0;  // per frame
    std::size_t length = 0;
    std::size_t sideInfo = 0;  // bytes between the header and the frame's data
};

std::optional<Frame> frameAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    if (at + 4 > bytes.size() || bytes[at] != 0xff || (bytes[at + 1] & 0xe0) != 0xe0) return std::nullopt;
    const int version = (bytes[at + 1] >> 3) & 3;  // 0: MPEG 2.5, 2: MPEG 2, 3: MPEG 1
    const int layer = (bytes[at + 1] >> 1) & 3;    // 1: layer III
    const int bitrateIndex = bytes[at + 2] >> 4, rateIndex = (bytes[at + 2] >> 2) & 3;
    // Turns away the reserved version, other layers and the free bitrate, which gives no frame
    // length. Index 15 and rate index 3 would also read past the ends of the tables below.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return std::nullopt;
    static constexpr std::array<int, 15> kMpeg1Rates{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static constexpr std::array<int, 15> kMpeg2Rates{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static constexpr std::array<int, 3> kSampleRates{44100, 48000, 32000};
    const bool mpeg1 = version == 3, mono = (bytes[at + 3] >> 6) == 3;
    Frame frame;
    // MPEG 2 halves the MPEG 1 rate and MPEG 2.5 quarters it: 44100 becomes 22050 or 11025.
    frame.rate = kSampleRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    frame.samples = mpeg1 ? 1152 : 576;
    const int kbits = (mpeg1 ? kMpeg1Rates : kMpeg2Rates)[bitrateIndex];
    // The division must cut down before the padding byte is added: 128 kbit/s at 44100 Hz gives
    // 417 bytes, or 418 with padding.
    frame.length = std::size_t((mpeg1 ? 144000 : 72000) * kbits / frame.rate + ((bytes[at + 2] >> 1) & 1));
    frame.sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return frame;
}

// Neither number reader checks bounds; the caller must have made sure the bytes are there.
std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           bytes[at + 3];
}

std::uint32_t littleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + std::size_t(i)];
    return value;
}

bool wordAt(std::span<const std::uint8_t> bytes, std::size_t at, const char* word) {
    const std::size_t size = std::strlen(word);
    return at + size <= bytes.size() && std::memcmp(bytes.data() + at, word, size) == 0;
}

// The encoder's delay and padding from the info tag of the first frame.
bool readInfoTag(std::span<const std::uint8_t> frameBytes, const Frame& frame, std::uint64_t& delay,
                 std::uint64_t& padding) {
    std::size_t at = 4 + frame.sideInfo;
    if (!wordAt(frameBytes, at, "Xing") && !wordAt(frameBytes, at, "Info")) return false;
    if (at + 8 > frameBytes.size()) return false;
    const std::uint32_t fields = bigEndian(frameBytes, at + 4);
    // Each flag stands for an optional field, so the extension's place varies: with all four set
    // it begins 120 bytes after the tag's name.
    at += 8 + (fields & 1 ? 4 : 0) + (fields & 2 ? 4 : 0) + (fields & 4 ? 100 : 0) + (fields & 8 ? 4 : 0);
    // The encoder's own extension: its name, then at byte 21 the two 12-bit counts.
    if (at + 24 > frameBytes.size() || !(wordAt(frameBytes, at, "LAME") || wordAt(frameBytes, at, "Lav"))) return false;
    // The two counts share the middle byte: 0x24 0x04 0x80 give a delay of 576 and a padding of
    // 1152.
    delay = std::uint64_t(frameBytes[at + 21]) << 4 | frameBytes[at + 22] >> 4;
    padding = std::uint64_t(frameBytes[at + 22] & 15) << 8 | frameBytes[at + 23];
    return true;
}

std::optional<SoundLayout> mp3Layout(std::span<const std::uint8_t> bytes) {
    std::size_t at = 0;
    // Size bytes 0, 0, 2, 1 mean 2 x 128 + 1 = 257, so without a footer the search starts at byte
    // 267.
    if (wordAt(bytes, 0, "ID3") && bytes.size() >= 10) {
        // A tag of words before the sound: its size in 7-bit bytes, a footer maybe.
        at = 10 +
             (std::size_t(bytes[6] & 0x7f) << 21 | std::size_t(bytes[7] & 0x7f) << 14 |
              std::size_t(bytes[8] & 0x7f) << 7 | std::size_t(bytes[9] & 0x7f)) +
             (bytes[5] & 0x10 ? 10 : 0);
    }
    SoundLayout layout;
    std::uint64_t frames = 0, delay = 0, padding = 0;
    int frameSamples = 0;
    // Frame after frame; past anything that is not one, on to the next header,
    // as a decoder would.
    while (at < bytes.size()) {
        auto frame = frameAt(bytes, at);
        // A last frame cut short by the end of the file is not counted.
        if (!frame || at + frame->length > bytes.size()) {
            ++at;
            continue;
        }
        if (frames == 0) {
            layout.rate = frame->rate;
            frameSamples = frame->samples;
            layout.tagged = readInfoTag(bytes.subspan(at, frame->length), *frame, delay, padding);
        }
        ++frames;
        at += frame->length;
    }
    if (frames == 0) return std::nullopt;
    // The tag's own frame is still counted here, and every frame counts as long as the first.
    layout.samples = frames * std::uint64_t(frameSamples);
    if (layout.tagged) {
        layout.tagFrame = std::uint64_t(frameSamples);
        layout.lead = delay + kDecoderDelay;
        const std::uint64_t around = layout.tagFrame + delay + padding;
        // The counts are unsigned, so a tag claiming at least the whole stream is dropped before
        // the subtraction could wrap. For 100 frames of 576 with delay 576 and padding 1152, 57600
        // - 2304 leaves 55296 exact samples.
        layout.tagged = layout.samples > around;
        layout.exact = layout.tagged ? layout.samples - around : 0;
    }
    return layout;
}

std::optional<SoundLayout> wavLayout(std::span<const std::uint8_t> bytes) {
    // Chunks begin after RIFF, the size and WAVE.
    std::size_t at = 12;
    std::uint32_t blockAlign = 0;
    SoundLayout layout;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = littleEndian(bytes, at + 4, 4);
        if (wordAt(bytes, at, "fmt ") && at + 8 + 16 <= bytes.size()) {
            layout.rate = int(littleEndian(bytes, at + 12, 4));
            // A data chunk ahead of the format is passed over, since its bytes cannot be turned
            // into samples yet.
            blockAlign = littleEndian(bytes, at + 20, 2);
        } else if (wordAt(bytes, at, "data") && blockAlign > 0 && layout.rate > 0) {
            // A data size larger than the file is cut to the bytes present.
            const std::uint64_t held = std::min<std::uint64_t>(size, bytes.size() - at - 8);
            layout.samples = held / blockAlign;
            return layout;
        }
        // Chunks start at even offsets, so one of 5 bytes takes 8 + 5 + 1.
        at += 8 + std::uint64_t(size) + (size & 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<SoundLayout> readSoundLayout(std::span<const std::uint8_t> bytes) {
    if (wordAt(bytes, 0, "RIFF") && wordAt(bytes, 8, "WAVE")) return wavLayout(bytes);
    return mp3Layout(bytes);
}
