#pragma once

#include <optional>
#include <string>
#include <string_view>

// The whole-game script plays every stage in its own part, from a line
// "# -- stage N" to a line "# -- next". A stage's walkthrough is a script of
// its own: a returning player with stage N open (and nothing else done that
// the playthrough had not done by then) goes from the title to the stage's
// entry card, then plays that part, up to the results overlay.
std::optional<std::string> walkthroughOf(std::string_view playthrough, int stage, std::string& error);

// The line of a walkthrough from which on it shows the stage itself: what
// comes before it only brings the game there.
inline constexpr std::string_view kWalkthroughStageStart = "# -- stage ";
