#pragma once

#include <string>

// What the program tells the page around the canvas (index.html).
namespace page {

// The first frame is on the canvas: the loading text goes.
void firstFrameShown();
// A line for the player that stays on the page, one per call: the key of
// one of the page's words (page.storage-full), which the page says in the
// player's language.
void notice(const std::string& key);
// The game has ended (the quit popup's quit button): the page says how to play again.
void gameEnded();
// The game cannot start; the reason in a sentence.
void failed(const std::string& reason);
// Test mode: the exported test functions may be called from now on.
void testReady();

}  // namespace page
