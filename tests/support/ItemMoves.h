#pragma once

#include "tests/support/GameHarness.h"
#include "tests/support/TapPoints.h"

// What a player does with a room's items: touches one to pick it up and
// closes its card; drags the carried one out of the slot and lets it go.

inline void pickUp(GameHarness& game, Point item) {
    game.tap(item);
    game.tap(tap::kGetItemOk);
}

// Answers the frame of the release.
inline long dropAt(GameHarness& game, Point release) {
    game.down(tap::kItemSlot);
    game.move(release);
    game.up(release);
    return game.frame();
}
