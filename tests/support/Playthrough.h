#pragma once

#include <string>

// The whole-game script (tests/scripts/playthrough.play) as text: the game
// played from a fresh install to the ending, whose stage parts are the
// walkthroughs.
std::string playthrough();
