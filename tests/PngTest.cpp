#include "tools/assetgen/Png.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

class PngFile : public ::testing::Test {
protected:
    std::filesystem::path path(const std::string& name) const {
        // The process id keeps test processes that run side by side from overwriting each other's
        // files.
        return std::filesystem::temp_directory_path() / ("stash-png-" + std::to_string(getpid()) + "-" + name);
    }
    void TearDown() override {
        // A test that writes under another name must add it here, or its file stays behind. A name
        // that was not written does no harm: remove() just returns false for it.
        for (const char* name : {"a.png", "b.png"})
            std::filesystem::remove(path(name));
    }
    static std::string bytesOf(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// A picture in flat colours with see-through and half see-through parts, as
// the drawn pack's buttons and overlays are.
Image flatPicture() {
    Image image(40, 30, {0, 0, 0, 0});
    image.fill(2, 2, 20, 20, {255, 180, 60, 255});
    image.fill(10, 10, 25, 15, {43, 34, 56, 97});
    image.set(39, 29, {1, 2, 3, 4});
    return image;
}

// More colours than a palette holds: a smooth ramp in every channel.
Image rampPicture() {
    Image image(256, 64, {});
    // The channels stay within a byte: at y = 63 the blue is 252 and the alpha 191. No two of the
    // 16384 pixels share a colour.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
            image.set(x, y, {std::uint8_t(x), std::uint8_t(255 - x), std::uint8_t(y * 4), std::uint8_t(128 + y)});
    return image;
}

TEST_F(PngFile, AFewColoursComeBackExactly) {
    const Image picture = flatPicture();
    ASSERT_TRUE(writePng(path("a.png"), picture));
    Image back;
    ASSERT_TRUE(readPng(path("a.png"), back));
    EXPECT_EQ(back.width(), picture.width());
    EXPECT_EQ(back.pixels(), picture.pixels());
}

// Colours no palette of 256 can stand for: every pixel its own, in every
// channel, so the file keeps them all and libpng filters its rows.
Image noisyPicture() {
    Image image(97, 61, {});
    std::uint32_t seed = 12345;
    for (Colour& c : image.pixels()) {
        seed = seed * 1664525u + 1013904223u;
        c = {std::uint8_t(seed >> 24), std::uint8_t(seed >> 16), std::uint8_t(seed >> 8), std::uint8_t(seed)};
    }
    return image;
}

TEST_F(PngFile, AFullColourPictureIsStoredAsRgbaAndComesBackExactly) {
    const Image picture = noisyPicture();
    ASSERT_TRUE(writePng(path("a.png"), picture));
    constexpr std::size_t kColourTypeAt = 25;  // signature 8, chunk length and name 8, width and height 8, depth 1
    ASSERT_GT(bytesOf(path("a.png")).size(), kColourTypeAt);
    EXPECT_EQ(bytesOf(path("a.png"))[kColourTypeAt], 6) << "8-bit RGBA, not a palette";
    Image back;
    ASSERT_TRUE(readPng(path("a.png"), back));
    EXPECT_EQ(back.width(), picture.width());
    EXPECT_EQ(back.height(), picture.height());
    EXPECT_EQ(back.pixels(), picture.pixels());
}

TEST_F(PngFile, ManyColoursComeBackCloseAndTheSameBytesEveryTime) {
    const Image picture = rampPicture();
    ASSERT_TRUE(writePng(path("a.png"), picture));
    ASSERT_TRUE(writePng(path("b.png"), picture));
    EXPECT_EQ(bytesOf(path("a.png")), bytesOf(path("b.png")));
    Image back;
    ASSERT_TRUE(readPng(path("a.png"), back));
    ASSERT_EQ(back.pixels().size(), picture.pixels().size());
    int worst = 0;
    for (std::size_t i = 0; i < picture.pixels().size(); ++i) {
        const Colour a = picture.pixels()[i], b = back.pixels()[i];
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    }
    EXPECT_LE(worst, 24) << "a ramp quantised to 256 colours stays within a few steps of itself";
}

TEST_F(PngFile, ReadingRefusesWhatIsNotAPackPicture) {
    {
        std::ofstream out(path("a.png"), std::ios::binary);
        out << "not a png";
    }
    Image image;
    EXPECT_FALSE(readPng(path("a.png"), image));
    // A palette picture cut short: its pixels are missing.
    ASSERT_TRUE(writePng(path("b.png"), flatPicture()));
    std::string bytes = bytesOf(path("b.png"));
    // A PNG ends with a 12-byte IEND chunk, so cutting 20 bytes also takes the checksum and the
    // last 4 data bytes of the chunk before it.
    bytes.resize(bytes.size() - 20);
    {
        std::ofstream out(path("a.png"), std::ios::binary);
        out << bytes;
    }
    EXPECT_FALSE(readPng(path("a.png"), image));
}

}  // namespace
