/*
 * Draws a node tree off screen at design size, 640 x 1136, and saves it as a PNG. A software
 * renderer paints into a memory surface, which is then written out; a failed step returns false
 * with the reason in error.
 */
#include "platform/sdl/Screenshot.h"

#include "platform/Geometry.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <memory>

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
        // This block ends before the surface is saved. Inside it, drawing is destroyed before the
        // SDL renderer it draws with, and the renderer before its surface.
        std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) {
            error = std::string("no renderer: ") + SDL_GetError();
            return false;
        }
        SdlRenderer drawing(renderer.get(), assets);
        drawing.drawFrame(root);
        // SDL may batch drawing commands; presenting carries them out on the surface.
        SDL_RenderPresent(renderer.get());
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        error = "cannot write " + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}
