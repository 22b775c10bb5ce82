#include "tools/assetgen/Png.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <zlib.h>

namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int kBytesPerPixel = 4;

void putBe32(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

std::uint32_t be32(const unsigned char* bytes) {
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) |
           std::uint32_t(bytes[3]);
}

void putChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    putBe32(out, static_cast<std::uint32_t>(data.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    putBe32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

Image::Image(int width, int height, Colour fill)
    : m_width(width), m_height(height), m_pixels(std::size_t(width) * height, fill) {}

Colour Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    return m_pixels[std::size_t(m_height - 1 - y) * m_width + x];
}

void Image::set(int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[std::size_t(m_height - 1 - y) * m_width + x] = colour;
}

void Image::fill(int x, int y, int width, int height, Colour colour) {
    int left = std::max(x, 0), right = std::min(x + width, m_width);
    for (int row = std::max(y, 0); row < std::min(y + height, m_height); ++row) {
        auto start = m_pixels.begin() + std::ptrdiff_t(m_height - 1 - row) * m_width;
        if (left < right) std::fill(start + left, start + right, colour);
    }
}

bool writePng(const std::filesystem::path& path, const Image& image) {
    static_assert(sizeof(Colour) == kBytesPerPixel, "a pixel is stored as it is written");
    std::size_t stride = std::size_t(image.width()) * kBytesPerPixel;
    std::vector<unsigned char> raw((stride + 1) * image.height(), 0);
    for (int row = 0; row < image.height(); ++row) {
        // Filter byte 0 (none): flat placeholder colours deflate well as they are.
        std::memcpy(&raw[row * (stride + 1) + 1], &image.pixels()[std::size_t(row) * image.width()], stride);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK)
        return false;
    packed.resize(packedSize);

    std::vector<unsigned char> header;
    putBe32(header, static_cast<std::uint32_t>(image.width()));
    putBe32(header, static_cast<std::uint32_t>(image.height()));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filters, no interlace

    std::vector<unsigned char> file(kSignature.begin(), kSignature.end());
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", packed);
    putChunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

bool readPng(const std::filesystem::path& path, Image& image) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), file.begin()))
        return false;
    int width = 0, height = 0;
    std::vector<unsigned char> packed;
    for (std::size_t at = kSignature.size(); at + 12 <= file.size();) {
        std::uint32_t length = be32(&file[at]);
        if (length > file.size() - at - 12) return false;
        std::string type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        const unsigned char* data = &file[at + 8];
        if (type == "IHDR") {
            if (length != 13 || data[8] != 8 || data[9] != 6 || data[12] != 0) return false;
            width = static_cast<int>(be32(data));
            height = static_cast<int>(be32(data + 4));
        } else if (type == "IDAT") {
            packed.insert(packed.end(), data, data + length);
        }
        at += 12 + length;
    }
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
    std::vector<unsigned char> raw((std::size_t(width) * kBytesPerPixel + 1) * height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size())
        return false;
    image = Image(width, height, {});
    std::size_t stride = std::size_t(width) * kBytesPerPixel;
    for (int row = 0; row < height; ++row) {
        const unsigned char* line = &raw[row * (stride + 1)];
        if (line[0] != 0) return false;  // the pack's rows are never filtered
        std::memcpy(&image.pixels()[std::size_t(row) * width], line + 1, stride);
    }
    return true;
}
