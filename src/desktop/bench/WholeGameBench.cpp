// The whole game in a real window: the whole-game script replayed in real
// time from a fresh install to the ending, with SDL's software renderer and
// with OpenGL, in a window of the size the game opens with on a 1280 x 1024
// screen (519 x 922) and at the design size (640 x 1136), each beside a bare
// SDL loop in the same window that draws the settled stage grid's pictures
// sixty times a second: the passes over a sixtieth of a second, their
// p50/p99/max, the process's peak memory and its CPU.

#include "backends/headless/HeadlessPlatform.h"
#include "backends/sdl/SdlRenderer.h"
#include "desktop/bench/BenchSupport.h"
#include "desktop/bench/WindowRuns.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>
#include <sstream>

namespace {

// The whole game is about 21,000 frames; a replay stuck past this has failed.
constexpr long kMostFrames = 40000;
constexpr long kBareLoopFrames = 1200;

WindowSize windowOf(const benchmark::State& state) {
    return {int(state.range(1)), int(state.range(1)) == 640 ? 1136 : 922};
}

// The process's peak resident memory counts from here: what earlier runs
// freed is handed back and the kernel's peak is reset.
void restartPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return double(std::stol(line.substr(6))) / 1024;
    return 0;
}

void reportRun(benchmark::State& state, PassStats& stats, double cpuSeconds, double wallSeconds) {
    stats.report(state);
    state.counters["peak_MiB"] = peakMemoryMiB();
    state.counters["cpu_percent_of_a_core"] = wallSeconds > 0 ? 100 * cpuSeconds / wallSeconds : 0;
    const WindowSize size = windowOf(state);
    state.SetLabel(std::string(drawingName(int(state.range(0)))) + " " + std::to_string(size.width) + "x" +
                   std::to_string(size.height));
}

double secondsSince(std::uint64_t start) {
    return double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
}

void wholeGameInWindow(benchmark::State& state) {
    const auto data = scratchFolder("whole-game");
    for (auto _ : state) {
        restartPeakMemory();
        const double cpuBefore = processCpuSeconds();
        const std::uint64_t start = SDL_GetPerformanceCounter();
        WindowPlayer player(int(state.range(0)), data, {}, std::string(STASH_SCRIPT_DIR) + "/playthrough.play");
        if (!player.error().empty()) return state.SkipWithError(player.error().c_str());
        const WindowSize size = windowOf(state);
        SDL_SetWindowSize(player.game().window(), size.width, size.height);
        const Replay& replay = *player.game().replay();
        const bool ended = player.playUntil([&] { return replay.isOver(); }, kMostFrames);
        reportRun(state, player.stats(), processCpuSeconds() - cpuBefore, secondsSince(start));
        state.counters["frames"] = double(player.director().framesRun());
        state.counters["finished"] = ended && !replay.failure() ? 1 : 0;
    }
    std::filesystem::remove_all(data);
}

void bareLoopInWindow(benchmark::State& state) {
    HeadlessPlatform platform(STASH_ASSET_DIR);
    settledScreen(platform);
    for (auto _ : state) {
        restartPeakMemory();
        const double cpuBefore = processCpuSeconds();
        const std::uint64_t start = SDL_GetPerformanceCounter(), second = SDL_GetPerformanceFrequency();
        ScaledWindow target(int(state.range(0)), windowOf(state));
        if (!target.renderer) return state.SkipWithError(SDL_GetError());
        std::map<std::string, SDL_Texture*> textures;
        std::vector<BareCopy> copies;
        collectCopies(*platform.director().runningScene(), target.renderer, textures, platform.assets(), copies);
        PassStats stats;
        const std::uint64_t first = SDL_GetPerformanceCounter();
        for (long frame = 1; frame <= kBareLoopFrames; ++frame) {
            const std::uint64_t passStart = SDL_GetPerformanceCounter();
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
            }
            drawCopies(target.renderer, copies);
            SDL_RenderPresent(target.renderer);
            PassTimes pass;
            pass.drawUs = (SDL_GetPerformanceCounter() - passStart) * 1000000 / second;
            pass.drawn = true;
            stats.add(pass, 1);
            const std::uint64_t due = first + frame * second / 60, current = SDL_GetPerformanceCounter();
            if (due > current) SDL_Delay(Uint32((due - current) * 1000 / second));
        }
        for (auto& [file, texture] : textures)
            SDL_DestroyTexture(texture);
        reportRun(state, stats, processCpuSeconds() - cpuBefore, secondsSince(start));
        state.counters["frames"] = double(kBareLoopFrames);
    }
}

void bothRenderersAndSizes(benchmark::internal::Benchmark* run) {
    for (int width : {519, 640})
        for (int drawing : {Software, OpenGl})
            run->Args({drawing, width});
    run->Iterations(1)->Unit(benchmark::kMillisecond);
}
BENCHMARK(wholeGameInWindow)->Apply(bothRenderersAndSizes);
BENCHMARK(bareLoopInWindow)->Apply(bothRenderersAndSizes);

}  // namespace
