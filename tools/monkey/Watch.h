#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Director;
class Trace;

// A broken rule: kind names the rule and the class it concerns (two failures
// of one kind are the same fault), message says what was seen.
struct Failure {
    std::string kind;
    std::string message;
};

// Checks, after every frame and every input, what must always hold while a
// player plays: one screen that is really a screen, popups standing on what
// is shown, the values the game writes in their ranges, and a display that
// never freezes while the player keeps touching it.
// Every screen, stage and popup of the game, and its ending: what random
// play should reach.
std::set<std::string> everyPlaceToReach();

class Watch {
public:
    // Frames without any change on the display, while the player kept
    // touching, after which the game counts as stuck. Longer than any
    // scripted sequence of the game (the opening story is 1,077 frames).
    // On a screen or popup with known buttons, every one of them must have
    // been tried too: a player who never finds the way out is not stuck.
    static constexpr long kStuckFrames = 3000;
    static constexpr int kStuckInputs = 20;

    // A value put into the store before the run (not the game's write).
    void planted(const std::string& key, int value) { m_values[key] = value; }
    std::optional<Failure> afterFrame(const Director& director, const Trace& trace);
    // touchedAt: where a touch began, for a tap, a drag or a touch-down.
    std::optional<Failure> afterInput(const Director& director, const Trace& trace,
                                      std::optional<Point> touchedAt = std::nullopt);
    // What "reached" lists for the game's ending (stage 25's last button).
    static constexpr const char* kEnding = "Ending";
    // Screens and popups seen so far.
    const std::set<std::string>& reached() const { return m_reached; }
    // The classes the last check saw for the first time.
    const std::vector<std::string>& newlyReached() const { return m_newlyReached; }
    // Frames spent with each screen or popup on top; stage clears and game
    // overs the game wrote.
    const std::map<std::string, long>& framesOn() const { return m_framesOn; }
    int clears() const { return m_clears; }
    int gameOvers() const { return m_gameOvers; }
    // The screen, or the popup on top of it, that takes the touches.
    const std::string& topClass() const { return m_topClass; }
    // The trace was emptied; read it from its start again.
    void traceCleared() { m_traceRead = 0; }

private:
    std::optional<Failure> readTrace(const Trace& trace);
    void displayChanged();
    bool everyWayOutTried() const;
    std::optional<Failure> inspectDisplay(const Director& director);

    std::map<std::string, int> m_values;
    std::set<std::string> m_reached;
    std::vector<std::string> m_newlyReached;
    std::size_t m_traceRead = 0;
    std::string m_lastScreenStamp;
    std::uint64_t m_signature = 0;
    long m_unchangedFrames = 0;
    int m_unchangedInputs = 0;
    std::set<std::size_t> m_triedTargets;  // of the top class, since the last change
    std::string m_topClass;
    std::map<std::string, long> m_framesOn;
    bool m_atEnding = false;
    int m_clears = 0;
    int m_gameOvers = 0;
};
