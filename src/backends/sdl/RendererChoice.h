#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct SDL_Renderer;

// Which of SDL's renderers draws the window, and why, in words for the one
// line the game prints about it. OpenGL drawn by the processor (Mesa's
// llvmpipe or softpipe, SwiftShader) costs many times the CPU of SDL's own
// software renderer for the same frames, and stalls on large pictures, so
// the game draws with the latter there unless the player asks otherwise.
struct RendererChoice {
    bool software = false;
    std::string reason;
};

// True for the GL_RENDERER of an OpenGL that rasterizes on the processor.
bool isSoftwareRasterizer(const std::string& glRenderer);

// True when SDL_RENDER_DRIVER names SDL's software renderer: the accelerated
// one is then not even tried.
bool isSoftwareAsked(const std::string& asked);

// What OpenGL draws with here, found out without mapping a GL driver into
// the game (it would stay mapped, tens of megabytes, for the whole run):
// with no render node under /dev/dri there is no GPU, and only the
// processor could draw OpenGL; with one, a short child process asks OpenGL.
struct OpenGlHere {
    bool gpu = true;
    // "opengl on GL_RENDERER" as the child read it; nothing when it could
    // not, or when there is no GPU.
    std::optional<std::string> drawnBy;
    // Whether OpenGL here is surely drawn by the processor.
    bool onProcessor() const { return !gpu || (drawnBy && isSoftwareRasterizer(*drawnBy)); }
};
OpenGlHere lookAtOpenGl(const std::filesystem::path& renderNodes = "/dev/dri");

// asked: SDL_RENDER_DRIVER as the player set it, empty when not set.
// accelerated: what the accelerated renderer draws with (its GL_RENDERER,
// or SDL's name for it), nothing when it could not be made or was not
// tried because software was asked for or there is no GPU (gpu false).
RendererChoice chooseRenderer(const std::string& asked, const std::optional<std::string>& accelerated, bool gpu = true);

// The GL_RENDERER of an OpenGL renderer's context, else SDL's name for the
// renderer.
std::string acceleratedDescription(SDL_Renderer* renderer);
