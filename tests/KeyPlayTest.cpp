#include "script/ScriptRunner.h"
#include "script/Walkthrough.h"
#include "tests/support/KeyPlanner.h"
#include "tests/support/Playthrough.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

// The whole game can be played with the keyboard alone: every touch of the
// whole-game script turned into the keys that reach the same place gives
// the same game, frame for frame.

namespace {

struct Played {
    int status;
    std::string trace;
    std::string problems;
    int cleared;
};

Played play(const std::string& text) {
    std::istringstream in(text);
    std::ostringstream trace, problems;
    ScriptRunner runner(STASH_ASSET_DIR, nullptr, trace, problems);
    const int status = runner.run(parseScript(in));
    return {status, trace.str(), problems.str(), runner.headless().rawStore().read("cleargameover")};
}

bool touchesAnywhere(const std::string& script) {
    static const std::regex touch(R"(^\s*(tap|down|move|up|drag)\s)", std::regex::multiline);
    return std::regex_search(script, touch);
}

}  // namespace

TEST(KeyPlay, TheWholeGameByKeysIsTheGameByTouch) {
    const std::string touches = playthrough();
    ASSERT_FALSE(touches.empty()) << STASH_PLAYTHROUGH;
    const KeyPlan keys = planKeys(touches);
    ASSERT_EQ(keys.problem, "") << keys.script;
    EXPECT_FALSE(touchesAnywhere(keys.script));
    // For a look, and for the figures in the closing note.
    std::ofstream("playthrough-keys.play") << keys.script;
    std::cout << "the whole game: " << keys.touches << " taps, holds and drags by touch, " << keys.presses
              << " key presses with the focus cursor (playthrough-keys.play)\n";

    const Played byTouch = play(touches), byKeys = play(keys.script);
    EXPECT_EQ(byKeys.status, 0) << byKeys.problems;
    EXPECT_EQ(byKeys.trace, byTouch.trace);
}

// The stages that need more than a tap: the first one's drags, the maze's
// held moves, the piano and the keypad, each from its own walkthrough.
TEST(KeyPlay, StagesClearWithKeysOnly) {
    const std::string game = playthrough();
    for (int stage : {1, 2, 8, 21}) {
        std::string error;
        const auto walkthrough = walkthroughOf(game, stage, error);
        ASSERT_TRUE(walkthrough) << error;
        const KeyPlan keys = planKeys(*walkthrough);
        ASSERT_EQ(keys.problem, "") << "stage " << stage;
        EXPECT_FALSE(touchesAnywhere(keys.script)) << "stage " << stage;
        const Played played = play(keys.script);
        EXPECT_EQ(played.status, 0) << "stage " << stage << ": " << played.problems;
        EXPECT_EQ(played.cleared, 1) << "stage " << stage;
    }
}
