#pragma once

#include "focus/FocusKeys.h"
#include "stages/TouchTables.h"
#include "tools/monkey/Session.h"

#include <cstdint>
#include <functional>
#include <optional>

// A small generator of our own, so that a seed plays the same game with
// every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    // 0 to n - 1; n must be above 0.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int chance) { return below(100) < chance; }

private:
    std::uint64_t m_state;
};

// Plays the game as a careless player would, from a damaged or odd saved
// state: taps, holds, slides and drags aimed mostly at what the current
// screen or popup answers to, the back key, trips to the background.
class Explorer {
public:
    // Every command is handed to sent before it is played. keysOnly: the
    // player has no pointer, only the keyboard and a gamepad.
    Explorer(std::uint64_t seed, Session& session, std::function<void(const ScriptCommand&)> sent,
             bool keysOnly = false);

    // Plants the saved state, boots and plays about this many frames.
    std::optional<Failure> run(long frames);

private:
    std::optional<Failure> send(const ScriptCommand& command);
    std::optional<Failure> plantStore();
    std::optional<Failure> act();
    std::optional<Failure> actByKeys();
    std::optional<Failure> key(FocusKey key, KeyPhase phase = PressAndRelease);
    std::optional<TouchUse> focusedUse();
    std::optional<Failure> touchTarget(TouchTargets targets);
    std::optional<Failure> hold(Point at, int frames);
    std::optional<Failure> dragFromSlot(TouchTargets targets);
    std::optional<Failure> chooseStage();
    std::optional<Failure> frames(int count);
    Point pointIn(const TouchArea& area);
    Point anywhere();
    const TouchTarget* pick(TouchTargets targets, TouchUse use);

    Random m_random;
    Session& m_session;
    std::function<void(const ScriptCommand&)> m_sent;
    bool m_keysOnly;
};
