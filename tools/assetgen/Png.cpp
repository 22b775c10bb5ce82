/*
 * Turns pictures into PNG files and back, and holds the pixel access of Image. For writing, the
 * colours are first counted: a picture of at most 256 gets an exact palette, a richer one is
 * offered to libimagequant, and if that declines the RGBA pixels are stored as they are. Either
 * way the rows go through one encoder, which builds the file in memory before the disk is touched.
 * Painting counts y from the bottom while storage runs from the top, so only the Image accessors
 * turn rows over; the palette and libpng code walk the pixels in stored order.
 */
#include "tools/assetgen/Png.h"

#include <algorithm>
#include <fstream>
#include <libimagequant.h>
#include <memory>
#include <optional>
#include <png.h>
#include <zlib.h>

namespace {

constexpr int kBytesPerPixel = 4;
// A file claiming more is damaged, not a picture of the pack.
constexpr png_uint_32 kLargestSide = 16384;
constexpr std::size_t kPaletteSize = 256;
// libimagequant's quality (0 to 100) under which a picture keeps all its colours.
constexpr int kLeastQuality = 90;
// 1 (slowest, best) to 10: the pack is drawn in every build.
constexpr int kQuantiseSpeed = 8;

// Red lands in the highest byte and alpha in the lowest, so {52, 44, 64, 255} becomes 0x342C40FF.
// Sorting these keys therefore orders colours by red, then green, blue and alpha, and unpacked()
// gets the same colour back.
std::uint32_t packed(const Colour& c) {
    return (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | c.a;
}

Colour unpacked(std::uint32_t key) {
    return {static_cast<std::uint8_t>(key >> 24), static_cast<std::uint8_t>(key >> 16),
            static_cast<std::uint8_t>(key >> 8), static_cast<std::uint8_t>(key)};
}

}  // namespace

Image::Image(int width, int height, Colour fill)
    : m_width(width), m_height(height), m_pixels(std::size_t(width) * height, fill) {}

Colour Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    // Row y = 0 is the last one stored: in a picture 10 wide and 4 high, (3, 0) is at (4 - 1 - 0)
    // * 10 + 3 = 33.
    return m_pixels[std::size_t(m_height - 1 - y) * m_width + x];
}

void Image::set(int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[std::size_t(m_height - 1 - y) * m_width + x] = colour;
}

void Image::fill(int x, int y, int width, int height, Colour colour) {
    // Cut on both sides: x = -2 with width 5 gives left 0 and right 3, so three columns are
    // painted.
    int left = std::max(x, 0), right = std::min(x + width, m_width);
    for (int row = std::max(y, 0); row < std::min(y + height, m_height); ++row) {
        auto start = m_pixels.begin() + std::ptrdiff_t(m_height - 1 - row) * m_width;
        // A rectangle wholly beside the picture ends up with left at or past right, for example 12
        // and 10 for x = 12 in a picture 10 wide. std::fill must not be given such a reversed
        // range.
        if (left < right) std::fill(start + left, start + right, colour);
    }
}

namespace {

// The palette of a picture of at most 256 colours, sorted so the same picture
// always gives the same file; empty when it has more.
std::vector<Colour> exactPalette(const Image& image) {
    std::vector<std::uint32_t> seen;
    seen.reserve(kPaletteSize + 1);
    // The starting 0 is also the key of transparent black, so "any" has to tell a first pixel of
    // that colour from a repeated one.
    std::uint32_t last = 0;
    bool any = false;
    for (const Colour& c : image.pixels()) {
        const std::uint32_t key = packed(c);
        // Runs of one colour are skipped here, which spares most flat drawings the linear search
        // below; that search never looks through more than 256 keys.
        if (any && key == last) continue;
        any = true;
        last = key;
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        // Tested only when a new colour turns up, so exactly 256 colours still pass and the 257th
        // gives up.
        if (seen.size() == kPaletteSize) return {};
        seen.push_back(key);
    }
    // Besides making the order independent of where colours first appear, this is what the binary
    // search in indexExactly relies on.
    std::sort(seen.begin(), seen.end());
    std::vector<Colour> palette;
    for (std::uint32_t key : seen)
        palette.push_back(unpacked(key));
    return palette;
}

// One byte a pixel, in the order of Image::pixels(), so a row is exactly the picture's width in
// bytes.
struct Indexed {
    std::vector<Colour> palette;
    std::vector<unsigned char> indices;  // top row first
};

// The palette must be sorted by packed() and hold every colour of the picture, as exactPalette
// leaves it. The search finds the nearest key not below the wanted one, so a missing colour would
// silently get a neighbour's index.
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
            // With at most 256 entries the position is 0 to 255 and fits the byte.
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
    void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
    void operator()(liq_image* image) const { liq_image_destroy(image); }
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};

// Gives nothing when libimagequant fails or cannot reach kLeastQuality, and writePng then keeps
// the full colours. The input refers to the caller's pixels, which must stay unchanged until it is
// destroyed.
std::optional<Indexed> indexQuantised(const Image& image) {
    std::unique_ptr<liq_attr, LiqDeleter> attr(liq_attr_create());
    liq_set_quality(attr.get(), kLeastQuality, 100);
    liq_set_speed(attr.get(), kQuantiseSpeed);
    std::unique_ptr<liq_image, LiqDeleter> input(
        liq_image_create_rgba(attr.get(), image.pixels().data(), image.width(), image.height(), 0));
    liq_result* raw = nullptr;
    if (!input || liq_image_quantize(input.get(), attr.get(), &raw) != LIQ_OK) return std::nullopt;
    std::unique_ptr<liq_result, LiqDeleter> result(raw);
    // Dithering has to be set before the remapping, which is the step that applies it.
    liq_set_dithering_level(result.get(), 0.5f);
    Indexed out;
    out.indices.resize(image.pixels().size());
    if (liq_write_remapped_image(result.get(), input.get(), out.indices.data(), out.indices.size()) != LIQ_OK)
        return std::nullopt;
    // Fetched after the remapping, since libimagequant may still adjust the palette while it
    // remaps.
    const liq_palette* palette = liq_get_palette(result.get());
    for (unsigned i = 0; i < palette->count; ++i)
        out.palette.push_back(
            {palette->entries[i].r, palette->entries[i].g, palette->entries[i].b, palette->entries[i].a});
    return out;
}

// How libpng stores the rows: each row behind the filter that packs it
// best (chosen by libpng, row by row), the whole deflated as tightly as
// zlib can. Palette rows gain nothing from the filters, which predict
// neighbouring values and not neighbouring indices.
struct Rows {
    const unsigned char* pixels;
    std::size_t stride;
    int colourType;
    int filters;
};

// libpng calls this many times, piece by piece; the io pointer is the vector that encoded()
// registered.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Needed though it does nothing: given a null flush function, libpng falls back on its own, which
// takes the io pointer for a C FILE.
void noFlush(png_structp) {}

// The whole file in memory; empty when libpng refused. Nothing here but
// plain values lives across libpng's jump back on an error.
std::vector<unsigned char> encoded(const Image& image, const Rows& rows, const std::vector<Colour>& palette) {
    std::vector<unsigned char> file;
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    // PNG keeps a palette's colours and alphas in separate chunks matched by position. Only the
    // opaque tail can be dropped: alphas 0, 255, 128, 255, 255 shrink to the first three, and a
    // fully opaque palette writes no alpha chunk.
    for (const Colour& c : palette) {
        colours.push_back({c.r, c.g, c.b});
        alphas.push_back(c.a);
    }
    // Opaque entries at the end of the palette need no alpha.
    while (!alphas.empty() && alphas.back() == 255)
        alphas.pop_back();
    std::vector<png_bytep> rowPointers(static_cast<std::size_t>(image.height()));
    for (std::size_t row = 0; row < rowPointers.size(); ++row)
        rowPointers[row] = const_cast<png_bytep>(rows.pixels + row * rows.stride);

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // An error in the libpng calls below lands here a second time, with setjmp returning nonzero.
    // The test of info comes first, so setjmp is not reached without a png struct.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &file, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 rows.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!colours.empty()) png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    if (!alphas.empty()) png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, rows.filters);
    png_set_compression_level(png, Z_BEST_COMPRESSION);
    png_set_compression_mem_level(png, MAX_MEM_LEVEL);
    // libpng keeps this pointer array without copying it, so it must be set before png_write_png
    // and live until that returns.
    png_set_rows(png, info, rowPointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

bool writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& file) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

}  // namespace

// The lossless palette is tried before the quantised one, so a picture of few colours is never
// altered. An empty palette is the sign that there were too many.
bool writePng(const std::filesystem::path& path, const Image& image) {
    static_assert(sizeof(Colour) == kBytesPerPixel, "a pixel is stored as it is written");
    std::optional<Indexed> indexed;
    if (std::vector<Colour> palette = exactPalette(image); !palette.empty())
        indexed = indexExactly(image, std::move(palette));
    else
        indexed = indexQuantised(image);

    std::vector<unsigned char> file;
    if (indexed)
        file = encoded(image,
                       {indexed->indices.data(), std::size_t(image.width()), PNG_COLOR_TYPE_PALETTE, PNG_FILTER_NONE},
                       indexed->palette);
    else
        file = encoded(image,
                       {reinterpret_cast<const unsigned char*>(image.pixels().data()),
                        std::size_t(image.width()) * kBytesPerPixel, PNG_COLOR_TYPE_RGBA, PNG_ALL_FILTERS},
                       {});
    // An encoding failure stops before the path is opened, so a file already there is not
    // truncated.
    return !file.empty() && writeFile(path, file);
}

// The picture is decoded into a local Image and moved out at the end, so the caller's image is
// untouched on failure.
bool readPng(const std::filesystem::path& path, Image& image) {
    png_image file{};
    file.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&file, path.c_str())) return false;
    // Checked before the pixels are allocated: even at the limit, 16384 * 16384 * 4 bytes is 1
    // GiB.
    if (file.width > kLargestSide || file.height > kLargestSide) {
        png_image_free(&file);
        return false;
    }
    // Set after the header is read, because that step fills in the file's own format; libpng then
    // converts whatever it holds to RGBA.
    file.format = PNG_FORMAT_RGBA;
    Image read(static_cast<int>(file.width), static_cast<int>(file.height), {});
    static_assert(sizeof(Colour) == kBytesPerPixel, "a pixel is read as it is stored");
    if (!png_image_finish_read(&file, nullptr, read.pixels().data(), 0, nullptr)) {
        png_image_free(&file);
        return false;
    }
    image = std::move(read);
    return true;
}
