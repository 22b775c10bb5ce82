#pragma once

#include "backends/sdl/ViewMapping.h"
#include "desktop/DesktopGame.h"
#include "script/Script.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// What the benches in a real window share: the renderer asked for, the
// game played in real time with its passes counted, a bare window.

// Default: the renderer the game picks itself (no SDL_RENDER_DRIVER).
enum Drawing { OpenGl = 0, Software = 1, Default = 2 };
inline constexpr double kFrameMs = 1000.0 / 60;

const char* drawingName(int drawing);
// SDL reads the render driver from the environment when it opens the window.
void chooseDrawing(int drawing);
double processCpuSeconds();

// The passes of a run that had work: frames run late in a catch-up were
// never drawn.
struct PassStats {
    std::vector<double> ms;
    long late = 0;
    long drawn = 0;

    void add(const PassTimes& pass, long framesRan);
    void report(benchmark::State& state);
};

// The desktop game opened on a returning player's save, played in real time.
class WindowPlayer {
public:
    // The run's frame log is kept as stash-bench-NAME.frames in the system's
    // temporary folder, for a closer look. With a replay the game starts
    // from a fresh install in data and plays the script.
    WindowPlayer(int drawing, const std::filesystem::path& data, const std::vector<ScriptCommand>& setUp,
                 const std::filesystem::path& replay = {});
    const std::string& error() const { return m_error; }
    DesktopGame& game() { return *m_game; }
    Director& director() { return m_game->director(); }
    PassStats& stats() { return m_stats; }

    // One pass of the loop and the wait for the next frame.
    bool pass();
    template <class Condition>
    bool playUntil(Condition done, long limit) {
        const long until = director().framesRun() + limit;
        while (!done())
            if (director().framesRun() > until || !pass()) return false;
        return true;
    }
    bool playFrames(long count);
    bool running(const char* name);
    // The mouse at a design point, through SDL's queue as a player's would.
    void mouse(Uint32 type, Point design);
    // The script's inputs at their frames; false when a wait runs out.
    bool play(const std::vector<ScriptCommand>& commands);

private:
    std::string m_error;
    std::unique_ptr<DesktopGame> m_game;
    PassStats m_stats;
};

// A window drawing in the design area: of the size the game opens with, or
// of the size given.
struct ScaledWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    explicit ScaledWindow(int drawing, WindowSize size = {});
    ~ScaledWindow();
    ScaledWindow(const ScaledWindow&) = delete;
    ScaledWindow& operator=(const ScaledWindow&) = delete;
};
