// Speed of the desktop game: logic frames (the piano's with its tiles
// moving among them), drawn frames against a bare SDL
// loop, screen building with a cold and a warm picture cache, a store write,
// and the longest frame from launch to the stage grid in a real window.

#include "desktop/DesktopGame.h"
#include "platform/Sprite.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sqlite/SqliteStore.h"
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
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>

namespace {

constexpr int kSettleFrames = 120;

std::filesystem::path scratchFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / ("stash-bench-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Saved values of a player who has seen the story and cleared a few stages.
void preparePlayer(Store& store) {
    store.write("storycnt", 1);
    store.write("mystage", 5);
    store.write("selectstage", 3);
    store.write("effectsoundonoff", 1);
    store.write("backgroundsoundonoff", 1);
}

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
bool firstFrameTap(long frame) { return frame == 1; }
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

// The settled stage grid: the busiest front-end screen.
void settledScreen(HeadlessPlatform& platform) {
    preparePlayer(platform.rawStore());
    platform.director().runWithScene(SelectScene::createScene());
    for (int i = 0; i < kSettleFrames; ++i)
        platform.director().runFrame();
}

void drawnFrame(benchmark::State& state) {
    HeadlessPlatform platform(STASH_ASSET_DIR);
    settledScreen(platform);
    SoftwareTarget target;
    SdlRenderer drawing(target.renderer, platform.assets());
    const Scene& screen = *platform.director().runningScene();
    drawing.drawFrame(screen);
    for (auto _ : state) {
        drawing.drawFrame(screen);
        SDL_RenderPresent(target.renderer);
    }
}
BENCHMARK(drawnFrame)->Unit(benchmark::kMicrosecond);

// The same pictures in the same places and order, drawn by a plain loop
// over ready-made rectangles: what drawing costs without the display tree.
struct BareCopy {
    SDL_Texture* texture;
    SDL_FRect target;
    Uint8 alpha;
};

void collectCopies(const Node& node, const Placement& parentFrame, SDL_Renderer* renderer,
                   std::map<std::string, SDL_Texture*>& textures, AssetFolder& assets, std::vector<BareCopy>& out) {
    if (!node.isVisible()) return;
    const Placement frame = placeChild(parentFrame, node);
    const std::vector<Node*> ordered = node.childrenInDrawOrder();
    auto firstAbove = std::find_if(ordered.begin(), ordered.end(), [](const Node* c) { return c->z() >= 0; });
    for (auto it = ordered.begin(); it != firstAbove; ++it)
        collectCopies(**it, frame, renderer, textures, assets, out);
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && !sprite->file().empty() && sprite->opacity() > 0) {
        SDL_Texture*& texture = textures[sprite->file()];
        if (!texture)
            if (SDL_Surface* surface = IMG_Load(assets.pathOf(sprite->file()).string().c_str())) {
                texture = SDL_CreateTextureFromSurface(renderer, surface);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_FreeSurface(surface);
            }
        const Size size = sprite->contentSize();
        const Point low = toDesign(frame, {0, size.height});
        if (texture)
            out.push_back({texture,
                           {low.x, kDesignSize.height - low.y, size.width * frame.scale, size.height * frame.scale},
                           Uint8(sprite->opacity())});
    }
    for (auto it = firstAbove; it != ordered.end(); ++it)
        collectCopies(**it, frame, renderer, textures, assets, out);
}

void drawnFrameBareLoop(benchmark::State& state) {
    HeadlessPlatform platform(STASH_ASSET_DIR);
    settledScreen(platform);
    SoftwareTarget target;
    std::map<std::string, SDL_Texture*> textures;
    std::vector<BareCopy> copies;
    collectCopies(*platform.director().runningScene(), Placement{}, target.renderer, textures, platform.assets(),
                  copies);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 255);
        SDL_RenderClear(target.renderer);
        for (const BareCopy& copy : copies) {
            SDL_SetTextureAlphaMod(copy.texture, copy.alpha);
            SDL_RenderCopyF(target.renderer, copy.texture, nullptr, &copy.target);
        }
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

// Launch, logo, title, the start button, the stage grid: the longest pass of
// the loop (events, logic frames and the drawing) in a real window.
void launchToStageGrid(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    const auto data = scratchFolder("launch");
    for (auto _ : state) {
        {
            std::string error;
            auto store = SqliteStore::open(data / "save.sqlite", error);
            preparePlayer(*store);
        }
        DesktopOptions options;
        options.assets = STASH_ASSET_DIR;
        options.dataFolder = data;
        options.language = Language::Other;
        std::string error;
        const std::uint64_t openedAt = SDL_GetPerformanceCounter();
        auto game = DesktopGame::open(options, error);
        if (!game) {
            state.SkipWithError(error.c_str());
            return;
        }
        const double openMs = double(SDL_GetPerformanceCounter() - openedAt) * 1000 / SDL_GetPerformanceFrequency();
        double longest = 0;
        long over = 0, longestAt = 0;
        bool pressed = false;
        Director& director = game->director();
        auto timedPass = [&] {
            const std::uint64_t start = SDL_GetPerformanceCounter();
            game->update();
            const double ms = double(SDL_GetPerformanceCounter() - start) * 1000 / SDL_GetPerformanceFrequency();
            if (ms > longest) longestAt = director.framesRun();
            longest = std::max(longest, ms);
            over += ms > 1000.0 / 60;
        };
        auto running = [&](const char* name) {
            return director.runningScene() && director.runningScene()->className() == name;
        };
        while (director.framesRun() < 2000) {
            timedPass();
            if (running("SelectScene") && director.framesRun() > 0) break;
            if (!pressed && running("IntroScene") && director.framesRun() > 320) {
                // The start button is up by now: press it as a player would.
                int x = 0, y = 0;
                SDL_RenderLogicalToWindow(game->renderer(), 300, kDesignSize.height - 140, &x, &y);
                for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                    SDL_Event event{};
                    event.type = type;
                    event.button.windowID = SDL_GetWindowID(game->window());
                    event.button.button = SDL_BUTTON_LEFT;
                    event.button.x = x, event.button.y = y;
                    SDL_PushEvent(&event);
                }
                pressed = true;
            }
            game->waitForNextFrame();
        }
        // A few seconds on the grid, where the title track starts.
        for (long end = director.framesRun() + 60; director.framesRun() < end;) {
            timedPass();
            game->waitForNextFrame();
        }
        state.counters["open_ms"] = openMs;
        state.counters["longest_frame_ms"] = longest;
        state.counters["frames_over_16.7ms"] = double(over);
        state.counters["frames"] = double(director.framesRun());
        state.counters["longest_at_frame"] = double(longestAt);
        state.counters["reached_grid"] = running("SelectScene") ? 1 : 0;
        state.SetLabel(SDL_GetCurrentVideoDriver());
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(launchToStageGrid)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
