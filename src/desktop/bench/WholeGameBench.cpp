// The whole game in a real window: the whole-game script replayed in real
// time from a fresh install to the ending, with the renderer the game picks
// itself (no SDL_RENDER_DRIVER), with SDL's software renderer and with
// OpenGL, in a window of the size the game opens with on a 1280 x 1024
// screen (519 x 922) and at the design size (640 x 1136), each forced one
// beside a bare SDL loop in the same window that draws the settled stage
// grid's pictures sixty times a second: the passes over a sixtieth of a
// second, their p50/p99/max, the process's peak memory and its CPU.
//
// The game's own pick also plays the save-heavy moment (the stage 5 clear
// and the stage 6 entry, frames 7,400 to 8,400) with every core busy
// (`stress -c N`): its logic passes are kept as a frame log and the slowest
// are printed.

#include "backends/headless/HeadlessPlatform.h"
#include "backends/sdl/SdlRenderer.h"
#include "desktop/bench/BenchSupport.h"
#include "desktop/bench/WindowRuns.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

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

// The frames of the save-heavy moment, which runs with the machine busy.
constexpr long kBusyFrom = 7400;
constexpr long kBusyUntil = 8400;
constexpr double kSaveBudgetMs = 4;

// Every core busy with `stress` while it lives, in a process group of its
// own that ends with it; nothing when stress is not installed.
class BusyMachine {
public:
    BusyMachine() {
        const std::string cores = std::to_string(std::max(1u, std::thread::hardware_concurrency()));
        const char* argv[] = {"stress", "-c", cores.c_str(), "--timeout", "120s", nullptr};
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        if (posix_spawnp(&m_pid, "stress", nullptr, &attributes, const_cast<char**>(argv), environ) != 0) m_pid = -1;
        posix_spawnattr_destroy(&attributes);
    }
    ~BusyMachine() {
        if (m_pid <= 0) return;
        kill(-m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    BusyMachine(const BusyMachine&) = delete;
    BusyMachine& operator=(const BusyMachine&) = delete;
    bool running() const { return m_pid > 0; }

private:
    pid_t m_pid = -1;
};

// The passes of the save-heavy moment, as the frame log writes them.
struct SaveMoment {
    std::vector<PassTimes> passes;
    bool busy = false;

    void report(benchmark::State& state, const std::filesystem::path& log) const {
        std::ofstream out(log);
        for (const PassTimes& p : passes)
            out << p.frame << ' ' << p.logicUs << ' ' << p.drawUs << ' ' << p.presentUs << ' ' << p.drawn << '\n';
        std::vector<PassTimes> slowest = passes;
        std::sort(slowest.begin(), slowest.end(),
                  [](const PassTimes& a, const PassTimes& b) { return a.logicUs > b.logicUs; });
        slowest.resize(std::min<std::size_t>(slowest.size(), 5));
        std::printf("save-heavy moment%s, frames %ld-%ld (frame log %s), slowest logic passes:",
                    busy ? " under load" : "", kBusyFrom, kBusyUntil, log.c_str());
        for (const PassTimes& p : slowest)
            std::printf(" frame %ld %.2f ms;", p.frame, double(p.logicUs) / 1000);
        std::printf("\n");
        state.counters["save_moment_busy"] = busy ? 1 : 0;
        state.counters["save_moment_logic_max_ms"] = slowest.empty() ? 0 : double(slowest.front().logicUs) / 1000;
        state.counters["save_moment_logic_over_4ms"] = double(std::count_if(
            passes.begin(), passes.end(), [](const PassTimes& p) { return double(p.logicUs) / 1000 > kSaveBudgetMs; }));
    }
};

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
        const bool gamesPick = state.range(0) == Default;
        std::unique_ptr<BusyMachine> busy;
        SaveMoment moment;
        const bool ended = player.playUntil(
            [&] {
                const long frame = player.director().framesRun();
                if (gamesPick && frame >= kBusyFrom && frame <= kBusyUntil) {
                    if (!busy) busy = std::make_unique<BusyMachine>();
                    moment.busy = busy->running();
                    moment.passes.push_back(player.game().lastPass());
                } else {
                    busy.reset();
                }
                return replay.isOver();
            },
            kMostFrames);
        busy.reset();
        reportRun(state, player.stats(), processCpuSeconds() - cpuBefore, secondsSince(start));
        state.counters["frames"] = double(player.director().framesRun());
        state.counters["finished"] = ended && !replay.failure() ? 1 : 0;
        if (gamesPick) moment.report(state, data.string() + "-save-heavy-moment.frames");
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
void everyRendererAndSize(benchmark::internal::Benchmark* run) {
    for (int width : {519, 640})
        run->Args({Default, width});
    bothRenderersAndSizes(run);
}
BENCHMARK(wholeGameInWindow)->Apply(everyRendererAndSize);
BENCHMARK(bareLoopInWindow)->Apply(bothRenderersAndSizes);

}  // namespace
