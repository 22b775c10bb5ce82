#include "web/WebGame.h"

#include "backends/sdl/SdlRenderer.h"
#include "backends/sdl/ViewMapping.h"
#include "backends/sdl/WindowEvents.h"
#include "platform/Geometry.h"
#include "platform/Node.h"
#include "web/Page.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

constexpr const char* kTitle = "Stash";
// The pictures are unpacked here before the start: the first screens' whole,
// of the others their headers, each written over as it arrives.
constexpr const char* kAssetRoot = "/assets";
// The page's words for the storage's notices (the page says them in the player's language).
constexpr const char* kNothingKept = "page.nothing-kept";
constexpr const char* kStorageFull = "page.storage-full";

}  // namespace

SdlLibrary::SdlLibrary() {
    // A finger is taken as a finger, a mouse as a mouse: neither may come
    // back a second time as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        m_problem = std::string("the page's canvas cannot be used (") + SDL_GetError() + ")";
        return;
    }
    // Without sound the game still runs; the sound engine says so once.
    SDL_InitSubSystem(SDL_INIT_AUDIO);
}

SdlLibrary::~SdlLibrary() {
    SDL_Quit();
}

std::unique_ptr<WebGame> WebGame::open(const WebOptions& options, std::string& error) {
    std::unique_ptr<WebGame> game(new WebGame(options));
    if (!game->m_sdl.problem().empty()) {
        error = game->m_sdl.problem();
        return nullptr;
    }
    if (!game->openWindow(error)) return nullptr;
    return game;
}

WebGame::WebGame(const WebOptions& options)
    : m_assets(kAssetRoot),
      m_storage(BrowserStorage::open()),
      m_store(m_storage.get(), [](Written why) { page::notice(why == Written::Full ? kStorageFull : kNothingKept); }),
      m_device(options.language) {}

WebGame::~WebGame() {
    // Screens go while the services they were built with are still there.
    m_director.releaseScenes();
    m_pointer.reset();
}

bool WebGame::openWindow(std::string& error) {
    // The page sizes the canvas to the whole window; SDL follows it. Without
    // WebGL the canvas is drawn on pixel by pixel.
    const HostWindow canvas{.title = kTitle,
                            .x = SDL_WINDOWPOS_UNDEFINED,
                            .y = SDL_WINDOWPOS_UNDEFINED,
                            .width = int(kDesignSize.width),
                            .height = int(kDesignSize.height),
                            .cannotOpen = "the page's canvas cannot be used ({})",
                            .cannotDraw = "the page's canvas cannot be drawn on ({})"};
    if (!m_host.open(canvas, error)) return false;
    m_pointer = std::make_unique<PointerInput>(m_host.window());
    return true;
}

void WebGame::boot() {
    m_application.applicationDidFinishLaunching();
    // The first screen's pictures decode before its first frame is due; one
    // still on its way is drawn with the rest once it is in.
    if (m_laterPictures.waiting()) {
        m_waitingForPictures = true;
    } else {
        m_host.warmFirstScreen();
        draw();
    }
    m_host.startClock();
    // A page opened in a tab behind the others starts in the background;
    // SDL reports only the changes from then on.
    EmscriptenVisibilityChangeEvent visibility;
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS && visibility.hidden)
        m_host.enterBackground();
}

void WebGame::runInBrowser() {
    emscripten_set_main_loop_arg([](void* game) { static_cast<WebGame*>(game)->tick(); }, this, 0, 0);
}

void WebGame::tick() {
    const double start = emscripten_get_now();
    if (m_laterPictures.waiting()) return;
    if (m_waitingForPictures) {
        // The time waited is not made up for, as with time in the background.
        m_waitingForPictures = false;
        m_host.startClock();
        m_host.redraw();
    }
    handleEvents();
    m_audio.decodeArrived();
    if (finishIfEnded() || m_host.inBackground()) return;

    // A screen whose pictures are still on their way stops the frames due.
    const int due = m_host.runDueFrames([this] {
        m_director.runFrame();
        m_waitingForPictures = m_laterPictures.waiting();
        return !m_waitingForPictures;
    });
    if (finishIfEnded() || m_waitingForPictures) return;
    // As on the desktop: a frame that changed nothing on display leaves the
    // last picture up, and the page rests.
    const bool changed = Node::displayChanges() != m_drawnChanges;
    if (m_focus.ringChanged()) m_host.redraw();
    if ((due > 0 && changed) || m_host.needsRedraw()) draw();
    if (due > 0) {
        const double spent = emscripten_get_now() - start;
        ++m_cost.frames;
        m_cost.totalMs += spent;
        m_cost.longestMs = std::max(m_cost.longestMs, spent);
    }
}

void WebGame::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
}

void WebGame::draw() {
    m_drawnChanges = Node::displayChanges();
    ++m_framesDrawn;
    // The ring moved or went: nothing of the last one may stay.
    if (m_focus.ringChanged()) m_host.drawing().redrawWhole();
    m_host.paint();
    m_focus.drawRing(m_host.renderer());
    m_host.present();
    if (!m_shownFirstFrame) {
        m_shownFirstFrame = true;
        page::firstFrameShown();
    }
}

void WebGame::handle(const SDL_Event& event) {
    if (const std::optional<PointerEvent> press = m_pointer->take(event)) return pointer(*press);
    if (m_focus.handle(event, m_held.active)) return;
    switch (event.type) {
    case SDL_WINDOWEVENT:
        reactToWindowEvent(event.window, {[this] { m_host.enterBackground(); }, [this] { m_host.enterForeground(); },
                                          [this] { m_host.redraw(); }});
        break;
    case SDL_KEYUP:
        if (isBackKey(event.key.keysym.scancode)) m_director.backKeyReleased();
        break;
    case SDL_LOCALECHANGED:
        m_device.localeChanged();
        break;
    default:
        break;
    }
}

void WebGame::pointer(const PointerEvent& event) {
    m_focus.pointerUsed();
    switch (event.phase) {
    case PointerEvent::Phase::Down:
        // A second finger, or the mouse while a finger or a key is down, is
        // no touch; nor is a press in a bar.
        if (m_held.active || m_focus.cursor().holdsTouch()) return;
        if (const std::optional<Point> at = touchAt(event.at.column, event.at.row)) {
            m_held = {true, event.finger, event.fingerId};
            m_director.touchDown(*at);
        }
        return;
    case PointerEvent::Phase::Move:
        if (holds(event)) m_director.touchMove(heldTouchAt(event.at.column, event.at.row));
        return;
    case PointerEvent::Phase::Up:
        if (!holds(event)) return;
        m_held = {};
        m_director.touchUp(heldTouchAt(event.at.column, event.at.row));
        return;
    }
}

bool WebGame::holds(const PointerEvent& event) const {
    return m_held.active && m_held.finger == event.finger && (!event.finger || m_held.fingerId == event.fingerId);
}

bool WebGame::finishIfEnded() {
    if (!m_director.hasEnded()) return false;
    if (m_finished) return true;
    m_finished = true;
    emscripten_cancel_main_loop();
    page::gameEnded();
    return true;
}
