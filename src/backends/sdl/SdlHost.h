#pragma once

#include "backends/sdl/FrameClock.h"

#include <functional>
#include <memory>
#include <string>

class Application;
class AssetFolder;
class Director;
class SdlRenderer;
struct SDL_Renderer;
struct SDL_Window;

// What a program asks of its window, and how it tells the player that the
// window, or drawing in it, cannot be had ("{}" stands for SDL's reason).
struct HostWindow {
    const char* title = "";
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    const char* cannotOpen = "{}";
    const char* cannotDraw = "{}";
    // Where OpenGL is drawn by the processor, SDL's software renderer draws
    // instead unless SDL_RENDER_DRIVER asks otherwise, and one line says
    // which renderer draws and why (the desktop; a browser's WebGL is its
    // own affair).
    bool softwareWithoutGpu = false;
};

// The game on SDL, the same for the desktop and the browser: one window
// with its renderer, the running screen drawn show-all in it, the game sent
// to the background and back, and sixty logic frames a second on the frame
// clock. A program adds what is its own around it.
class SdlHost {
public:
    SdlHost(Director& director, Application& application, AssetFolder& assets);
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Opens the window and its renderer: the accelerated one unless the
    // software one is asked for (SDL_RENDER_DRIVER=software), there is none,
    // or (softwareWithoutGpu) it is drawn by the processor. False with the
    // player's message when either cannot be had.
    bool open(const HostWindow& window, std::string& error);
    SDL_Window* window() const { return m_window; }
    SDL_Renderer* renderer() const { return m_renderer; }
    SdlRenderer& drawing() { return *m_drawing; }
    const FrameClock& clock() const { return m_clock; }

    // The first screen's pictures decode before its first frame is due.
    void warmFirstScreen();
    // The first frame is due now.
    void startClock();
    // Runs the logic frames that are due with runFrame, none in the
    // background, none once the game has ended and none after runFrame
    // answered false; answers how many were due.
    int runDueFrames(const std::function<bool()>& runFrame);
    // Draws the running screen; present() shows it.
    void paint();
    void present();
    // The window needs drawing whether or not a frame changed anything.
    bool needsRedraw() const { return m_redraw; }
    void redraw() { m_redraw = true; }

    bool inBackground() const { return m_background; }
    // False when the game already was there. The time away is not made up
    // for: back in the foreground the game goes on from the next frame.
    bool enterBackground();
    bool enterForeground();

private:
    Director& m_director;
    Application& m_application;
    AssetFolder& m_assets;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlRenderer> m_drawing;
    FrameClock m_clock;
    bool m_background = false;
    bool m_redraw = true;
};
