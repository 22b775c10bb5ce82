#pragma once

#include "app/Application.h"
#include "backends/sdl/FocusPlay.h"
#include "backends/sdl/SdlDevice.h"
#include "backends/sdl/SdlHost.h"
#include "platform/AssetFolder.h"
#include "platform/Director.h"
#include "platform/Platform.h"
#include "web/BrowserStorage.h"
#include "web/LaterPictures.h"
#include "web/LocalStorageStore.h"
#include "web/PointerInput.h"
#include "web/WebAudio.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

union SDL_Event;

// How the page asked the game to run (its address's query).
struct WebOptions {
    bool test = false;                 // frames only when the test asks; the trace on the console
    std::optional<Language> language;  // empty: the browser's preferred language
};

// Starts SDL for as long as it lives, and stops it after everything else.
class SdlLibrary {
public:
    SdlLibrary();
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
    // Empty when SDL's video started, else why not.
    const std::string& problem() const { return m_problem; }

private:
    std::string m_problem;
};

// The game on the page's canvas: SDL's window and renderer there, the mouse
// and a finger as the single touch, the keys and gamepads on the focus
// cursor, the back key (Escape, Backspace and the browser's own back button), the page hidden and shown as background
// and foreground, sound, the progress in the browser's storage, and sixty logic frames a second on the browser's own
// display frames.
class WebGame final {
public:
    // What one displayed frame cost, over the frames that ran game logic.
    struct FrameCost {
        int frames = 0;
        double totalMs = 0;
        double longestMs = 0;
    };

    // Opens the canvas; null with the reason when it cannot be drawn on.
    static std::unique_ptr<WebGame> open(const WebOptions& options, std::string& error);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // The start-up sequence, and the first screen drawn.
    void boot();
    // Hands the loop to the browser, which calls tick once per displayed frame.
    void runInBrowser();
    // One displayed frame: the waiting events, the sounds that came in, the
    // logic frames that are due, and a drawing if they changed what shows.
    // While a screen's pictures are still on their way, nothing: the game
    // goes on from the same frame, with the input that came meanwhile, once
    // they are in.
    void tick();
    void handleEvents();
    void draw();
    // Once the quit popup has ended the game: stops the loop and lets the
    // page say so, the first time. True when the game has ended.
    bool finishIfEnded();

    Director& director() { return m_director; }
    // The store itself; the test mode reports on top of it.
    LocalStorageStore& store() { return m_store; }
    WebAudio& audio() { return m_audio; }
    Device& device() { return m_device; }
    AssetFolder& assets() { return m_assets; }
    Application& application() { return m_application; }
    const FrameCost& frameCost() const { return m_cost; }
    void resetFrameCost() { m_cost = {}; }
    // Frames drawn since the start: only those that changed what shows.
    long framesDrawn() const { return m_framesDrawn; }

private:
    struct HeldTouch {
        bool active = false;
        bool finger = false;
        SDL_FingerID fingerId = 0;
    };

    explicit WebGame(const WebOptions& options);
    bool openWindow(std::string& error);
    void handle(const SDL_Event& event);
    void pointer(const PointerEvent& event);
    bool holds(const PointerEvent& event) const;

    SdlLibrary m_sdl;
    AssetFolder m_assets;
    LaterPictures m_laterPictures{m_assets};
    std::unique_ptr<BrowserStorage> m_storage;
    LocalStorageStore m_store;
    Director m_director;
    WebAudio m_audio{m_assets};
    SdlDevice m_device;
    DesktopActivity m_activity;
    Platform m_services{m_director, m_store, m_audio, m_device, m_activity, m_assets};
    PlatformInstallation m_installation{m_services};
    Application m_application;
    SdlHost m_host{m_director, m_application, m_assets};
    FocusPlay m_focus{m_director};
    std::unique_ptr<PointerInput> m_pointer;
    HeldTouch m_held;
    FrameCost m_cost;
    bool m_waitingForPictures = false;
    std::uint64_t m_drawnChanges = 0;
    long m_framesDrawn = 0;
    bool m_shownFirstFrame = false;
    bool m_finished = false;
};
