#pragma once

#include "script/ScriptRunner.h"
#include "tools/monkey/Watch.h"

#include <filesystem>
#include <optional>
#include <sstream>

// The real game on the headless platform, played one stash-play command at
// a time with the watch's checks after every frame and every input.
class Session {
public:
    explicit Session(const std::filesystem::path& assets);

    // Frame counts run a frame at a time, so a failure names its frame.
    std::optional<Failure> play(const ScriptCommand& command);
    bool ended() const { return m_headless.director().hasEnded(); }

    Director& director() { return m_headless.director(); }
    // The store as the game sees it, for choosing what to touch.
    Store& store() { return m_headless.rawStore(); }
    const Watch& watch() const { return m_watch; }
    // What the keys move over.
    FocusCursor& focus() { return m_runner.focus(); }
    long frames() const { return m_headless.director().framesRun(); }
    // Touches, back-key presses and trips to the background sent so far.
    long events() const { return m_events; }

private:
    // A failed wait or expect of the script is a failure too.
    std::optional<Failure> runOne(const ScriptCommand& command);
    std::optional<Failure> checked(std::optional<Failure> failure);

    std::ostringstream m_discard;
    std::ostringstream m_errors;
    ScriptRunner m_runner;
    HeadlessPlatform& m_headless;
    Watch m_watch;
    long m_events = 0;
};
