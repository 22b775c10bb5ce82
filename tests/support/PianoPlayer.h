#pragma once

#include "stages/PianoPopup.h"
#include "tests/support/GameHarness.h"

// Plays the piano over the running stage as a steady player would: each
// tile is touched in its column on a line near the bottom as soon as it
// reaches it.
class PianoPlayer {
public:
    static constexpr float kTouchLine = 150;

    explicit PianoPlayer(GameHarness& game) : m_game(game) {}

    // The open piano, or null.
    const PianoPopup* piano() const;
    // Where a finger lands in the column: its middle, at this height.
    static Point inColumn(int column, float y = kTouchLine);
    // Touches the start tile once the piano is ready.
    void start();
    // Touches tiles as they come down until `next` of them are done, or
    // the piano is gone.
    void playUntil(int next);
    void playThrough() { playUntil(PianoPopup::kTileCount); }

private:
    GameHarness& m_game;
};
