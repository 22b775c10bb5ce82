/*
 * Runs the desktop game, or a bare SDL window, for the benches and turns what happened into
 * counters. WindowPlayer fills the save, opens the game on it, then repeats pass(): update, add
 * the times to PassStats, wait for the next frame. The play functions are conditions laid over
 * that loop, and mouse input goes in through SDL's event queue. Both constructors call
 * chooseDrawing before any window opens, since the environment is read at that point.
 */
#include "desktop/bench/WindowRuns.h"

#include "backends/sqlite/SqliteStore.h"
#include "desktop/PlayerHand.h"
#include "desktop/bench/BenchSupport.h"
#include "platform/DisplayQuery.h"
#include "script/ScriptRunner.h"

#include <algorithm>
#include <ctime>

const char* drawingName(int drawing) {
    return drawing == Default ? "default" : drawing == Software ? "software" : "opengl";
}

void chooseDrawing(int drawing) {
    // The last argument 0 keeps a video driver the caller has already set; the dummy one is for a
    // machine with no display.
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (drawing == Default)
        unsetenv("SDL_RENDER_DRIVER");
    else
        setenv("SDL_RENDER_DRIVER", drawingName(drawing), 1);
}

double processCpuSeconds() {
    // Time spent asleep does not count, and only the difference between two readings means
    // anything.
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void PassStats::add(const PassTimes& pass, long framesRan) {
    // One frame a pass is on time: a pass that ran 3 adds 2 late ones.
    if (framesRan > 1) late += framesRan - 1;
    drawn += pass.drawn;
    // Passes that neither ran a frame nor drew are left out, or idle ones would pull the
    // percentiles down.
    if (framesRan > 0 || pass.drawn) ms.push_back(double(pass.logicUs + pass.drawUs + pass.presentUs) / 1000);
}

void PassStats::report(benchmark::State& state) {
    std::sort(ms.begin(), ms.end());
    // Reads the sorted list at a share of its length, held to the last entry: of 200 passes, 0.99
    // reads index 198. With no passes it gives 0.
    auto at = [&](double q) { return ms.empty() ? 0 : ms[std::min(ms.size() - 1, std::size_t(q * ms.size()))]; };
    state.counters["pass_p50_ms"] = at(0.5);
    state.counters["pass_p99_ms"] = at(0.99);
    state.counters["pass_max_ms"] = ms.empty() ? 0 : ms.back();
    state.counters["passes_over_16.7ms"] =
        double(std::count_if(ms.begin(), ms.end(), [](double m) { return m > kFrameMs; }));
    state.counters["frames_late"] = double(late);
    state.counters["drawn"] = double(drawn);
}

WindowPlayer::WindowPlayer(int drawing, const std::filesystem::path& data, const std::vector<ScriptCommand>& setUp,
                           const std::filesystem::path& replay) {
    chooseDrawing(drawing);
    // The store lives only inside this block, so it is gone before the game opens on the same
    // folder. On failure m_game stays null, so error() must be checked before anything else is
    // called.
    if (replay.empty()) {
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
    // The name is added to the folder's own path, which puts the log beside the folder, where it
    // outlives the folder's removal.
    options.frameLog = data.string() + "-" + drawingName(drawing) + ".frames";
    options.replay = replay;
    m_game = DesktopGame::open(options, m_error);
}

bool WindowPlayer::pass() {
    const long before = director().framesRun();
    if (!m_game->update()) return false;
    m_stats.add(m_game->lastPass(), director().framesRun() - before);
    m_game->waitForNextFrame();
    return true;
}

bool WindowPlayer::playFrames(long count) {
    const long until = director().framesRun() + count;
    // The condition is tested before the limit, so a catch-up that jumps past the target still
    // counts as done; false comes only from an update that ends the game.
    return playUntil([&] { return director().framesRun() >= until; }, count + 1);
}

bool WindowPlayer::running(const char* name) {
    const Scene* scene = director().runningScene();
    return scene && scene->className() == name;
}

void WindowPlayer::mouse(Uint32 type, Point design) {
    SDL_Event event = mouseEventAt(*m_game, type, design);
    SDL_PushEvent(&event);
}

bool WindowPlayer::play(const std::vector<ScriptCommand>& commands) {
    using Kind = ScriptCommand::Kind;
    for (const ScriptCommand& c : commands) {
        const auto& p = c.points;
        switch (c.kind) {
        case Kind::Frames:
            if (!playFrames(c.number)) return false;
            break;
        case Kind::Wait:
            // For a wait, the number is the most frames it may take.
            if (!playUntil([&] { return isOnDisplay(director(), c.text); }, c.number)) return false;
            break;
        case Kind::Tap:
        case Kind::Down:
        case Kind::Drag:
            // A tap goes down and up at its one point; a drag goes up at its last pair, p[2] and
            // p[3]. The events are queued together, with no frame run between them.
            mouse(SDL_MOUSEBUTTONDOWN, {p[0], p[1]});
            if (c.kind == Kind::Drag) mouse(SDL_MOUSEMOTION, {p[2], p[3]});
            if (c.kind != Kind::Down) mouse(SDL_MOUSEBUTTONUP, {p[p.size() - 2], p[p.size() - 1]});
            break;
        case Kind::Up:
            mouse(SDL_MOUSEBUTTONUP, {p[0], p[1]});
            break;
        // The game is already launched by the constructor, so a boot command has nothing to do
        // here.
        default:
            break;
        }
    }
    return true;
}

ScaledWindow::ScaledWindow(int drawing, WindowSize size) {
    chooseDrawing(drawing);
    SDL_Init(SDL_INIT_VIDEO);
    if (size.width == 0) {
        // The design size stands if the display cannot be asked.
        SDL_Rect usable{0, 0, int(kDesignSize.width), int(kDesignSize.height)};
        SDL_GetDisplayUsableBounds(0, &usable);
        size = firstWindowSize(usable.w, usable.h);
    }
    window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, 0);
    if (drawing == Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, drawing == Software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (renderer) SDL_RenderSetLogicalSize(renderer, int(kDesignSize.width), int(kDesignSize.height));
}

ScaledWindow::~ScaledWindow() {
    // The renderer draws into the window and both need SDL, so they go in this order.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}
