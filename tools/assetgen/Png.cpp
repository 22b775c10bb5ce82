/*
 * Turns a grid of RGBA pixels into a PNG file and back, with zlib for compression and
 * libimagequant for colour reduction. Writing tries an exact palette first, then a quantised one,
 * and falls back to plain RGBA; that choice settles the colour type, the row stride and which
 * chunks follow the header. Both directions share one layout: big-endian chunks around rows that
 * each start with a zero filter byte. The flip between painting from the bottom and storing from
 * the top happens in the Image methods alone, so the encoder and decoder copy the stored rows
 * straight through.
 */
#include "tools/assetgen/Png.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <libimagequant.h>
#include <memory>
#include <optional>
#include <string>
#include <zlib.h>

namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int kBytesPerPixel = 4;
constexpr std::size_t kPaletteSize = 256;
// PNG's own colour type codes, written into IHDR and compared again by readPng.
constexpr unsigned char kRgba = 6, kIndexed = 3;
// libimagequant's quality (0 to 100) under which a picture keeps all its colours.
constexpr int kLeastQuality = 90;
// 1 (slowest, best) to 10: the pack is drawn in every build.
constexpr int kQuantiseSpeed = 8;
constexpr int kDeflateLevel = Z_BEST_SPEED;

// Red lands in the top byte and alpha in the lowest: {1, 2, 3, 255} becomes 0x010203FF. Sorting
// and searching the palette both go by this number, so the byte order here must match unpacked.
std::uint32_t packed(const Colour& c) {
    return (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | c.a;
}

Colour unpacked(std::uint32_t key) {
    return {static_cast<std::uint8_t>(key >> 24), static_cast<std::uint8_t>(key >> 16),
            static_cast<std::uint8_t>(key >> 8), static_cast<std::uint8_t>(key)};
}

void putBe32(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

std::uint32_t be32(const unsigned char* bytes) {
    // Each byte is widened before the shift; as a plain int, a first byte of 0x80 or more would be
    // shifted into the sign bit.
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) |
           std::uint32_t(bytes[3]);
}

void putChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    putBe32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because a chunk's CRC covers the type and the data but
    // not the length.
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
    // y counts from the bottom while storage starts at the top: in a picture 10 high, y = 0 reads
    // stored row 9 and y = 9 reads row 0.
    return m_pixels[std::size_t(m_height - 1 - y) * m_width + x];
}

void Image::set(int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[std::size_t(m_height - 1 - y) * m_width + x] = colour;
}

void Image::fill(int x, int y, int width, int height, Colour colour) {
    // Cuts the span to the picture: x = -3 with width 5 leaves columns 0 and 1. A zero or negative
    // size paints nothing.
    int left = std::max(x, 0), right = std::min(x + width, m_width);
    for (int row = std::max(y, 0); row < std::min(y + height, m_height); ++row) {
        auto start = m_pixels.begin() + std::ptrdiff_t(m_height - 1 - row) * m_width;
        // A rectangle wholly to one side gives left >= right, and std::fill would run out of
        // bounds on a reversed range.
        if (left < right) std::fill(start + left, start + right, colour);
    }
}

namespace {

// The palette of a picture of at most 256 colours, sorted so the same picture
// always gives the same file; empty when it has more.
std::vector<Colour> exactPalette(const Image& image) {
    // Kept in order of first appearance and searched linearly, which stays cheap because it can
    // never hold more than 256 keys.
    std::vector<std::uint32_t> seen;
    seen.reserve(kPaletteSize + 1);
    std::uint32_t last = 0;
    bool any = false;
    for (const Colour& c : image.pixels()) {
        const std::uint32_t key = packed(c);
        // Runs of one colour skip the search. The any flag is needed because key 0 is a real
        // colour, transparent black; without it a picture starting with that colour would leave it
        // out of the palette.
        if (any && key == last) continue;
        any = true;
        last = key;
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        // The 257th distinct colour ends the count, since an index has to fit in one byte.
        if (seen.size() == kPaletteSize) return {};
        seen.push_back(key);
    }
    std::sort(seen.begin(), seen.end());
    std::vector<Colour> palette;
    for (std::uint32_t key : seen)
        palette.push_back(unpacked(key));
    return palette;
}

struct Indexed {
    std::vector<Colour> palette;
    std::vector<unsigned char> indices;  // top row first
};

// The palette must hold every colour of the picture and be sorted by packed key, as exactPalette
// returns it: the search below takes the position it lands on without checking for a match.
Indexed indexExactly(const Image& image, std::vector<Colour> palette) {
    Indexed out{std::move(palette), {}};
    out.indices.reserve(image.pixels().size());
    std::uint32_t lastKey = 0;
    unsigned char lastIndex = 0;
    bool any = false;
    for (const Colour& c : image.pixels()) {
        const std::uint32_t key = packed(c);
        if (!any || key != lastKey) {
            auto at = std::lower_bound(out.palette.begin(), out.palette.end(), key,
                                       [](const Colour& p, std::uint32_t k) { return packed(p) < k; });
            // The position is at most 255, so the cast loses nothing. It is kept for the following
            // pixels of the same colour, which then need no search.
            lastIndex = static_cast<unsigned char>(at - out.palette.begin());
            lastKey = key;
            any = true;
        }
        out.indices.push_back(lastIndex);
    }
    return out;
}

// Quantised to 256 colours by libimagequant when it can keep the picture
// looking the same (its quality stays near the top of its scale).
struct LiqDeleter {
    // One deleter with an overload per handle type, so each unique_ptr calls the matching
    // libimagequant destroy function.
    void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
    void operator()(liq_image* image) const { liq_image_destroy(image); }
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};

// Gives nothing when libimagequant fails or cannot reach kLeastQuality within its palette;
// writePng then stores the picture as RGBA.
std::optional<Indexed> indexQuantised(const Image& image) {
    std::unique_ptr<liq_attr, LiqDeleter> attr(liq_attr_create());
    liq_set_quality(attr.get(), kLeastQuality, 100);
    liq_set_speed(attr.get(), kQuantiseSpeed);
    // libimagequant reads the pixels through this pointer instead of taking a copy, so the picture
    // must outlive the handle. The final 0 selects its default gamma.
    std::unique_ptr<liq_image, LiqDeleter> input(
        liq_image_create_rgba(attr.get(), image.pixels().data(), image.width(), image.height(), 0));
    liq_result* raw = nullptr;
    if (!input || liq_image_quantize(input.get(), attr.get(), &raw) != LIQ_OK) return std::nullopt;
    std::unique_ptr<liq_result, LiqDeleter> result(raw);
    liq_set_dithering_level(result.get(), 0.5f);
    Indexed out;
    out.indices.resize(image.pixels().size());
    if (liq_write_remapped_image(result.get(), input.get(), out.indices.data(), out.indices.size()) != LIQ_OK)
        return std::nullopt;
    // Fetched after the remapping, which may still adjust the palette. The pointer belongs to the
    // result, so the entries are copied out before that is destroyed.
    const liq_palette* palette = liq_get_palette(result.get());
    for (unsigned i = 0; i < palette->count; ++i)
        out.palette.push_back(
            {palette->entries[i].r, palette->entries[i].g, palette->entries[i].b, palette->entries[i].a});
    return out;
}

std::vector<unsigned char> deflated(const std::vector<unsigned char>& raw) {
    // compressBound gives the worst case for the buffer; compress2 then overwrites packedSize with
    // the length really used, and the buffer is cut to it.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    // An empty vector can stand for failure because a zlib stream is never empty, even for empty
    // input.
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), kDeflateLevel) != Z_OK)
        return {};
    packed.resize(packedSize);
    return packed;
}

// The 13 bytes of IHDR: two sides of four bytes each, then five single bytes. readPng insists on
// that length.
std::vector<unsigned char> header(const Image& image, unsigned char colourType) {
    std::vector<unsigned char> bytes;
    putBe32(bytes, static_cast<std::uint32_t>(image.width()));
    putBe32(bytes, static_cast<std::uint32_t>(image.height()));
    bytes.insert(bytes.end(), {8, colourType, 0, 0, 0});  // 8 bits, deflate, filters, no interlace
    return bytes;
}

// Rows behind a filter byte 0 (none): flat colours deflate well as they are.
std::vector<unsigned char> rowsOf(const unsigned char* pixels, std::size_t stride, int height) {
    // Zero-filling the buffer is what writes the filter bytes, as the copy below starts one byte
    // into each row. With a stride of 12, row 1 has its filter byte at 13 and its pixels from 14.
    std::vector<unsigned char> raw((stride + 1) * height, 0);
    for (int row = 0; row < height; ++row)
        std::memcpy(&raw[row * (stride + 1) + 1], pixels + row * stride, stride);
    return raw;
}

bool writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& file) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

}  // namespace

bool writePng(const std::filesystem::path& path, const Image& image) {
    // The RGBA branch hands the pixel vector to zlib as raw bytes, so Colour must stay four bytes
    // without padding, in the order r, g, b, a.
    static_assert(sizeof(Colour) == kBytesPerPixel, "a pixel is stored as it is written");
    std::optional<Indexed> indexed;
    if (std::vector<Colour> palette = exactPalette(image); !palette.empty())
        indexed = indexExactly(image, std::move(palette));
    else
        indexed = indexQuantised(image);

    std::vector<unsigned char> file(kSignature.begin(), kSignature.end());
    if (!indexed) {
        const auto packed = deflated(rowsOf(reinterpret_cast<const unsigned char*>(image.pixels().data()),
                                            std::size_t(image.width()) * kBytesPerPixel, image.height()));
        if (packed.empty()) return false;
        putChunk(file, "IHDR", header(image, kRgba));
        putChunk(file, "IDAT", packed);
    } else {
        const auto packed = deflated(rowsOf(indexed->indices.data(), std::size_t(image.width()), image.height()));
        if (packed.empty()) return false;
        // PLTE holds colours only; alpha goes separately into tRNS, which may be shorter than the
        // palette. Alphas 0, 255, 128, 255, 255 are stored as 0, 255, 128, and a reader takes the
        // rest as opaque.
        std::vector<unsigned char> colours, alphas;
        for (const Colour& c : indexed->palette) {
            colours.insert(colours.end(), {c.r, c.g, c.b});
            alphas.push_back(c.a);
        }
        // Opaque entries at the end of the palette need no alpha.
        while (!alphas.empty() && alphas.back() == 255)
            alphas.pop_back();
        putChunk(file, "IHDR", header(image, kIndexed));
        // PNG fixes this order: the palette comes before its alphas, and both come before the
        // pixel data.
        putChunk(file, "PLTE", colours);
        if (!alphas.empty()) putChunk(file, "tRNS", alphas);
        putChunk(file, "IDAT", packed);
    }
    putChunk(file, "IEND", {});
    return writeFile(path, file);
}

// The image stays untouched until the data has inflated to the expected size. A bad row found
// after that returns false with the image already replaced, so its content counts only when the
// result is true.
bool readPng(const std::filesystem::path& path, Image& image) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), file.begin()))
        return false;
    int width = 0, height = 0;
    unsigned char colourType = 0;
    std::vector<Colour> palette;
    std::vector<unsigned char> packed;
    // A chunk takes 12 bytes besides its data: length, type and CRC. The loop condition also keeps
    // the subtraction in the length check from wrapping below zero.
    for (std::size_t at = kSignature.size(); at + 12 <= file.size();) {
        std::uint32_t length = be32(&file[at]);
        if (length > file.size() - at - 12) return false;
        std::string type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        const unsigned char* data = &file[at + 8];
        if (type == "IHDR") {
            // Bytes 8, 9 and 12 are bit depth, colour type and interlace. The length is tested
            // first, so these reads stay inside the chunk.
            if (length != 13 || data[8] != 8 || (data[9] != kRgba && data[9] != kIndexed) || data[12] != 0)
                return false;
            width = static_cast<int>(be32(data));
            height = static_cast<int>(be32(data + 4));
            colourType = data[9];
        } else if (type == "PLTE") {
            if (length % 3 != 0 || length / 3 > kPaletteSize) return false;
            for (std::uint32_t i = 0; i < length; i += 3)
                palette.push_back({data[i], data[i + 1], data[i + 2], 255});
        } else if (type == "tRNS") {
            // Also refuses alphas that come before their palette, which is still empty then.
            if (length > palette.size()) return false;
            for (std::uint32_t i = 0; i < length; ++i)
                palette[i].a = data[i];
        } else if (type == "IDAT") {
            // Pixel data may be split over several IDAT chunks; together they form one zlib
            // stream, so they are joined before inflating.
            packed.insert(packed.end(), data, data + length);
        }
        // From IHDR at 8 with 13 bytes of data, the next chunk starts at 33.
        at += 12 + length;
    }
    // Catches a file without IHDR, where both sides are still 0, and sides too large for int,
    // which turn negative. The upper limit keeps the row buffer to about 1 GiB.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
    if (colourType == kIndexed && palette.empty()) return false;
    const std::size_t stride = std::size_t(width) * (colourType == kIndexed ? 1 : kBytesPerPixel);
    std::vector<unsigned char> raw((stride + 1) * height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // Too much data makes uncompress fail; too little shows in rawSize. Past this point every row
    // is complete.
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size())
        return false;
    image = Image(width, height, {});
    for (int row = 0; row < height; ++row) {
        const unsigned char* line = &raw[row * (stride + 1)];
        if (line[0] != 0) return false;  // the pack's rows are never filtered
        Colour* out = &image.pixels()[std::size_t(row) * width];
        if (colourType == kRgba) {
            std::memcpy(out, line + 1, stride);
            continue;
        }
        for (int column = 0; column < width; ++column) {
            const unsigned char index = line[1 + column];
            // A palette may have fewer than 256 entries, so an index byte can point past its end.
            if (index >= palette.size()) return false;
            out[column] = palette[index];
        }
    }
    return true;
}
