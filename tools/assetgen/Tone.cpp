/*
 * Makes a recipe into 16-bit samples and encodes such samples as a mono MP3. Both halves work at
 * kSampleRate, with the vector of samples as their only link.
 */
#include "tools/assetgen/Tone.h"

#include "tools/assetgen/synth/Envelope.h"
#include "tools/assetgen/synth/Families.h"
#include "tools/assetgen/synth/Level.h"

#include <algorithm>
#include <fstream>
#include <lame/lame.h>

namespace {

constexpr double kEdgeSeconds = 0.004;

}  // namespace

// The offset is removed before levelling so that the gain is set on a centred wave. A family
// without its own timing counts as music and gets the music loudness.
std::vector<std::int16_t> synthesize(const Recipe& recipe) {
    Wave wave = render(recipe);
    const Family* family = findFamily(recipe.family);
    bool music = family && !family->timed;
    removeOffset(wave);
    level(wave, music ? kMusicLoudness : kEffectLoudness);
    removeOffset(wave);  // what the limiter bent more on one side than the other
    // The short fade keeps a sound from clicking where it starts or stops away from zero. A
    // looping sound is left alone, as the fade would be a dip at every repeat.
    if (!loops(recipe)) fadeEdges(wave, kEdgeSeconds);
    return toSamples(wave);
}

bool writeMp3(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
    lame_global_flags* lame = lame_init();
    if (!lame) return false;
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_brate(lame, 56);  // the least whose frame holds the info tag
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 1);
    bool good = lame_init_params(lame) >= 0;
    // LAME's worst case, 1.25 bytes a sample plus 7200: 1000 samples get 8450 bytes.
    std::vector<unsigned char> mp3(samples.size() * 5 / 4 + 7200);
    int written = 0;
    if (good) {
        const short* pcm = samples.data();
        written = lame_encode_buffer(lame, pcm, pcm, static_cast<int>(samples.size()), mp3.data(),
                                     static_cast<int>(mp3.size()));
        good = written >= 0;
    }
    if (good) {
        // Writes out the samples LAME still holds, behind what is already there and within the
        // room left.
        int tail = lame_encode_flush(lame, mp3.data() + written, static_cast<int>(mp3.size()) - written);
        good = tail >= 0;
        written += good ? tail : 0;
    }
    if (good) {
        // The encoder left room for its info tag at the start; it is known only now.
        std::vector<unsigned char> tag(2880);
        std::size_t size = lame_get_lametag_frame(lame, tag.data(), tag.size());
        // LAME returns the size it needs when the buffer is too small, so a larger value means
        // nothing was copied. The tag overwrites the first frame and must fit in what was written.
        good = size > 0 && size <= tag.size() && size <= static_cast<std::size_t>(written);
        if (good) std::copy(tag.begin(), tag.begin() + static_cast<std::ptrdiff_t>(size), mp3.begin());
    }
    // Closed only after the tag is fetched, and before either return.
    lame_close(lame);
    if (!good) return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(mp3.data()), written);
    return static_cast<bool>(out);
}
