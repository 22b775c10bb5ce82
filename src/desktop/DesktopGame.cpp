#include "desktop/DesktopGame.h"

#include "backends/sdl/SdlRenderer.h"
#include "backends/sdl/ViewMapping.h"
#include "backends/sdl/WindowEvents.h"
#include "backends/sdl/WindowManager.h"
#include "desktop/Screenshots.h"
#include "desktop/UserFolders.h"
#include "platform/Geometry.h"
#include "platform/Printable.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr const char* kWindowTitle = "Stash";
// The desktop entry's name: docks match the window to its launcher by the
// window's class.
constexpr const char* kAppId = "org.stashgame.Stash";
constexpr const char* kSaveFile = "save.sqlite";
constexpr const char* kPlacementFile = "window.txt";
constexpr int kBackgroundWaitMs = 250;

// SDL falls back to a driver without a screen when there is no display;
// those only count when they were asked for by name.
bool isHeadlessDriver(const char* driver) {
    const std::string name = driver ? driver : "";
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return !asked || name != asked;
}

// The folder of the saved game, made if needed: --data's, else "stash" in
// the user's data folder. Empty, with why set, when there is none to be had:
// the game then plays without keeping anything.
std::filesystem::path dataFolderOf(const DesktopOptions& options, std::string& why) {
    std::filesystem::path folder = options.dataFolder;
    if (folder.empty()) {
        const std::filesystem::path home = dataHome();
        if (home.empty()) {
            why = "no folder for the saved game (neither XDG_DATA_HOME nor HOME names one)";
            return {};
        }
        folder = home / "stash";
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        why = "cannot make the folder " + folder.string() + " for the saved game (" + ec.message() + ")";
        return {};
    }
    return folder;
}

constexpr const char* kHighestStage = "mystage";

// The store the game plays on. A replay starts from the values its script
// sets, like stash-play, and leaves the player's own saved game alone. With
// --data it plays on the saved game there; a walkthrough, whose script sets
// a lower stage and the sound switches on, plays on a copy of it instead,
// the saved game itself in kept (which keepHighestStage raises).
std::unique_ptr<SqliteStore> openStore(const DesktopOptions& options, const std::filesystem::path& folder,
                                       std::unique_ptr<SqliteStore>& kept, std::string& error) {
    std::string problem;
    const bool scripted = !options.replay.empty() || options.solve != 0;
    if (scripted && options.dataFolder.empty()) {
        auto store = SqliteStore::open(":memory:", problem);
        if (!store) error = "cannot keep the replay's saved game: " + problem;
        return store;
    }
    auto store = SqliteStore::open(folder / kSaveFile, problem);
    if (!store) error = "cannot keep the saved game in " + folder.string() + ": " + problem;
    if (!store || options.solve == 0) return store;
    auto copy = SqliteStore::open(":memory:", problem);
    if (!copy) {
        error = "cannot copy the saved game for the walkthrough: " + problem;
        return nullptr;
    }
    for (const auto& [key, value] : store->entries())
        copy->write(key, value);
    kept = std::move(store);
    return copy;
}

std::uint64_t now() {
    return SDL_GetPerformanceCounter();
}

// SDL turns SIGINT and SIGTERM into a close of the window; a hang-up (the
// terminal that started the game going away) ends it the same clean way, so
// the saved game is closed properly.
volatile std::sig_atomic_t g_hungUp = 0;

void noteHangUp(int) {
    g_hungUp = 1;
}

}  // namespace

SdlSession::SdlSession() {
#if defined(__linux__) && !defined(__ANDROID__)
    // Asked to probe with no display named, the display libraries print
    // their own complaints; the player gets one line from us instead.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        m_problem = "no display to open the game's window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return;
    }
#endif
    // Touch screens deliver their first finger as the mouse; mouse presses
    // must not come back a second time as fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // SDL reads the window's class from the environment; one the user set wins.
    setenv("SDL_VIDEO_X11_WMCLASS", kAppId, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", kAppId, 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        m_problem = std::string("no display to open the game's window on (") + SDL_GetError() + ")";
        return;
    }
    if (isHeadlessDriver(SDL_GetCurrentVideoDriver())) {
        m_problem = "no display to open the game's window on (neither DISPLAY nor WAYLAND_DISPLAY leads to one)";
        return;
    }
    // Without sound the game still runs; the sound engine says so once.
    SdlAudio::quietSoundLibrary();
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    g_hungUp = 0;
    struct sigaction hangUp {};
    hangUp.sa_handler = noteHangUp;
    sigemptyset(&hangUp.sa_mask);
    sigaction(SIGHUP, &hangUp, &m_previousHangUp);
    m_handlesHangUp = true;
}

SdlSession::~SdlSession() {
    if (m_handlesHangUp) sigaction(SIGHUP, &m_previousHangUp, nullptr);
    SDL_Quit();
}

bool SdlSession::hungUp() const {
    return g_hungUp != 0;
}

std::unique_ptr<DesktopGame> DesktopGame::open(const DesktopOptions& options, std::string& error, bool* badScript) {
    // A script that cannot be played says so before any window opens.
    std::unique_ptr<Replay> replay;
    if (!options.replay.empty() && !(replay = Replay::load(options.replay, error))) {
        if (badScript) *badScript = true;
        return nullptr;
    }
    if (options.solve != 0 && !(replay = Replay::walkthrough(options.playthrough, options.solve, error)))
        return nullptr;
    auto session = std::make_unique<SdlSession>();
    if (!session->problem().empty()) {
        error = session->problem();
        return nullptr;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(options.assets, ec)) {
        error = "no game pictures and sounds at " + options.assets.string() + " (choose them with --assets DIR)";
        return nullptr;
    }
    std::string noFolder;
    const std::filesystem::path dataFolder = dataFolderOf(options, noFolder);
    if (!noFolder.empty())
        std::cerr << "stash: warning: " << printable(noFolder)
                  << "; the game plays, but keeps no progress (choose a folder with --data DIR)\n";
    std::unique_ptr<SqliteStore> keptStore;
    auto store =
        dataFolder.empty() ? SqliteStore::open(":memory:", error) : openStore(options, dataFolder, keptStore, error);
    if (!store) return nullptr;
    std::unique_ptr<FrameLog> frameLog;
    if (!options.frameLog.empty() && !(frameLog = FrameLog::open(options.frameLog, error))) return nullptr;
    std::unique_ptr<DesktopGame> game(new DesktopGame(std::move(session), options, std::move(store)));
    game->m_frameLog = std::move(frameLog);
    game->m_replay = std::move(replay);
    game->m_keptStore = std::move(keptStore);
    game->m_dataFolder = dataFolder;
    if (!options.record.empty()) {
        if (!(game->m_recorder = Recorder::open(options.record, game->m_director, error))) return nullptr;
        game->m_recorder->start(game->m_device.language(), game->m_device.now(), game->m_store->entries());
        game->m_device.setWatcher(game->m_recorder.get());
        game->m_focus.setHeard([recorder = game->m_recorder.get()](bool button, std::string_view name, KeyPhase phase) {
            recorder->key(button, name, phase);
        });
    }
    if (!game->openWindow(options, error)) return nullptr;
    // A replay launches the game where its script says.
    if (!game->m_replay) game->m_application.applicationDidFinishLaunching();
    // The first screen's pictures decode while the window opens, not in
    // its first frame.
    game->m_host.warmFirstScreen();
    PassTimes first;
    game->draw(first);
    game->m_host.startClock();
    return game;
}

DesktopGame::DesktopGame(std::unique_ptr<SdlSession> session, const DesktopOptions& options,
                         std::unique_ptr<SqliteStore> store)
    : m_session(std::move(session)), m_assets(options.assets), m_store(std::move(store)), m_device(options.language) {
    m_device.setUrlOpener([this](const std::string& address) { m_urlOpener.open(address); });
}

DesktopGame::~DesktopGame() {
    if (m_recorder) {
        m_recorder->finish();
        m_device.setWatcher(nullptr);
    }
    // Screens go while the services they were built with are still there.
    m_director.releaseScenes();
    m_assets.setPictureListener(nullptr);
    if (m_host.window() && !m_dataFolder.empty()) keepPlacement();
}

bool DesktopGame::openWindow(const DesktopOptions& options, std::string& error) {
    SDL_Rect usable{0, 0, int(kDesignSize.width), int(kDesignSize.height)};
    SDL_GetDisplayUsableBounds(0, &usable);
    std::vector<ScreenArea> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
        if (SDL_Rect bounds; SDL_GetDisplayBounds(i, &bounds) == 0)
            displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    std::string warning;
    const auto kept = m_dataFolder.empty() ? std::nullopt : loadWindowPlacement(m_dataFolder / kPlacementFile, warning);
    if (!warning.empty()) std::cerr << "stash: warning: " << warning << '\n';
    const OpeningWindow opening = openingWindow(kept, displays, usable.w, usable.h);
    const int x = opening.centred ? int(SDL_WINDOWPOS_CENTERED) : opening.area.x;
    const int y = opening.centred ? int(SDL_WINDOWPOS_CENTERED) : opening.area.y;
    const HostWindow window{.title = kWindowTitle,
                            .x = x,
                            .y = y,
                            .width = opening.area.width,
                            .height = opening.area.height,
                            .cannotOpen = "cannot open the game's window: {}",
                            .cannotDraw = "cannot draw in the game's window: {}",
                            .softwareWithoutGpu = true};
    if (!m_host.open(window, error)) return false;
    if (!options.icon.empty()) setIcon(options.icon);
    const WindowSize smallest = smallestWindowSize();
    SDL_SetWindowMinimumSize(m_host.window(), smallest.width, smallest.height);
    m_assets.setPictureListener([this](const std::string& file) { m_host.drawing().decodeAhead(file); });
    if (opening.fullscreen) setFullscreen(true);
    return true;
}

void DesktopGame::setIcon(const std::filesystem::path& icon) {
    SDL_Surface* picture = IMG_Load(icon.string().c_str());
    if (!picture) {
        std::cerr << "stash: warning: the window has no icon: " << IMG_GetError() << '\n';
        return;
    }
    SDL_SetWindowIcon(m_host.window(), picture);
    SDL_FreeSurface(picture);
}

ScreenArea DesktopGame::windowArea() const {
    ScreenArea area;
    SDL_GetWindowPosition(m_host.window(), &area.x, &area.y);
    SDL_GetWindowSize(m_host.window(), &area.width, &area.height);
    return area;
}

void DesktopGame::keepPlacement() {
    std::string error;
    const WindowPlacement placement{m_fullscreen ? m_windowed : windowArea(), m_fullscreen};
    if (!saveWindowPlacement(m_dataFolder / kPlacementFile, placement, error))
        std::cerr << "stash: warning: the window's size and place are not kept: " << error << '\n';
}

int DesktopGame::run() {
    while (update())
        waitForNextFrame();
    const bool logKept = !m_frameLog || m_frameLog->finish();
    return (m_replay && m_replay->failure()) || !logKept ? 1 : 0;
}

bool DesktopGame::update() {
    const std::uint64_t start = now();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
    m_audio.collectLoads();
    if (m_session->hungUp()) m_quit = true;
    if (m_quit || m_director.hasEnded()) return false;

    const int due = m_host.runDueFrames([this] {
        runFrame();
        return true;
    });
    if (m_keptStore) {
        keepHighestStage();
        m_keptStore->frameEnded();
    }
    // What input or the background wrote outside a frame goes in too.
    m_store->frameEnded();
    if (m_director.hasEnded()) return false;
    if (m_replay && m_replay->isOver() && !m_replayReported) replayOver();
    PassTimes times;
    times.logicUs = microseconds(now() - start);
    // A frame that changed nothing on display leaves the last picture up; a
    // change by input shows with the next frame, so the window is drawn at
    // most once a frame.
    const bool changed = Node::displayChanges() != m_drawnChanges;
    if (m_focus.ringChanged()) m_host.redraw();
    if (!m_host.inBackground() && ((due > 0 && changed) || m_host.needsRedraw())) draw(times);
    times.frame = m_director.framesRun();
    if (m_frameLog) m_frameLog->pass(times);
    m_lastPass = times;
    return true;
}

void DesktopGame::draw(PassTimes& times) {
    const std::uint64_t start = now();
    m_drawnChanges = Node::displayChanges();
    // The ring moved or went: nothing of the last one may stay.
    if (m_focus.ringChanged()) m_host.drawing().redrawWhole();
    m_host.paint();
    drawOverlays();
    m_focus.drawRing(m_host.renderer());
    // The renderer queues its work; flushing here puts the painting in the
    // drawing's time rather than the present's.
    SDL_RenderFlush(m_host.renderer());
    const std::uint64_t drawn = now();
    m_host.present();
    times.drawUs = microseconds(drawn - start);
    times.presentUs = microseconds(now() - drawn);
    times.drawn = true;
}

std::uint64_t DesktopGame::microseconds(std::uint64_t ticks) const {
    return ticks * 1000000 / m_host.clock().ticksPerSecond();
}

void DesktopGame::waitForNextFrame() {
    if (m_host.inBackground()) {
        waitForEvents(kBackgroundWaitMs);
        return;
    }
    // SDL waits in whole milliseconds and may wake one early or late, so it
    // waits for all but the last one and a sleep to the frame's exact tick
    // does the rest: no polling.
    const FrameClock& clock = m_host.clock();
    const std::uint64_t due = clock.nextDue();
    // The pictures of a screen being built get their textures in the time to
    // spare, so its first frame draws no slower than the others; one
    // full-screen picture can take most of half a frame.
    while (now() + clock.ticksPerSecond() / (2 * FrameClock::kFramesPerSecond) < due &&
           m_host.drawing().makeReadyTexture()) {
    }
    std::uint64_t current = now();
    if (current >= due) return;
    const int ms = int((due - current) * 1000 / clock.ticksPerSecond()) - 1;
    if (ms > 0 && waitForEvents(ms)) return;
    current = now();
    if (current < due)
        std::this_thread::sleep_for(std::chrono::nanoseconds((due - current) * 1000000000 / clock.ticksPerSecond()));
}

bool DesktopGame::waitForEvents(int ms) {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, ms)) return false;
    // SDL ends what it gathered for the wait with a marker of its own; the
    // events up to it are handled now, so the marker does not stay in the
    // queue and hold back the next pass's events (a press, a key) a frame.
    do
        handle(event);
    while (SDL_PollEvent(&event));
    return true;
}

void DesktopGame::handle(const SDL_Event& event) {
    if (m_focus.handle(event, m_touchHeld, replaying())) return;
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        m_quit = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        enterBackground();
        break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        enterForeground();
        break;
    case SDL_WINDOWEVENT:
        reactToWindowEvent(event.window,
                           {[this] { enterBackground(); }, [this] { enterForeground(); }, [this] { m_host.redraw(); }});
        break;
    case SDL_MOUSEBUTTONDOWN:
        // While a script plays, the player only watches.
        if (event.button.button != SDL_BUTTON_LEFT || m_touchHeld || m_focus.cursor().holdsTouch() || replaying())
            break;
        if (auto point = touchAt(event.button.x, event.button.y)) {
            m_touchHeld = true;
            m_director.touchDown(*point);
            record(ScriptCommand::Kind::Down, *point);
        }
        break;
    case SDL_MOUSEMOTION:
        // The overlay's highlight follows the pointer.
        if (m_overlay.isOn()) m_host.redraw();
        if (!m_touchHeld) break;
        m_director.touchMove(heldTouchAt(event.motion.x, event.motion.y));
        record(ScriptCommand::Kind::Move, heldTouchAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || !m_touchHeld) break;
        m_touchHeld = false;
        m_director.touchUp(heldTouchAt(event.button.x, event.button.y));
        record(ScriptCommand::Kind::Up, heldTouchAt(event.button.x, event.button.y));
        break;
    case SDL_KEYDOWN:
        if (event.key.repeat) break;
        if (event.key.keysym.scancode == SDL_SCANCODE_F11) toggleFullscreen();
        if (event.key.keysym.scancode == SDL_SCANCODE_F12) screenshot();
        if (event.key.keysym.scancode == SDL_SCANCODE_F3) {
            m_overlay.toggle();
            m_host.redraw();
        }
        break;
    case SDL_KEYUP:
        if (!isBackKey(event.key.keysym.scancode) || replaying()) break;
        m_director.backKeyReleased();
        record(ScriptCommand::Kind::Back);
        break;
    case SDL_LOCALECHANGED:
        m_device.localeChanged();
        break;
    default:
        break;
    }
}

void DesktopGame::enterBackground() {
    // A script goes on playing in a hidden window: its game goes to the
    // background only where the script says so.
    if (replaying() || !m_host.enterBackground()) return;
    record(ScriptCommand::Kind::Background);
}

void DesktopGame::enterForeground() {
    if (m_host.enterForeground()) record(ScriptCommand::Kind::Foreground);
}

void DesktopGame::toggleFullscreen() {
    setFullscreen(!m_fullscreen);
}

void DesktopGame::setFullscreen(bool on) {
    if (on) m_windowed = windowArea();
    SDL_Window* window = m_host.window();
    if (windowManagerRuns(window)) {
        SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    } else {
        // Nobody would act on the full-screen state: the window covers its
        // display itself, and goes back to where it was.
        SDL_Rect display{};
        SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display);
        const ScreenArea area = on ? ScreenArea{display.x, display.y, display.w, display.h} : m_windowed;
        SDL_SetWindowPosition(window, area.x, area.y);
        SDL_SetWindowSize(window, area.width, area.height);
    }
    m_fullscreen = on;
    m_host.redraw();
}

void DesktopGame::runFrame() {
    const ReplayTarget game{m_director, *m_store, m_device, m_application, m_focus.cursor()};
    // A walkthrough's way to its stage plays at once; the stage in real time.
    while (replaying() && m_replay->isHurrying() && m_replay->playFrame(game)) {
    }
    if (replaying() && m_replay->playFrame(game)) return;
    if (m_recorder) m_recorder->frameStarting();
    m_director.runFrame();
    if (m_recorder) m_recorder->frameEnded();
}

void DesktopGame::record(ScriptCommand::Kind kind, Point at) {
    if (m_recorder) m_recorder->input(kind, at);
}

void DesktopGame::replayOver() {
    m_replayReported = true;
    m_host.redraw();
    if (const auto& failure = m_replay->failure()) {
        const std::string shown = printable(*failure);
        std::cerr << "stash: replay " << printable(m_replay->name()) << " failed: " << shown << '\n';
        SDL_SetWindowTitle(m_host.window(), (std::string(kWindowTitle) + ": replay failed, " + shown).c_str());
        return;
    }
    std::cout << "replay: " << m_replay->name() << " played to its end at frame " << m_director.framesRun()
              << "; the game is yours" << std::endl;
}

void DesktopGame::keepHighestStage() {
    const int reached = m_store->read(kHighestStage);
    if (reached > m_keptStore->read(kHighestStage)) m_keptStore->write(kHighestStage, reached);
}

void DesktopGame::drawOverlays() {
    const Scene* running = m_director.runningScene();
    if (m_overlay.isOn() && running) {
        int x = 0, y = 0;
        float designX = 0, designY = 0;
        SDL_GetMouseState(&x, &y);
        SDL_RenderWindowToLogical(m_host.renderer(), x, y, &designX, &designY);
        m_overlay.draw(m_host.renderer(), *running, touchAt(int(designX), int(designY)));
        m_host.drawing().redrawWhole();
    }
    // The marks fade with the frames, so the window is drawn while any is up.
    if (m_replay && m_replay->drawMarks(m_host.renderer(), m_director.framesRun())) {
        m_host.redraw();
        m_host.drawing().redrawWhole();
    }
}

void DesktopGame::screenshot() {
    const Scene* running = m_director.runningScene();
    if (!running) return;
    std::string error;
    const auto saved = takeScreenshot(*running, m_assets, picturesFolder(m_dataFolder), error);
    if (!saved) {
        std::cerr << "stash: warning: no screenshot: " << error << '\n';
        return;
    }
    m_lastScreenshot = *saved;
    std::cout << "screenshot: " << saved->string() << std::endl;
}
