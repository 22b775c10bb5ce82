// The desktop game in a real window (a virtual display under `ninja bench`),
// with SDL's software renderer and with OpenGL: launch to the stage grid and
// stage 1 played through as a player would, a drawn frame of the real scaled
// window with its present, and the whole process's CPU (every thread) over a
// fixed run of a still screen and of a moving one, against a bare SDL loop
// that redraws the same pictures sixty times a second with a sleep.

#include "backends/headless/HeadlessPlatform.h"
#include "backends/sdl/SdlRenderer.h"
#include "backends/sdl/ViewMapping.h"
#include "desktop/DesktopGame.h"
#include "desktop/bench/BenchSupport.h"
#include "desktop/bench/WindowRuns.h"
#include "platform/Sprite.h"
#include "screens/IntroScene.h"
#include "screens/SelectScene.h"
#include "script/Script.h"
#include "script/ScriptRunner.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>

namespace {

constexpr long kCpuRunFrames = 300;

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

// The title at the start of its zoom (the title picture ten times its size)
// and the settled grid, drawn and presented in the real scaled window: drawn
// whole, or (the last argument 1) with one small picture moving, which the
// software renderer draws again alone.
template <class Screen>
void drawnFrameInWindow(benchmark::State& state) {
    HeadlessPlatform platform(STASH_ASSET_DIR);
    preparePlayer(platform.rawStore());
    platform.director().runWithScene(Screen::createScene());
    for (long i = 0; i < state.range(1); ++i)
        platform.director().runFrame();
    ScaledWindow target(int(state.range(0)));
    if (!target.renderer) return state.SkipWithError(SDL_GetError());
    const FrameChange change = state.range(2) == 1 ? FrameChange::SmallPicture : FrameChange::Whole;
    drawAndPresent(state, target.renderer, platform, change);
    state.SetLabel(std::string(drawingName(int(state.range(0)))) +
                   (change == FrameChange::Whole ? " whole" : " one small picture moving"));
}
BENCHMARK_TEMPLATE(drawnFrameInWindow, IntroScene)
    ->Args({Software, 12, 0})
    ->Args({OpenGl, 12, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(drawnFrameInWindow, SelectScene)
    ->Args({Software, kSettleFrames, 0})
    ->Args({Software, kSettleFrames, 1})
    ->Args({OpenGl, kSettleFrames, 0})
    ->Args({OpenGl, kSettleFrames, 1})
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
