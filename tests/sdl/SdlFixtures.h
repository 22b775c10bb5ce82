#pragma once

#include "platform/Geometry.h"

#include <SDL2/SDL.h>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AssetFolder;
class Node;
class SdlRenderer;
struct ScreenArea;

// A folder of its own under the system's temporary folder, gone afterwards.
class TempFolder {
public:
    explicit TempFolder(const std::string& name);
    ~TempFolder();
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colour&) const = default;
};
void PrintTo(const Colour& colour, std::ostream* out);
void PrintTo(const ScreenArea& area, std::ostream* out);

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kGreen{0, 255, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kPlaceholder{255, 0, 255};

void savePng(SDL_Surface* surface, const std::filesystem::path& file);

// Writes a PNG of width x height; colourOf(x, y) paints each pixel (origin
// top left).
template <class Paint>
void writePicture(const std::filesystem::path& file, int width, int height, Paint colourOf) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Colour c = colourOf(x, y);
            auto* pixel = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            pixel[0] = c.r, pixel[1] = c.g, pixel[2] = c.b, pixel[3] = 255;
        }
    savePng(surface, file);
    SDL_FreeSurface(surface);
}
// A drawn frame of the design area, read back by design point.
class DrawnFrame {
public:
    // before has the renderer first, as the game would before a frame.
    DrawnFrame(const Node& root, AssetFolder& assets, const std::function<void(SdlRenderer&)>& before = {});
    explicit DrawnFrame(const std::filesystem::path& png);
    ~DrawnFrame();
    DrawnFrame(const DrawnFrame&) = delete;
    DrawnFrame& operator=(const DrawnFrame&) = delete;

    int width() const { return m_surface->w; }
    int height() const { return m_surface->h; }
    // The pixel just above and to the right of design point (x, y).
    Colour at(float x, float y) const;
    // Red channel only, for opacity checks.
    int redAt(float x, float y) const { return at(x, y).r; }

private:
    SDL_Surface* m_surface;
};
