// Speed of the desktop game without a window: logic frames (the stages
// over whole attempts, the piano with its tiles moving), drawn frames against
// a bare SDL loop and with the focus ring over them, screen building with a cold and a warm picture cache,
// store reads and writes. WindowBench.cpp has the runs in a window.

#include "backends/headless/HeadlessPlatform.h"
#include "backends/sdl/FocusRing.h"
#include "backends/sdl/SdlRenderer.h"
#include "backends/sqlite/SqliteStore.h"
#include "desktop/bench/BenchSupport.h"
#include "focus/FocusCursor.h"
#include "platform/Sprite.h"
#include "screens/IntroScene.h"
#include "screens/LogoScene.h"
#include "screens/SelectScene.h"
#include "screens/StageEntryScene.h"
#include "screens/StoryScene.h"
#include "stages/PianoPopup.h"
#include "stages/Stage11.h"
#include "stages/Stage14.h"
#include "stages/Stage17.h"
#include "stages/Stage19.h"
#include "stages/Stage4.h"
#include "stages/Stage6.h"
#include "ui/Popup.h"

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

// A stage played over whole attempts, each built afresh, with the taps a
// player gives it at the frames the route says (counted from the build).
template <class Stage, long AttemptFrames, bool (*TapAt)(long frame), float X, float Y>
void stageAttemptFrame(benchmark::State& state) {
    HeadlessPlatform platform(STASH_ASSET_DIR);
    preparePlayer(platform.rawStore());
    Director& director = platform.director();
    director.runWithScene(Stage::createScene());
    long frame = 0;
    for (auto _ : state) {
        if (++frame == AttemptFrames) {
            state.PauseTiming();
            director.releaseScenes();
            director.runWithScene(Stage::createScene());
            frame = 1;
            state.ResumeTiming();
        }
        if (TapAt(frame)) {
            director.touchDown({X, Y});
            director.touchUp({X, Y});
        }
        director.runFrame();
    }
}

// Stage 17's winning route: a flap every 15 frames under the ceiling, then
// every 38 in the last gap. Stage 11 meets its upper pipe that way and is
// lost; each attempt runs on under its results overlay.
bool pipeRouteTap(long frame) {
    constexpr long kLastTopFlap = 706;
    constexpr long kFirstGapFlap = 768;
    return frame <= kLastTopFlap ? frame % 15 == 1 : frame >= kFirstGapFlap && (frame - kFirstGapFlap) % 38 == 0;
}
BENCHMARK_TEMPLATE(stageAttemptFrame, Stage11, 1100, pipeRouteTap, 320.0f, 600.0f);
BENCHMARK_TEMPLATE(stageAttemptFrame, Stage17, 1100, pipeRouteTap, 320.0f, 600.0f);

// A ladder's middle column chosen at the first frame, so its walk down and
// its ending are timed too; a money bar fills and flashes, touched only on
// the inventory, which costs nothing.
bool firstFrameTap(long frame) {
    return frame == 1;
}
BENCHMARK_TEMPLATE(stageAttemptFrame, Stage4, 1200, firstFrameTap, 320.0f, 75.0f);
BENCHMARK_TEMPLATE(stageAttemptFrame, Stage14, 1200, firstFrameTap, 320.0f, 75.0f);
BENCHMARK_TEMPLATE(stageAttemptFrame, Stage6, 1200, firstFrameTap, 320.0f, 75.0f);
BENCHMARK_TEMPLATE(stageAttemptFrame, Stage19, 1200, firstFrameTap, 320.0f, 75.0f);

// The piano in the middle of its tune: all 42 tiles slide every frame and
// the next one is touched as it reaches the bottom, as a player would. The
// tune starts over before its end, so every frame timed is a running one.
void pianoFrame(benchmark::State& state) {
    HeadlessPlatform platform(STASH_ASSET_DIR);
    preparePlayer(platform.rawStore());
    platform.rawStore().write("selectstage", 8);
    Director& director = platform.director();
    constexpr int kFadeInFrames = 51;
    constexpr float kTouchLine = 150;
    constexpr float kColumnMiddles[] = {78, 240, 403, 562};
    auto touch = [&](int column) {
        const Point at{kColumnMiddles[column], kTouchLine};
        director.touchDown(at);
        director.touchUp(at);
    };
    PianoPopup* piano = nullptr;
    auto startTune = [&] {
        director.releaseScenes();
        director.runWithScene(std::make_unique<Scene>());
        piano = openPopup(*director.runningScene(), PianoPopup::createScene(), 1001);
        for (int i = 0; i < kFadeInFrames; ++i)
            director.runFrame();
        touch(piano->columnOf(0));
    };
    startTune();
    long frames = 0;
    for (auto _ : state) {
        if (piano->nextTile() >= PianoPopup::kTileCount - 1) {
            state.PauseTiming();
            startTune();
            state.ResumeTiming();
        }
        const int next = piano->nextTile();
        if (piano->tileRect(next).y <= kTouchLine) touch(piano->columnOf(next));
        director.runFrame();
        ++frames;
    }
    state.counters["tiles"] = PianoPopup::kTileCount;
    state.counters["frames"] = double(frames);
}
BENCHMARK(pianoFrame);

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

// What key play adds to a drawn frame: the focus following the screen and
// its ring drawn over the frame, on the stage grid (the ring moves on every
// tenth frame).
void focusRingOverFrame(benchmark::State& state) {
    HeadlessPlatform platform(STASH_ASSET_DIR);
    settledScreen(platform);
    SoftwareTarget target;
    SdlRenderer drawing(target.renderer, platform.assets());
    FocusCursor focus(platform.director());
    Scene& screen = *platform.director().runningScene();
    drawing.drawFrame(screen);
    long frame = 0;
    for (auto _ : state) {
        if (++frame % 10 == 0) focus.press(frame % 20 == 0 ? FocusKey::Left : FocusKey::Right);
        drawing.drawFrame(screen);
        if (const std::optional<TouchArea> area = focus.focused()) drawFocusRing(target.renderer, *area);
        SDL_RenderPresent(target.renderer);
    }
}
BENCHMARK(focusRingOverFrame)->Unit(benchmark::kMicrosecond);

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
