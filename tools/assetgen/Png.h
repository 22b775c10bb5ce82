#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    bool operator==(const Colour&) const = default;
};

// An RGBA picture. Painting uses the game's convention, origin at the bottom
// left; the rows are kept top first, as the file stores them.
class Image final {
public:
    Image() = default;
    Image(int width, int height, Colour fill);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Outside the picture: transparent black.
    Colour at(int x, int y) const;
    void set(int x, int y, Colour colour);
    // Pixels x .. x + width - 1, y .. y + height - 1, cut to the picture.
    void fill(int x, int y, int width, int height, Colour colour);

    const std::vector<Colour>& pixels() const { return m_pixels; }
    std::vector<Colour>& pixels() { return m_pixels; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Colour> m_pixels;  // top row first
};

// A palette PNG when the picture has at most 256 colours (exactly) or when
// libimagequant can bring it down to 256 without a visible loss; 8-bit RGBA
// otherwise, written by libpng with its adaptive row filters and zlib's best
// compression. No interlace: a file every PNG reader takes. The same picture
// always gives the same bytes.
bool writePng(const std::filesystem::path& path, const Image& image);
// Reads a PNG (what writePng wrote, or any other) as 8-bit RGBA; false for a
// file that is not a whole PNG.
bool readPng(const std::filesystem::path& path, Image& image);
