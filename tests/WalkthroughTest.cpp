#include "script/ScriptRunner.h"
#include "script/Walkthrough.h"
#include "tests/support/Playthrough.h"

#include <gtest/gtest.h>
#include <sstream>

// Each stage's part of the whole game, played on its own from the title, is
// the walkthrough a stuck player gets: it must reach the stage's end there
// too (its waits and checks are the playthrough's own).
TEST(Walkthrough, EveryStagePlaysToItsEndFromItsOwnPart) {
    const std::string game = playthrough();
    ASSERT_FALSE(game.empty()) << STASH_PLAYTHROUGH;
    for (int stage = 1; stage <= 25; ++stage) {
        std::string error;
        const auto walkthrough = walkthroughOf(game, stage, error);
        ASSERT_TRUE(walkthrough) << error;
        std::istringstream text(*walkthrough);
        const Script script = parseScript(text);
        ASSERT_FALSE(script.error) << "stage " << stage << " line " << script.error->line << ": "
                                   << script.error->message;
        std::ostringstream trace, problems;
        ScriptRunner runner(STASH_ASSET_DIR, nullptr, trace, problems);
        EXPECT_EQ(runner.run(script), 0) << "stage " << stage << ": " << problems.str();
    }
}

TEST(Walkthrough, OnlyStagesWithACompletePartHaveOne) {
    const struct {
        const char* playthrough;
        int stage;
        const char* problem;
    } cases[] = {
        {"# -- stage 3\ntap 1 1\n# -- next\n", 0, "there is no stage 0 (1 to 25)"},
        {"# -- stage 3\ntap 1 1\n# -- next\n", 26, "there is no stage 26 (1 to 25)"},
        {"# -- stage 3\ntap 1 1\n# -- next\n", 4, "the playthrough has no part for stage 4"},
        {"# -- stage 3\ntap 1 1\n", 3, "the part of stage 3 has no end line \"# -- next\""},
        // Stage 3's line must not be taken for stage 30's or the reverse.
        {"# -- stage 30\ntap 1 1\n# -- next\n", 3, "the playthrough has no part for stage 3"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(walkthroughOf(c.playthrough, c.stage, error));
        EXPECT_EQ(error, c.problem);
    }
    std::string error;
    const auto found = walkthroughOf("# -- stage 3\ntap 1 1\n# -- next\ntap 2 2\n", 3, error);
    ASSERT_TRUE(found);
    EXPECT_NE(found->find("set mystage 3\n"), std::string::npos);
    EXPECT_NE(found->find("tap 320 750\ntap 320 750\nwait StageEntryScene 40\n# -- stage 3\ntap 1 1\n"),
              std::string::npos);
    EXPECT_EQ(found->find("tap 2 2"), std::string::npos) << "the way on to the next stage is not part of it";
}
