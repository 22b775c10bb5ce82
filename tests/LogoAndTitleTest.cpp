#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

TEST(LogoScene, PreloadsAtFrameTenAndHandsOverToTheTitleAfterSeventyFrames) {
    GameHarness game;
    game.stored("storycnt", 1);
    game.boot();
    game.frames(80);
    EXPECT_TRUE(game.traced("0 screen LogoScene"));
    EXPECT_EQ(game.traceOf("preload").size(), 86u);
    EXPECT_TRUE(game.traced("71 screen IntroScene"));
}
