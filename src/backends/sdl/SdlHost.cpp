/*
 * Owns the window and its renderer and ties the director's running scene to the frame clock.
 * open() must succeed before warmFirstScreen, paint or present, which use what it makes. After
 * startClock, a program's loop calls runDueFrames, then paint and present; in the background no
 * frames run.
 */
#include "backends/sdl/SdlHost.h"

#include "app/Application.h"
#include "backends/sdl/RendererChoice.h"
#include "backends/sdl/SdlRenderer.h"
#include "platform/Director.h"
#include "platform/Geometry.h"

#include <SDL2/SDL.h>
#include <iostream>
#include <optional>

namespace {

std::uint64_t now() {
    return SDL_GetPerformanceCounter();
}

// Puts SDL's reason in place of the first "{}"; a message without one stays as it is.
std::string told(const char* message) {
    std::string text = message;
    if (auto at = text.find("{}"); at != std::string::npos) text.replace(at, 2, SDL_GetError());
    return text;
}

}  // namespace

SdlHost::SdlHost(Director& director, Application& application, AssetFolder& assets)
    : m_director(director), m_application(application), m_assets(assets), m_clock(SDL_GetPerformanceFrequency()) {}

SdlHost::~SdlHost() {
    // Taken down in reverse order of making: the drawing uses the renderer, and the renderer
    // belongs to the window.
    m_drawing.reset();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
}

bool SdlHost::open(const HostWindow& window, std::string& error) {
    m_window = SDL_CreateWindow(window.title, window.x, window.y, window.width, window.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        error = told(window.cannotOpen);
        return false;
    }
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const std::string asked = hint ? hint : "";
    // OpenGL is looked at first, away from the game's window (which, once
    // drawn by OpenGL, is not handed over to SDL's software renderer
    // reliably) and out of the game's process.
    const bool looked = window.softwareWithoutGpu && asked.empty();
    // When not looked at, the default says there is a GPU and names no driver, so onProcessor() is
    // false and the accelerated renderer is tried.
    const OpenGlHere here = looked ? lookAtOpenGl() : OpenGlHere{};
    std::optional<std::string> drawnBy = here.drawnBy;
    if (!isSoftwareAsked(asked) && !here.onProcessor()) {
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
        drawnBy = m_renderer ? std::optional(acceleratedDescription(m_renderer)) : std::nullopt;
    }
    if (window.softwareWithoutGpu) {
        const RendererChoice choice = chooseRenderer(asked, drawnBy, here.gpu);
        std::cout << "drawing: " << choice.reason << std::endl;
        // An accelerated renderer may be turned down after it was made, for instance when the
        // child gave no answer and only the real context named its driver. It must go first, as
        // SDL allows one renderer per window.
        if (choice.software && m_renderer) {
            SDL_DestroyRenderer(m_renderer);
            m_renderer = nullptr;
        }
    }
    // Noted before the fallback below fills m_renderer as well.
    const bool accelerated = m_renderer != nullptr;
    if (!m_renderer) {
        // Straight into the window's pixels: copying them through a texture
        // first costs as much again as the drawing.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_renderer) {
        error = told(window.cannotDraw);
        return false;
    }
    // Show-all: the whole design area, scaled evenly, strips left black.
    SDL_RenderSetLogicalSize(m_renderer, int(kDesignSize.width), int(kDesignSize.height));
    m_drawing = std::make_unique<SdlRenderer>(m_renderer, m_assets);
    m_drawing->setSmoothScaling(accelerated);
    return true;
}

void SdlHost::warmFirstScreen() {
    if (const Scene* first = m_director.runningScene()) m_drawing->warm(*first);
}

void SdlHost::startClock() {
    m_clock.restart(now());
}

// The answer counts frames due, not frames run: with 3 due and runFrame false on the second, two
// calls are made and 3 is returned.
int SdlHost::runDueFrames(const std::function<bool()>& runFrame) {
    if (m_background) return 0;
    const int due = m_clock.framesDue(now());
    for (int i = 0; i < due && !m_director.hasEnded(); ++i)
        if (!runFrame()) break;
    return due;
}

void SdlHost::paint() {
    // Cleared before drawing, so a redraw asked for meanwhile survives to the next pass.
    m_redraw = false;
    if (const Scene* running = m_director.runningScene()) m_drawing->drawFrame(*running);
}

void SdlHost::present() {
    SDL_RenderPresent(m_renderer);
}

bool SdlHost::enterBackground() {
    if (m_background) return false;
    m_background = true;
    m_application.applicationDidEnterBackground();
    return true;
}

bool SdlHost::enterForeground() {
    if (!m_background) return false;
    m_background = false;
    m_application.applicationWillEnterForeground();
    // Restarted after the application has been told, so neither its work nor the time away counts:
    // ten seconds away would be 600 frames' worth.
    m_clock.restart(now());
    m_redraw = true;
    return true;
}
