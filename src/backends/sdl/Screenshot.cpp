#include "backends/sdl/Screenshot.h"

#include "backends/sdl/SdlRenderer.h"
#include "platform/Geometry.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

}  // namespace

bool saveScreenshot(const Node& root, AssetFolder& assets, const std::string& file, std::string& error) {
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, int(kDesignSize.width), int(kDesignSize.height), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = std::string("no picture to draw on: ") + SDL_GetError();
        return false;
    }
    {
        std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) {
            error = std::string("no renderer: ") + SDL_GetError();
            return false;
        }
        SdlRenderer drawing(renderer.get(), assets);
        drawing.drawFrame(root);
        SDL_RenderPresent(renderer.get());
    }
    // Written through a file of our own: the picture library does not look at
    // what the writes gave, so a full disk would pass for a saved picture.
    // A plain file is written beside and put in place whole, so a full disk
    // leaves no cut picture (and an earlier shot of that name as it was); a
    // device or a pipe is written to itself.
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path real(file);
    if (fs::is_symlink(real, ec)) {
        const fs::path linked = fs::canonical(real, ec);
        if (!ec) real = linked;
    }
    const bool beside = !fs::exists(real, ec) || fs::is_regular_file(real, ec);
    const fs::path written = beside ? fs::path(real.string() + ".new") : real;
    std::FILE* out = std::fopen(written.c_str(), "wb");
    if (!out) {
        error = "cannot write " + file + ": " + std::strerror(errno);
        return false;
    }
    SDL_RWops* stream = SDL_RWFromFP(out, SDL_FALSE);
    const bool encoded = stream && IMG_SavePNG_RW(surface.get(), stream, 1) == 0;
    const std::string encodeError = encoded ? "" : IMG_GetError();
    const bool flushed = std::fflush(out) == 0 && !std::ferror(out);
    const int flushErrno = errno;
    const bool closed = std::fclose(out) == 0;
    if (!encoded || !flushed || !closed) {
        error = "cannot write " + file + ": " + (!encoded ? encodeError : std::strerror(flushed ? errno : flushErrno));
        if (beside) fs::remove(written, ec);
        return false;
    }
    if (beside) {
        fs::rename(written, real, ec);
        if (ec) {
            error = "cannot write " + file + ": " + ec.message();
            fs::remove(written, ec);
            return false;
        }
    }
    return true;
}
