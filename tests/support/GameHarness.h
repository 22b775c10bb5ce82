#pragma once

#include "app/Application.h"
#include "backends/headless/HeadlessPlatform.h"
#include "platform/Sprite.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Boots the real game on the headless platform and plays it as a player
// would: frames, touches, the back key, leaving and coming back.
class GameHarness {
public:
    explicit GameHarness(Store* persistent = nullptr);

    // Saved values as a previous run left them, before boot.
    void stored(const std::string& key, int value) { m_platform.rawStore().write(key, value); }
    int value(const std::string& key) { return m_platform.rawStore().read(key); }
    void language(Language language) { m_platform.device().setLanguage(language); }

    void boot();
    void frames(int count);
    // Puts stage n on display at once, as its entry card would: "selectstage"
    // names it, and the stage has run its first frame when this returns.
    void enterStage(int number);
    // A returning player (stages up to n open, effects on, how-to-play seen)
    // launches the game and goes straight into stage n.
    void bootIntoStage(int number);
    // Runs frames until the class is on display; false after the limit.
    bool runUntil(const std::string& className, int limit = 3000);
    void tap(Point p);
    void down(Point p) { m_platform.director().touchDown(p); }
    void move(Point p) { m_platform.director().touchMove(p); }
    void up(Point p) { m_platform.director().touchUp(p); }
    void back() { m_platform.director().backKeyReleased(); }
    void background() { m_application.applicationDidEnterBackground(); }
    void foreground() { m_application.applicationWillEnterForeground(); }

    long frame() const { return m_platform.director().framesRun(); }
    std::string screen() const;
    bool showing(const std::string& className) const;
    // Visible sprites (their parents visible too) showing this picture.
    std::vector<const Sprite*> sprites(const std::string& file) const;
    const Sprite* sprite(const std::string& file) const;
    // The visible sprite showing this picture; when there is none the test
    // fails and an empty stand-in answers, so the test goes on instead of
    // crashing on a missing sprite.
    const Sprite& shown(const std::string& file) const;
    bool visible(const std::string& file) const { return sprite(file) != nullptr; }

    // Trace lines so far, "frame text", and the lines of one kind of event.
    const std::vector<std::string>& trace() const { return m_platform.trace().lines(); }
    std::vector<std::string> traceOf(const std::string& prefix) const;
    // "FRAME event" was traced; a failure shows the trace lines of the frames
    // around FRAME.
    ::testing::AssertionResult traced(const std::string& line) const;
    // "event" was traced in this frame; a failure shows the trace lines of
    // the frames around it.
    ::testing::AssertionResult tracedAt(long frame, const std::string& event) const;
    // The attempt ended in game over `picture` in this frame: the picture's
    // number and the outcome are stored together.
    ::testing::AssertionResult gameOverAt(long frame, int picture) const;
    void clearTrace() { m_platform.trace().clear(); }

    // A returning player (story seen, stages up to mystage open, sound on)
    // taps through the title; false unless the grid has faded in.
    bool playToStageGrid(int mystage);

    // Adds a popup over the running screen the way the game's screens do.
    template <class T>
    T* open(std::unique_ptr<T> popup, int z) {
        popup->setAnchorPoint(0, 0);
        popup->setPosition(0, 0);
        return director().runningScene()->addChild(std::move(popup), z);
    }

    HeadlessPlatform& platform() { return m_platform; }
    Director& director() { return m_platform.director(); }

private:
    HeadlessPlatform m_platform;
    Application m_application;
};
