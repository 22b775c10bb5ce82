/*
 * Chooses between SDL's software renderer and an accelerated one, and words the reason.
 * chooseRenderer() decides from its arguments alone; acceleratedDescription() asks an existing
 * renderer for its name and, with OpenGL, for what draws it, the text in which
 * isSoftwareRasterizer() can find a rasterizer.
 */
#include "backends/sdl/RendererChoice.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Kept in lower case, as the name searched is lowered first.
constexpr std::array<const char*, 3> kSoftwareRasterizers{"llvmpipe", "softpipe", "swiftshader"};

// The unsigned char matters: tolower is undefined for negative values.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

bool isSoftwareRasterizer(const std::string& glRenderer) {
    const std::string name = lowerCase(glRenderer);
    return std::any_of(kSoftwareRasterizers.begin(), kSoftwareRasterizers.end(),
                       [&](const char* rasterizer) { return name.find(rasterizer) != std::string::npos; });
}

bool isSoftwareAsked(const std::string& asked) {
    return lowerCase(asked) == "software";
}

// The order is the rule: a driver asked for by name outweighs a missing GPU and a software
// rasterizer. Given "opengl on llvmpipe", asking for "opengl" keeps it, while asking for nothing
// gives the software renderer.
RendererChoice chooseRenderer(const std::string& asked, const std::optional<std::string>& accelerated, bool gpu) {
    if (isSoftwareAsked(asked)) return {true, "SDL's software renderer, as SDL_RENDER_DRIVER asks"};
    if (!gpu && asked.empty())
        return {true,
                "SDL's software renderer, since there is no GPU here (no render node under /dev/dri); "
                "SDL_RENDER_DRIVER=opengl draws with OpenGL anyway"};
    if (!accelerated)
        return {true, "SDL's software renderer: no accelerated renderer could be made" +
                          (asked.empty() ? std::string() : " with SDL_RENDER_DRIVER=" + asked)};
    if (!asked.empty()) return {false, *accelerated + ", as SDL_RENDER_DRIVER=" + asked + " asks"};
    if (isSoftwareRasterizer(*accelerated))
        return {true, "SDL's software renderer, since OpenGL here (" + *accelerated +
                          ") is drawn by the processor; SDL_RENDER_DRIVER=opengl draws with it anyway"};
    return {false, *accelerated};
}

namespace {

using GetString = const unsigned char* (*)(unsigned);
constexpr unsigned kGlRenderer = 0x1F01;

// The current context's GL_RENDERER, empty when it cannot be read.
std::string currentGlRenderer() {
    if (auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
        if (const unsigned char* glRenderer = getString(kGlRenderer)) return reinterpret_cast<const char*>(glRenderer);
    return "";
}

}  // namespace

std::string acceleratedDescription(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return "an accelerated renderer";
    // The test for the prefix below takes in "opengles2" as well as "opengl"; other renderers have
    // no GL string to read.
    const std::string name = info.name ? info.name : "accelerated";
    // The renderer's context is the current one right after it is made.
    const std::string glRenderer = name.rfind("opengl", 0) == 0 ? currentGlRenderer() : "";
    return glRenderer.empty() ? name : name + " on " + glRenderer;
}
