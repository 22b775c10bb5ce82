// The pack the build made: every listed file is there at its listed size,
// and every picture is stored as it was drawn.

#include "platform/AssetFolder.h"
#include "tests/support/CheckedInAssets.h"
#include "tools/assetgen/AssetList.h"
#include "tools/assetgen/Png.h"
#include "tools/assetgen/kit/ArtCall.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unordered_set>

namespace {

const std::filesystem::path kPack = STASH_ASSET_DIR;

bool startsLikeAnMp3(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 3> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    bool frameSync = head[0] == 0xFF && (head[1] & 0xE0) == 0xE0 && (head[1] & 0x06) != 0;  // layer set
    bool tag = head[0] == 'I' && head[1] == 'D' && head[2] == '3';
    return frameSync || tag;
}

TEST(AssetPack, HasEveryListedFileAtItsListedSize) {
    ASSERT_TRUE(checkedInList().errors.empty()) << checkedInList().errors.front();
    std::uintmax_t longestEffect = 0, shortestTune = UINTMAX_MAX;
    for (const AssetEntry& entry : checkedInList().entries) {
        std::filesystem::path path = kPack / entry.file;
        ASSERT_TRUE(std::filesystem::exists(path)) << entry.file;
        if (entry.kind == AssetEntry::Kind::Picture) {
            Size size{};
            ASSERT_TRUE(readPngSize(path, size)) << entry.file;
            EXPECT_EQ(size.width, entry.width) << entry.file;
            EXPECT_EQ(size.height, entry.height) << entry.file;
            continue;
        }
        EXPECT_TRUE(startsLikeAnMp3(path)) << entry.file;
        std::uintmax_t bytes = std::filesystem::file_size(path);
        if (entry.kind == AssetEntry::Kind::Effect) longestEffect = std::max(longestEffect, bytes);
        if (entry.kind == AssetEntry::Kind::Tune) shortestTune = std::min(shortestTune, bytes);
    }
    // At one bit rate the size is the length: the tunes outlast every effect.
    EXPECT_GT(shortestTune, 4 * longestEffect);
}

TEST(AssetPack, TheColourBarIsWideEnoughForAFullBar) {
    const AssetEntry* bar = checkedInList().find("Stage/moneycolorbar.png");
    ASSERT_TRUE(bar);
    EXPECT_GE(bar->width, 537);
    EXPECT_GE(bar->height, 6);
}

bool fitsAPalette(const Image& image) {
    std::unordered_set<std::uint32_t> colours;
    for (const Colour& c : image.pixels()) {
        colours.insert((std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | c.a);
        if (colours.size() > 256) return false;
    }
    return true;
}

// How close two pictures of one size look, in decibels (infinite when
// equal): colours weighed by their opacity, as they show over the room.
double peakSignalToNoise(const Image& a, const Image& b) {
    double squares = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const Colour p = a.pixels()[i], q = b.pixels()[i];
        auto shown = [](int channel, int alpha) { return channel * alpha / 255.0; };
        for (double d : {shown(p.r, p.a) - shown(q.r, q.a), shown(p.g, p.a) - shown(q.g, q.a),
                         shown(p.b, p.a) - shown(q.b, q.a), double(p.a - q.a)})
            squares += d * d;
    }
    const double mean = squares / (4.0 * double(a.pixels().size()));
    return mean == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / mean);
}

// The file decoded is the drawing: pixel for pixel where 256 colours hold
// it, and no visible step from it where the quantiser brought it down.
TEST(AssetPack, EveryStoredPictureIsItsDrawing) {
    int exact = 0;
    for (const AssetEntry& entry : checkedInList().entries) {
        if (entry.kind != AssetEntry::Kind::Picture) continue;
        const Image drawn = drawArt(entry);
        Image stored;
        ASSERT_TRUE(readPng(kPack / entry.file, stored)) << entry.file << " does not decode";
        ASSERT_EQ(stored.width(), drawn.width()) << entry.file;
        ASSERT_EQ(stored.height(), drawn.height()) << entry.file;
        if (fitsAPalette(drawn)) {
            EXPECT_TRUE(stored.pixels() == drawn.pixels()) << entry.file << " of at most 256 colours lost some";
            ++exact;
        } else {
            const double closeness = peakSignalToNoise(stored, drawn);
            EXPECT_GE(closeness, 40) << entry.file << " was quantised too far: " << closeness << " dB";
        }
    }
    EXPECT_GT(exact, 0);
}

}  // namespace
