// Paints the browser game's app icons, the ones a phone puts on its home
// screen: a gold coin on the night blue of the game's rooms.
//   stash-appicons OUTPUT_DIR
// Writes icon-192.png and icon-512.png (rounded tiles), icon-maskable-512.png
// (for phones that cut the icon to a shape of their own) and
// apple-touch-icon.png (180 x 180, square: that browser rounds it itself).

#include "tools/assetgen/Font.h"
#include "tools/assetgen/Png.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr Colour kNight{36, 30, 62, 255};
constexpr Colour kGold{236, 184, 46, 255};
constexpr Colour kGoldEdge{170, 118, 20, 255};
constexpr Colour kShine{255, 236, 160, 255};
constexpr Colour kInk{255, 246, 220, 255};
// Each pixel is sampled this many times a side, so the edges come out smooth.
constexpr int kSamples = 4;

// A tile has its corners rounded and left clear; a square is blue to every
// edge; a maskable one too, and carries nothing outside the middle circle.
enum class Shape { Tile, Square, Maskable };

struct Icon {
    const char* file;
    int side;
    Shape shape;
};

constexpr Icon kIcons[] = {
    {"icon-192.png", 192, Shape::Tile},
    {"icon-512.png", 512, Shape::Tile},
    {"icon-maskable-512.png", 512, Shape::Maskable},
    {"apple-touch-icon.png", 180, Shape::Square},
};

// What colour a point of the icon has, in units of its side (0 to 1 across,
// 0 at the bottom); a clear point has alpha 0. The coin sits higher on an
// icon with the name under it.
Colour colourAt(double x, double y, Shape shape) {
    const double dx = x - 0.5, dy = y - (shape == Shape::Maskable ? 0.5 : 0.56);
    if (shape == Shape::Tile) {
        // A square with corners rounded by a fifth of the side.
        const double corner = 0.2;
        const double qx = std::max(std::abs(dx) - (0.5 - corner), 0.0);
        const double qy = std::max(std::abs(dy) - (0.5 - corner), 0.0);
        if (std::hypot(qx, qy) > corner) return {};
    }
    // The coin, inside the middle circle of four fifths of the side that a
    // maskable icon keeps whatever shape the phone cuts.
    const double coin = 0.28, rim = 0.035;
    const double fromCoin = std::hypot(dx, dy);
    if (fromCoin <= coin) {
        if (fromCoin > coin - rim) return kGoldEdge;
        // A sliver of light on its upper left.
        const double fromShine = std::hypot(dx + 0.1, dy - 0.1);
        return fromShine < 0.07 ? kShine : kGold;
    }
    return kNight;
}

// The average of the samples, colours weighted by how opaque they are.
Colour pixelAt(int px, int py, int side, Shape shape) {
    double r = 0, g = 0, b = 0, a = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            const Colour c = colourAt((px + (sx + 0.5) / kSamples) / side, (py + (sy + 0.5) / kSamples) / side, shape);
            r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
        }
    }
    if (a == 0) return {};
    const auto channel = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return {channel(r / a), channel(g / a), channel(b / a), channel(a / (kSamples * kSamples))};
}

Image paintIcon(const Icon& icon) {
    Image image(icon.side, icon.side, Colour{});
    for (int y = 0; y < icon.side; ++y)
        for (int x = 0; x < icon.side; ++x)
            image.set(x, y, pixelAt(x, y, icon.side, icon.shape));
    if (icon.shape == Shape::Maskable) return image;
    // The game's name under the coin.
    const std::vector<std::string> name{"STASH"};
    const int scale = std::max(1, icon.side / 5 / kCellWidth / 2);
    const int width = textWidth(name, scale);
    drawText(image, name, (icon.side - width) / 2, icon.side * 3 / 25, scale, false, kInk);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: stash-appicons OUTPUT_DIR\n");
        return 1;
    }
    const std::filesystem::path output(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(output, error);
    for (const Icon& icon : kIcons) {
        if (error || !writePng(output / icon.file, paintIcon(icon))) {
            std::fprintf(stderr, "stash-appicons: cannot write %s\n", (output / icon.file).string().c_str());
            return 1;
        }
    }
    return 0;
}
