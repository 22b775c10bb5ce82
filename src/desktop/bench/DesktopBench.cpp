// Speed of the desktop game without a window: logic frames, drawn frames
// against a bare SDL loop, screen building with a cold and a warm picture
// cache, store reads and writes. WindowBench.cpp has the runs in a window.

#include "desktop/bench/BenchSupport.h"
#include "platform/Sprite.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sqlite/SqliteStore.h"
#include "screens/IntroScene.h"
#include "screens/LogoScene.h"
#include "screens/SelectScene.h"
#include "screens/StageEntryScene.h"
#include "screens/StoryScene.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>

namespace {

template <class Screen>
void logicFrame(benchmark::State& state) {
    HeadlessPlatform platform(STASH_ASSET_DIR);
    preparePlayer(platform.rawStore());
    Director& director = platform.director();
    director.runWithScene(Screen::createScene());
    long frames = 0;
    for (auto _ : state) {
        if (++frames % kSettleFrames == 0) {
            // Back to the screen's start now and then, so it never leaves.
            state.PauseTiming();
            director.releaseScenes();
            director.runWithScene(Screen::createScene());
            state.ResumeTiming();
        }
        director.runFrame();
    }
}
BENCHMARK_TEMPLATE(logicFrame, LogoScene);
BENCHMARK_TEMPLATE(logicFrame, IntroScene);
BENCHMARK_TEMPLATE(logicFrame, StoryScene);
BENCHMARK_TEMPLATE(logicFrame, SelectScene);
BENCHMARK_TEMPLATE(logicFrame, StageEntryScene);

// SDL's software renderer drawing into a 640 x 1136 picture.
struct SoftwareTarget {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, int(kDesignSize.width), int(kDesignSize.height), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

void drawnFrame(benchmark::State& state) {
    HeadlessPlatform platform(STASH_ASSET_DIR);
    settledScreen(platform);
    SoftwareTarget target;
    drawAndPresent(state, target.renderer, platform);
}
BENCHMARK(drawnFrame)->Unit(benchmark::kMicrosecond);

// The same pictures in the same places and order, drawn by a plain loop
// over ready-made rectangles: what drawing costs without the display tree.
void drawnFrameBareLoop(benchmark::State& state) {
    HeadlessPlatform platform(STASH_ASSET_DIR);
    settledScreen(platform);
    SoftwareTarget target;
    std::map<std::string, SDL_Texture*> textures;
    std::vector<BareCopy> copies;
    collectCopies(*platform.director().runningScene(), target.renderer, textures, platform.assets(), copies);
    for (auto _ : state) {
        drawCopies(target.renderer, copies);
        SDL_RenderPresent(target.renderer);
    }
    state.counters["pictures"] = double(copies.size());
    for (auto& [file, texture] : textures)
        SDL_DestroyTexture(texture);
}
BENCHMARK(drawnFrameBareLoop)->Unit(benchmark::kMicrosecond);

// Building a screen and decoding its pictures, with every cache empty (a
// first visit) or full (a return to the screen).
template <class Screen>
void buildScreen(benchmark::State& state) {
    const bool warm = state.range(0) == 1;
    auto platform = std::make_unique<HeadlessPlatform>(STASH_ASSET_DIR);
    preparePlayer(platform->rawStore());
    SoftwareTarget target;
    auto drawing = std::make_unique<SdlRenderer>(target.renderer, platform->assets());
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            drawing.reset();
            // One set of services at a time: the old one goes first.
            platform.reset();
            platform = std::make_unique<HeadlessPlatform>(STASH_ASSET_DIR);
            preparePlayer(platform->rawStore());
            drawing = std::make_unique<SdlRenderer>(target.renderer, platform->assets());
            state.ResumeTiming();
        }
        auto screen = Screen::createScene();
        drawing->warm(*screen);
        benchmark::DoNotOptimize(screen.get());
    }
    state.SetLabel(warm ? "warm" : "cold");
}
BENCHMARK_TEMPLATE(buildScreen, IntroScene)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(buildScreen, StoryScene)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(buildScreen, SelectScene)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void storeWrite(benchmark::State& state) {
    const auto folder = scratchFolder("store");
    std::string error;
    auto store = SqliteStore::open(folder / "save.sqlite", error);
    int value = 0;
    for (auto _ : state)
        store->write("selectstage", ++value);
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(storeWrite)->Unit(benchmark::kMicrosecond);

// What the title and the grid ask of the store every frame.
void storeRead(benchmark::State& state) {
    const auto folder = scratchFolder("store-read");
    std::string error;
    auto store = SqliteStore::open(folder / "save.sqlite", error);
    preparePlayer(*store);
    for (auto _ : state)
        benchmark::DoNotOptimize(store->read("backbuttoncnt") + store->read("endpopuponoff"));
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(storeRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
