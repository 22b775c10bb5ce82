// The desktop game in a real window (a virtual display under `ninja bench`),
// with SDL's software renderer and with OpenGL: launch to the stage grid and
// stage 1 played through as a player would, a drawn frame of the real scaled
// window with its present, and the whole process's CPU (every thread) over a
// fixed run of a still screen and of a moving one, against a bare SDL loop
// that redraws the same pictures sixty times a second with a sleep.

#include "desktop/DesktopGame.h"
#include "desktop/PlayerHand.h"
#include "desktop/bench/BenchSupport.h"
#include "platform/Sprite.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/ViewMapping.h"
#include "platform/sqlite/SqliteStore.h"
#include "screens/IntroScene.h"
#include "screens/SelectScene.h"
#include "script/Script.h"
#include "script/ScriptRunner.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <fstream>
#include <sstream>

namespace {

enum Drawing { OpenGl = 0, Software = 1 };
constexpr double kFrameMs = 1000.0 / 60;
constexpr long kCpuRunFrames = 300;

const char* drawingName(int drawing) {
    return drawing == Software ? "software" : "opengl";
}

// SDL reads the render driver from the environment when it opens the window.
void chooseDrawing(int drawing) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", drawingName(drawing), 1);
}

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The passes of a run that had work: frames run late in a catch-up were
// never drawn.
struct PassStats {
    std::vector<double> ms;
    long late = 0;
    long drawn = 0;

    void add(const PassTimes& pass, long framesRan) {
        if (framesRan > 1) late += framesRan - 1;
        drawn += pass.drawn;
        if (framesRan > 0 || pass.drawn) ms.push_back(double(pass.logicUs + pass.drawUs + pass.presentUs) / 1000);
    }
    void report(benchmark::State& state) {
        std::sort(ms.begin(), ms.end());
        auto at = [&](double q) { return ms.empty() ? 0 : ms[std::min(ms.size() - 1, std::size_t(q * ms.size()))]; };
        state.counters["pass_p50_ms"] = at(0.5);
        state.counters["pass_p99_ms"] = at(0.99);
        state.counters["pass_max_ms"] = ms.empty() ? 0 : ms.back();
        state.counters["passes_over_16.7ms"] =
            double(std::count_if(ms.begin(), ms.end(), [](double m) { return m > kFrameMs; }));
        state.counters["frames_late"] = double(late);
        state.counters["drawn"] = double(drawn);
    }
};

// The desktop game opened on a returning player's save, played in real time.
class WindowPlayer {
public:
    // The run's frame log is kept as stash-bench-NAME.frames in the system's
    // temporary folder, for a closer look.
    WindowPlayer(int drawing, const std::filesystem::path& data, const std::vector<ScriptCommand>& setUp) {
        chooseDrawing(drawing);
        {
            std::string error;
            auto store = SqliteStore::open(data / "save.sqlite", error);
            if (!store) {
                m_error = error;
                return;
            }
            preparePlayer(*store);
            for (const ScriptCommand& command : setUp)
                store->write(command.text, int(command.number));
        }
        DesktopOptions options;
        options.assets = STASH_ASSET_DIR;
        options.dataFolder = data;
        options.language = Language::Other;
        options.frameLog = data.string() + "-" + drawingName(drawing) + ".frames";
        m_game = DesktopGame::open(options, m_error);
    }
    const std::string& error() const { return m_error; }
    DesktopGame& game() { return *m_game; }
    Director& director() { return m_game->director(); }
    PassStats& stats() { return m_stats; }

    // One pass of the loop and the wait for the next frame.
    bool pass() {
        const long before = director().framesRun();
        if (!m_game->update()) return false;
        m_stats.add(m_game->lastPass(), director().framesRun() - before);
        m_game->waitForNextFrame();
        return true;
    }
    template <class Condition>
    bool playUntil(Condition done, long limit) {
        const long until = director().framesRun() + limit;
        while (!done())
            if (director().framesRun() > until || !pass()) return false;
        return true;
    }
    bool playFrames(long count) {
        const long until = director().framesRun() + count;
        return playUntil([&] { return director().framesRun() >= until; }, count + 1);
    }
    bool running(const char* name) {
        const Scene* scene = director().runningScene();
        return scene && scene->className() == name;
    }
    // The mouse at a design point, through SDL's queue as a player's would.
    void mouse(Uint32 type, Point design) {
        SDL_Event event = mouseEventAt(*m_game, type, design);
        SDL_PushEvent(&event);
    }
    // The script's inputs at their frames; false when a wait runs out.
    bool play(const std::vector<ScriptCommand>& commands) {
        using Kind = ScriptCommand::Kind;
        for (const ScriptCommand& c : commands) {
            const auto& p = c.points;
            switch (c.kind) {
            case Kind::Frames:
                if (!playFrames(c.number)) return false;
                break;
            case Kind::Wait:
                if (!playUntil([&] { return isOnDisplay(director(), c.text); }, c.number)) return false;
                break;
            case Kind::Tap:
            case Kind::Down:
            case Kind::Drag:
                mouse(SDL_MOUSEBUTTONDOWN, {p[0], p[1]});
                if (c.kind == Kind::Drag) mouse(SDL_MOUSEMOTION, {p[2], p[3]});
                if (c.kind != Kind::Down) mouse(SDL_MOUSEBUTTONUP, {p[p.size() - 2], p[p.size() - 1]});
                break;
            case Kind::Up:
                mouse(SDL_MOUSEBUTTONUP, {p[0], p[1]});
                break;
            default:
                break;
            }
        }
        return true;
    }

private:
    std::string m_error;
    std::unique_ptr<DesktopGame> m_game;
    PassStats m_stats;
};

// Launch, logo, title, the start button, the stage grid and a second on it.
void launchToStageGrid(benchmark::State& state) {
    const auto data = scratchFolder("launch");
    for (auto _ : state) {
        const std::uint64_t openedAt = SDL_GetPerformanceCounter();
        WindowPlayer player(int(state.range(0)), data, {});
        if (!player.error().empty()) return state.SkipWithError(player.error().c_str());
        const double openMs = double(SDL_GetPerformanceCounter() - openedAt) * 1000 / SDL_GetPerformanceFrequency();
        const bool reached =
            player.playUntil([&] { return player.running("IntroScene") && player.director().framesRun() > 320; },
                             2000) &&
            (player.mouse(SDL_MOUSEBUTTONDOWN, {300, 140}), player.mouse(SDL_MOUSEBUTTONUP, {300, 140}),
             player.playUntil([&] { return player.running("SelectScene"); }, 200)) &&
            player.playFrames(60);
        player.stats().report(state);
        state.counters["open_ms"] = openMs;
        state.counters["reached_grid"] = reached ? 1 : 0;
        state.SetLabel(drawingName(int(state.range(0))));
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(launchToStageGrid)->Arg(Software)->Arg(OpenGl)->Iterations(1)->Unit(benchmark::kMillisecond);

// The stage 1 script: title, grid, card, the how-to-play popup, the clear
// and the results overlay. setUp gets the saved values it starts with, play
// the rest; with untilHowToPlay it stops a second into the popup.
bool stage1Script(std::vector<ScriptCommand>& setUp, std::vector<ScriptCommand>& play, bool untilHowToPlay) {
    std::ifstream file(std::string(STASH_SCRIPT_DIR) + "/stage1_clear.play");
    const Script script = parseScript(file);
    if (script.error) return false;
    bool booted = false;
    for (const ScriptCommand& command : script.commands) {
        if (command.kind == ScriptCommand::Kind::Boot) booted = true;
        (booted ? play : setUp).push_back(command);
        if (untilHowToPlay && command.kind == ScriptCommand::Kind::Wait && command.text == "DescriptionPopup") {
            play.push_back({ScriptCommand::Kind::Frames, command.line, "", 60, {}});
            break;
        }
    }
    return true;
}

void stage1PlayedThrough(benchmark::State& state) {
    std::vector<ScriptCommand> setUp, play;
    if (!stage1Script(setUp, play, false)) return state.SkipWithError("the stage 1 script does not read");
    const auto data = scratchFolder("stage1");
    for (auto _ : state) {
        WindowPlayer player(int(state.range(0)), data, setUp);
        if (!player.error().empty()) return state.SkipWithError(player.error().c_str());
        const bool finished = player.play(play);
        player.stats().report(state);
        state.counters["finished"] = finished ? 1 : 0;
        state.counters["frames"] = double(player.director().framesRun());
        state.SetLabel(drawingName(int(state.range(0))));
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(stage1PlayedThrough)->Arg(Software)->Arg(OpenGl)->Iterations(1)->Unit(benchmark::kMillisecond);

// A window of the size the game opens with, drawing in the design area.
struct ScaledWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    explicit ScaledWindow(int drawing) {
        chooseDrawing(drawing);
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Rect usable{0, 0, int(kDesignSize.width), int(kDesignSize.height)};
        SDL_GetDisplayUsableBounds(0, &usable);
        const WindowSize size = firstWindowSize(usable.w, usable.h);
        window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, 0);
        if (drawing == Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer =
            SDL_CreateRenderer(window, -1, drawing == Software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
        if (renderer) SDL_RenderSetLogicalSize(renderer, int(kDesignSize.width), int(kDesignSize.height));
    }
    ~ScaledWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

// The title at the start of its zoom (the title picture ten times its size)
// and the settled grid, drawn and presented in the real scaled window.
template <class Screen>
void drawnFrameInWindow(benchmark::State& state) {
    HeadlessPlatform platform(STASH_ASSET_DIR);
    preparePlayer(platform.rawStore());
    platform.director().runWithScene(Screen::createScene());
    for (long i = 0; i < state.range(1); ++i)
        platform.director().runFrame();
    ScaledWindow target(int(state.range(0)));
    if (!target.renderer) return state.SkipWithError(SDL_GetError());
    drawAndPresent(state, target.renderer, platform);
    state.SetLabel(drawingName(int(state.range(0))));
}
BENCHMARK_TEMPLATE(drawnFrameInWindow, IntroScene)
    ->Args({Software, 12})
    ->Args({OpenGl, 12})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(drawnFrameInWindow, SelectScene)
    ->Args({Software, kSettleFrames})
    ->Args({OpenGl, kSettleFrames})
    ->Unit(benchmark::kMicrosecond);

// Each renderer on a still screen (1) and a moving one (0), run once.
void stillAndMoving(benchmark::internal::Benchmark* run) {
    for (int still : {1, 0})
        for (int drawing : {Software, OpenGl})
            run->Args({drawing, still});
    run->Iterations(1)->Unit(benchmark::kMillisecond);
}

void reportCpu(benchmark::State& state, double cpuSeconds, long frames) {
    state.counters["cpu_percent_of_a_core"] = 100 * cpuSeconds / (double(frames) / 60);
}

// The game's whole process over a fixed run: the title once its start
// button is up (still), and stage 1 under the how-to-play popup, whose hand
// and pages move all the time (moving).
void gameCpu(benchmark::State& state) {
    const bool still = state.range(1) == 1;
    std::vector<ScriptCommand> setUp, play;
    if (!stage1Script(setUp, play, true)) return state.SkipWithError("the stage 1 script does not read");
    const auto data = scratchFolder("cpu");
    for (auto _ : state) {
        WindowPlayer player(int(state.range(0)), data, setUp);
        if (!player.error().empty()) return state.SkipWithError(player.error().c_str());
        // The title's zoom, pause and rising button are over by frame 320.
        const bool ready =
            still ? player.playUntil([&] { return player.director().framesRun() >= 320; }, 400) : player.play(play);
        if (!ready) return state.SkipWithError("the run did not reach its screen");
        const double before = processCpuSeconds();
        player.playFrames(kCpuRunFrames);
        reportCpu(state, processCpuSeconds() - before, kCpuRunFrames);
        state.SetLabel(std::string(drawingName(int(state.range(0)))) + (still ? " still title" : " moving popup"));
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(gameCpu)->Apply(stillAndMoving);

// The bare loop: the same screen's pictures (the settled title, or stage 1
// under the popup, built headless) redrawn every sixtieth of a second in
// the same window, then a sleep to the next one.
void bareLoopCpu(benchmark::State& state) {
    const bool still = state.range(1) == 1;
    std::vector<ScriptCommand> setUp, play;
    if (!stage1Script(setUp, play, true)) return state.SkipWithError("the stage 1 script does not read");
    std::ostringstream ignored;
    ScriptRunner runner(STASH_ASSET_DIR, nullptr, ignored, ignored);
    preparePlayer(runner.headless().rawStore());
    Script script;
    script.commands = setUp;
    if (still)
        script.commands.push_back({ScriptCommand::Kind::Boot}),
            script.commands.push_back({ScriptCommand::Kind::Frames, 0, "", 320, {}});
    else
        script.commands.insert(script.commands.end(), play.begin(), play.end());
    if (runner.run(script) != 0) return state.SkipWithError("the run did not reach its screen");
    for (auto _ : state) {
        ScaledWindow target(int(state.range(0)));
        if (!target.renderer) return state.SkipWithError(SDL_GetError());
        std::map<std::string, SDL_Texture*> textures;
        std::vector<BareCopy> copies;
        collectCopies(*runner.headless().director().runningScene(), target.renderer, textures,
                      runner.headless().assets(), copies);
        const double before = processCpuSeconds();
        const std::uint64_t start = SDL_GetPerformanceCounter(), second = SDL_GetPerformanceFrequency();
        for (long frame = 1; frame <= kCpuRunFrames; ++frame) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
            }
            drawCopies(target.renderer, copies);
            SDL_RenderPresent(target.renderer);
            const std::uint64_t due = start + frame * second / 60, current = SDL_GetPerformanceCounter();
            if (due > current) SDL_Delay(Uint32((due - current) * 1000 / second));
        }
        reportCpu(state, processCpuSeconds() - before, kCpuRunFrames);
        for (auto& [file, texture] : textures)
            SDL_DestroyTexture(texture);
        state.counters["pictures"] = double(copies.size());
        state.SetLabel(std::string(drawingName(int(state.range(0)))) + (still ? " title" : " popup"));
    }
}
BENCHMARK(bareLoopCpu)->Apply(stillAndMoving);

}  // namespace
