#include "tests/support/GameHarness.h"
#include "tests/support/TapPoints.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace tap;

// The event is the trace text without its frame number, which is passed to tracedAt on its own.
struct Moment {
    int frame;  // from the tap on the coin
    std::string event;
};

struct OneTapCase {
    int stage;
    Point coin;
    // The corners of the coin's touch area and points just beside it.
    std::vector<Point> inside;
    // Each point misses one edge by a single unit. In stage 23 the area spans x 401 to 495 and y
    // 480 to 574, so x 400, y 575 and x 496 are all outside.
    std::vector<Point> beside;
    std::vector<Moment> moments;
    int clearFrame;
    int money;
};

const std::vector<OneTapCase>& cases() {
    static const std::vector<OneTapCase> kCases{
        {23,
         {448, 527},
         {{401, 480}, {495, 574}},
         {{400, 527}, {448, 575}, {496, 480}},
         {{40, "effect Sound/spider.mp3"}, {128, "effect Sound/spidersil.mp3"}},
         362,
         4},
        {24,
         {448, 430},
         {{401, 390}, {495, 484}},
         {{400, 430}, {448, 485}, {496, 390}},
         {{1, "effect Sound/teleport.mp3"}, {216, "effect Sound/teleport.mp3"}},
         320,
         5},
    };
    return kCases;
}

class OneTapStageTest : public ::testing::TestWithParam<OneTapCase> {};

TEST_P(OneTapStageTest, TheCoinTappedPlaysTheSceneToAClearWithItsMoney) {
    const OneTapCase& c = GetParam();
    GameHarness game;
    game.bootIntoStage(c.stage);
    // Drops what was traced while the stage was being entered, so the checks see only what follows
    // the tap.
    game.clearTrace();
    game.tap(c.coin);
    const long tapped = game.frame();
    // Stopping one frame short proves that the clear does not come early: in stage 23 nothing
    // shows after 361 frames and the clear comes with the next, 362.
    game.frames(c.clearFrame - 1);
    EXPECT_FALSE(game.showing("ClearGameOverScene"));
    game.frames(1);
    for (const Moment& m : c.moments)
        EXPECT_TRUE(game.tracedAt(tapped + m.frame, m.event)) << m.event;
    for (const Moment& m : std::vector<Moment>{{c.clearFrame, "store whatgetmoney " + std::to_string(c.money)},
                                               {c.clearFrame, "store cleargameover 1"},
                                               {c.clearFrame, "add ClearGameOverScene z=1001"}})
        EXPECT_TRUE(game.tracedAt(tapped + m.frame, m.event)) << m.event;
    // A clear must leave this count alone.
    EXPECT_TRUE(game.traceOf("store gameovercnt").empty());
    EXPECT_TRUE(game.visible("Stage/wifemoney2.png"));
    EXPECT_FALSE(game.visible("Stage/money.png"));
}

TEST_P(OneTapStageTest, ASecondTapAndTheMenuAnswerNothingOnceTheSceneRuns) {
    const OneTapCase& c = GetParam();
    GameHarness game;
    game.bootIntoStage(c.stage);
    // Before the tap the menu opens and closes as anywhere.
    game.tap(kMenuButton);
    ASSERT_TRUE(game.showing("MenuPopup"));
    game.tap({498, 785});
    ASSERT_FALSE(game.showing("MenuPopup"));

    // The menu opened and closed just above, so its click has to leave the trace before the check
    // that the menu stays silent.
    game.clearTrace();
    game.tap(c.coin);
    const long tapped = game.frame();
    game.frames(5);
    game.tap(c.coin);
    game.tap(kMenuButton);
    EXPECT_FALSE(game.showing("MenuPopup"));
    EXPECT_TRUE(game.traceOf("effect Sound/menuclick").empty());
    // Five frames have passed already, so this runs to five beyond the clear. A scene restarted by
    // the second tap would clear in stage 23 at frame 367 instead of 362.
    game.frames(c.clearFrame);
    EXPECT_TRUE(game.tracedAt(tapped + c.clearFrame, "store cleargameover 1")) << "the second tap restarted nothing";
    // Stage 24 plays the same sound at both of its moments, so each lookup finds two; the two
    // sounds of stage 23 differ and are found once each.
    for (const Moment& m : c.moments)
        EXPECT_EQ(game.traceOf(m.event).size(), c.stage == 24 ? 2u : 1u) << m.event;
}

TEST_P(OneTapStageTest, TheCoinAreaTakesItsEdgesAndNothingBeside) {
    const OneTapCase& c = GetParam();
    for (bool inside : {true, false}) {
        for (Point touch : inside ? c.inside : c.beside) {
            // A touch that hits sets the scene going, so each point gets a game of its own.
            GameHarness game;
            game.bootIntoStage(c.stage);
            game.tap(touch);
            // Runs as long as a hit needs to reach the clear; for a point beside the coin, the
            // same wait must bring up no end screen at all.
            game.frames(c.clearFrame);
            EXPECT_EQ(game.showing("ClearGameOverScene"), inside) << "touch at (" << touch.x << ", " << touch.y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stages23And24, OneTapStageTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

TEST(Stage23Scene, TheThreadGrowsToTheCoinAndWindsItUpToTheHand) {
    GameHarness game;
    game.bootIntoStage(23);
    game.tap({448, 527});
    const long tapped = game.frame();
    EXPECT_TRUE(game.visible("Stage/spiderhand.png"));
    struct Thread {
        int frame;
        float width;
        Point coin;
    };
    // It grows 20 a frame after the spider is heard (40), winds up 3 a frame
    // after the pull is heard (58 + 70), and stops at 18 with the coin at
    // the hand.
    for (const Thread& t : {Thread{41, 20, {411, 490}}, Thread{58, 360, {411, 490}}, Thread{128, 360, {411, 490}},
                            Thread{129, 357, {408, 493}}, Thread{242, 18, {69, 832}}, Thread{271, 18, {69, 832}}}) {
        // Advances by the difference to the wanted frame, 41 at first and then 17 to reach 58, so
        // the rows must stand in rising order.
        game.frames(static_cast<int>(tapped + t.frame - game.frame()));
        const Sprite& thread = game.shown("Stage/spidersil.png");
        ASSERT_TRUE(thread.region()) << "frame " << t.frame;
        EXPECT_FLOAT_EQ(thread.region()->width, t.width) << "frame " << t.frame;
        EXPECT_FLOAT_EQ(thread.region()->height, 359);
        EXPECT_FLOAT_EQ(thread.anchorPoint().y, 1);
        EXPECT_FLOAT_EQ(thread.position().y, 873);
        // The coin moves with the winding, three off x and three onto y each frame. From 128 to
        // 242 that is 114 frames or 342 units, from (411, 490) to (69, 832), while the width falls
        // from 360 to 18.
        EXPECT_FLOAT_EQ(game.shown("Stage/money.png").position().x, t.coin.x) << "frame " << t.frame;
        EXPECT_FLOAT_EQ(game.shown("Stage/money.png").position().y, t.coin.y) << "frame " << t.frame;
    }
    // The last row stopped at 271, so the thread, hand and coin are gone at 272; the two pictures
    // checked next come at 301 and 302.
    game.frames(1);
    for (const char* gone : {"Stage/spidersil.png", "Stage/spiderhand.png", "Stage/money.png"})
        EXPECT_FALSE(game.visible(gone)) << gone;
    game.frames(29);
    EXPECT_TRUE(game.visible("Stage/wifemoney1.png"));
    game.frames(1);
    EXPECT_TRUE(game.visible("Stage/wifemoney2.png"));
}

TEST(Stage24Scene, TheFlashOpensAndClosesAroundTheVisitor) {
    GameHarness game;
    game.bootIntoStage(24);
    game.tap({448, 430});
    const long tapped = game.frame();
    struct Shown {
        int frame;
        const char* picture;
        bool visible;
    };
    // The second flash repeats the first 215 frames later: its first picture comes at 216 instead
    // of 1, the second at 219 instead of 4, and it is gone at 231 instead of 16. Pairs such as 15
    // and 16 pin a change to one frame.
    for (const Shown& s : std::vector<Shown>{
             {1, "Stage/teleport1.png", true},     {4, "Stage/teleport2.png", true},
             {7, "Stage/teleport3.png", true},     {10, "Stage/teleport2.png", true},
             {15, "Stage/teleport1.png", true},    {15, "Action/action20-1.png", false},
             {16, "Stage/teleport1.png", false},   {16, "Action/action20-1.png", true},
             {65, "Action/action21.png", false},   {66, "Action/action21.png", true},
             {66, "Action/action20-2.png", true},  {136, "Action/action20-3.png", true},
             {136, "Action/action21.png", false},  {136, "Stage/money.png", false},
             {215, "Action/action20-3.png", true}, {216, "Action/action20-3.png", false},
             {216, "Stage/teleport1.png", true},   {219, "Stage/teleport2.png", true},
             {231, "Stage/teleport1.png", false},  {259, "Stage/wifemoney1.png", true},
             {260, "Stage/wifemoney2.png", true},
         }) {
        // Rows that share a frame advance by 0, so several pictures can be checked in the same
        // moment; a row out of order would ask for a negative count.
        game.frames(static_cast<int>(tapped + s.frame - game.frame()));
        EXPECT_EQ(game.visible(s.picture), s.visible) << s.picture << " at frame " << s.frame;
        if (s.visible) {
            EXPECT_FLOAT_EQ(game.shown(s.picture).anchorPoint().x, 0) << s.picture;
        }
    }
    EXPECT_FLOAT_EQ(game.shown("Stage/wifemoney2.png").position().x, 427);
}

}  // namespace
