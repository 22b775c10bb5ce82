/*
 * Gives the renderer tests temporary folders, PNG writing and frames whose pixels can be read
 * back. A DrawnFrame gets its surface either by drawing a scene into memory or by loading a PNG.
 * Both ways end in RGBA32, the layout at() relies on when it reads bytes.
 */
#include "tests/sdl/SdlFixtures.h"

#include "backends/sdl/SdlRenderer.h"
#include "desktop/WindowPlacement.h"

#include <SDL2/SDL_image.h>
#include <cmath>
#include <ostream>
#include <random>
#include <stdexcept>

TempFolder::TempFolder(const std::string& name) {
    std::random_device random;
    // The random suffix keeps runs that use the same name apart.
    m_path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(random()));
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder() {
    // With an error code, remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void PrintTo(const Colour& colour, std::ostream* out) {
    *out << "rgb(" << int(colour.r) << ", " << int(colour.g) << ", " << int(colour.b) << ")";
}

void PrintTo(const ScreenArea& area, std::ostream* out) {
    *out << area.width << " x " << area.height << " at (" << area.x << ", " << area.y << ")";
}

void savePng(SDL_Surface* surface, const std::filesystem::path& file) {
    if (IMG_SavePNG(surface, file.string().c_str()) != 0) throw std::runtime_error(IMG_GetError());
}

DrawnFrame::DrawnFrame(const Node& root, AssetFolder& assets, const std::function<void(SdlRenderer&)>& before)
    : m_surface(SDL_CreateRGBSurfaceWithFormat(0, int(kDesignSize.width), int(kDesignSize.height), 32,
                                               SDL_PIXELFORMAT_RGBA32)) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(m_surface);
    {
        SdlRenderer drawing(renderer, assets);
        if (before) before(drawing);
        drawing.drawFrame(root);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
}

DrawnFrame::DrawnFrame(const std::filesystem::path& png) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) throw std::runtime_error(IMG_GetError());
    m_surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
}

DrawnFrame::~DrawnFrame() {
    SDL_FreeSurface(m_surface);
}

Colour DrawnFrame::at(float x, float y) const {
    // floor sends -0.5 to -1, which is refused below, where a plain cast would give column 0.
    const int column = int(std::floor(x));
    // Design y counts upwards but rows count down: in a frame 1136 high, y 100 is row 1035.
    const int row = m_surface->h - 1 - int(std::floor(y));
    if (column < 0 || row < 0 || column >= m_surface->w || row >= m_surface->h)
        throw std::out_of_range("off the frame");
    const auto* pixel = static_cast<const std::uint8_t*>(m_surface->pixels) + row * m_surface->pitch + column * 4;
    return {pixel[0], pixel[1], pixel[2]};
}

// The system's SDL, D-Bus and graphics drivers keep a few allocations until
// the process ends, which the leak check would blame on these tests. Leaks in
// the game itself are checked by the headless tests, where it stays on.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
