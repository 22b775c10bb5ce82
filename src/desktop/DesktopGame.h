#pragma once

#include "app/Application.h"
#include "backends/sdl/FocusPlay.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlDevice.h"
#include "backends/sdl/SdlHost.h"
#include "backends/sqlite/SqliteStore.h"
#include "desktop/DesktopOptions.h"
#include "desktop/FrameLog.h"
#include "desktop/Recorder.h"
#include "desktop/Replay.h"
#include "desktop/TouchOverlay.h"
#include "desktop/UrlOpener.h"
#include "desktop/WindowPlacement.h"
#include "platform/AssetFolder.h"
#include "platform/Director.h"
#include "platform/Platform.h"

#include <csignal>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Renderer;
struct SDL_Window;

// Starts and stops SDL for as long as it lives.
class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    // Empty when there is a display to open a window on, else why not.
    const std::string& problem() const { return m_problem; }
    // A hang-up signal came in: the game should end as if closed.
    bool hungUp() const;

private:
    std::string m_problem;
    struct sigaction m_previousHangUp {};
    bool m_handlesHangUp = false;
};

// The game in a desktop window: the window and its renderer, the mouse as
// the single touch, the back key, background and foreground, sound, the
// saved game, and sixty logic frames a second.
class DesktopGame final {
public:
    // Opens the window and starts the game; null with the reason on failure
    // (no display, no asset folder, no place for the saved game, a script to
    // replay that cannot be played: badScript is then set).
    static std::unique_ptr<DesktopGame> open(const DesktopOptions& options, std::string& error,
                                             bool* badScript = nullptr);
    ~DesktopGame();
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;

    // Until the window closes or the game quits.
    int run();
    // One pass of the loop: the waiting events, the frames that are due and
    // a drawing if they changed what is on display (or the window needs
    // one). False once the game is over.
    bool update();
    // Sleeps until the next frame is due, or until an event comes in.
    void waitForNextFrame();
    void handle(const SDL_Event& event);

    Director& director() { return m_director; }
    Store& store() { return *m_store; }
    SdlAudio& audio() { return m_audio; }
    SDL_Window* window() const { return m_host.window(); }
    SDL_Renderer* renderer() const { return m_host.renderer(); }
    bool inBackground() const { return m_host.inBackground(); }
    bool isFullscreen() const { return m_fullscreen; }
    const TouchOverlay& touchOverlay() const { return m_overlay; }
    FocusPlay& focus() { return m_focus; }
    // The script being played with --replay; null without one.
    const Replay* replay() const { return m_replay.get(); }
    // Where F12 saved its last picture; empty before any.
    const std::filesystem::path& lastScreenshot() const { return m_lastScreenshot; }
    // What the last pass of the loop cost (what --frame-log writes).
    const PassTimes& lastPass() const { return m_lastPass; }

private:
    DesktopGame(std::unique_ptr<SdlSession> session, const DesktopOptions& options, std::unique_ptr<SqliteStore> store);
    bool openWindow(const DesktopOptions& options, std::string& error);
    void setIcon(const std::filesystem::path& icon);
    ScreenArea windowArea() const;
    void setFullscreen(bool on);
    void keepPlacement();
    void enterBackground();
    void enterForeground();
    void toggleFullscreen();
    // Draws and presents the running screen, noting what each step cost.
    void draw(PassTimes& times);
    // Waits up to ms for events and handles the ones that came; false when
    // none came.
    bool waitForEvents(int ms);
    std::uint64_t microseconds(std::uint64_t ticks) const;
    // One logic frame: the replay's when one is playing, else the game's.
    void runFrame();
    void record(ScriptCommand::Kind kind, Point at = {});
    bool replaying() const { return m_replay && !m_replay->isOver(); }
    void replayOver();
    void keepHighestStage();
    void drawOverlays();
    void screenshot();

    std::unique_ptr<SdlSession> m_session;
    AssetFolder m_assets;
    std::unique_ptr<SqliteStore> m_store;
    Director m_director;
    SdlAudio m_audio{m_assets};
    SdlDevice m_device;
    UrlOpener m_urlOpener{startBrowser};
    DesktopActivity m_activity;
    Platform m_services{m_director, *m_store, m_audio, m_device, m_activity, m_assets};
    PlatformInstallation m_installation{m_services};
    Application m_application;
    SdlHost m_host{m_director, m_application, m_assets};
    FocusPlay m_focus{m_director};
    std::unique_ptr<FrameLog> m_frameLog;
    PassTimes m_lastPass;
    bool m_quit = false;
    std::uint64_t m_drawnChanges = 0;
    bool m_touchHeld = false;
    std::filesystem::path m_dataFolder;
    std::unique_ptr<Recorder> m_recorder;
    std::unique_ptr<Replay> m_replay;
    // The saved game in --data's folder while a walkthrough plays on a copy
    // of it: only a higher stage reached there is kept in it.
    std::unique_ptr<SqliteStore> m_keptStore;
    bool m_replayReported = false;
    TouchOverlay m_overlay;
    std::filesystem::path m_lastScreenshot;
    bool m_fullscreen = false;
    // Where the window was before it went full screen, to go back there.
    ScreenArea m_windowed;
};
