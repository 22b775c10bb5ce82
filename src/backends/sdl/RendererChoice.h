#pragma once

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

// asked: SDL_RENDER_DRIVER as the player set it, empty when not set.
// accelerated: what the accelerated renderer draws with (its GL_RENDERER,
// or SDL's name for it), nothing when it could not be made or was not
// tried because software was asked for.
RendererChoice chooseRenderer(const std::string& asked, const std::optional<std::string>& accelerated);

// The GL_RENDERER of an OpenGL renderer's context, else SDL's name for the
// renderer.
std::string acceleratedDescription(SDL_Renderer* renderer);

// The GL_RENDERER of an OpenGL context made on a hidden window of its own,
// gone again; nothing when there is no OpenGL.
std::optional<std::string> openGlOnItsOwn();
