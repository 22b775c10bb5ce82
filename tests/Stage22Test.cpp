/*
 * Checks stage 22, where husband and wife play hands against each other and the place of a charm
 * settles who can win. One test plays the three hands with the charm in each of three places; the
 * fixture tests then follow the winning path and the handling of the hand buttons. A bout counts
 * its frames from the release of a button, and putting the charm on the husband has a count of its
 * own, during which the buttons are dead.
 */
#include "tests/support/GameHarness.h"
#include "tests/support/ItemMoves.h"
#include "tests/support/TapPoints.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace tap;

constexpr Point kCharm{540, 755};
constexpr Point kHusbandsHead{107, 735};
constexpr Point kMoney{321, 387};
// Middles of buttons about 130 pixels wide: the third runs from 481 to 610 and from 184 to 313, so
// its middle is near 545, 248.
const std::vector<Point> kHands{{95, 248}, {320, 248}, {545, 248}};

// From the hand chosen.
constexpr int kHandsShow = 30;
constexpr int kReaction = 180;
constexpr int kBoutEnds = 280;
// From the charm put on the husband.
constexpr int kHandOverEnds = 200;

enum class Charm { OnWife, Carried, OnHusband };

// The steps add up, since carrying the charm is the first half of putting it on him. The wait
// after the drop is needed: a hand tapped during the hand-over is ignored, and the bout would not
// start.
void placeCharm(GameHarness& game, Charm charm) {
    if (charm == Charm::OnWife) return;
    pickUp(game, kCharm);
    if (charm == Charm::Carried) return;
    dropAt(game, kHusbandsHead);
    game.frames(kHandOverEnds);
}

// His picture follows the hand tapped, wherever the charm is; hers depends on the charm too. Equal
// last numbers are a draw. While she wears the charm she shows the hand that beats his, while it
// is carried she matches him, and once he wears it she shows 27-2 for each hand, so hand 2 wins,
// hand 1 draws and hand 3 loses.
TEST(Stage22Bouts, WhereTheCharmIsDecidesEveryBout) {
    struct Case {
        Charm charm;
        int hand;
        const char* husband;
        const char* wife;
        int gameOver;  // 0: a win
    };
    const std::vector<Case> cases{
        {Charm::OnWife, 1, "Action/action26-2.png", "Action/action27-4.png", 17},
        {Charm::OnWife, 2, "Action/action26-4.png", "Action/action27-3.png", 17},
        {Charm::OnWife, 3, "Action/action26-3.png", "Action/action27-2.png", 17},
        {Charm::Carried, 1, "Action/action26-2.png", "Action/action27-2.png", 18},
        {Charm::Carried, 2, "Action/action26-4.png", "Action/action27-4.png", 18},
        {Charm::Carried, 3, "Action/action26-3.png", "Action/action27-3.png", 18},
        {Charm::OnHusband, 1, "Action/action26-2.png", "Action/action27-2.png", 18},
        {Charm::OnHusband, 2, "Action/action26-4.png", "Action/action27-2.png", 0},
        {Charm::OnHusband, 3, "Action/action26-3.png", "Action/action27-2.png", 17},
    };
    for (const Case& c : cases) {
        // A lost or drawn bout ends in game over, so each case gets a game of its own.
        GameHarness game;
        game.bootIntoStage(22);
        placeCharm(game, c.charm);
        game.clearTrace();
        game.tap(kHands[c.hand - 1]);
        const long chosen = game.frame();
        const std::string what =
            "charm " + std::to_string(static_cast<int>(c.charm)) + " hand " + std::to_string(c.hand);
        game.frames(kHandsShow - 1);
        EXPECT_TRUE(game.visible("Action/action26-1.png")) << what;
        game.frames(1);
        EXPECT_TRUE(game.tracedAt(chosen + kHandsShow, "effect Sound/hick.mp3")) << what;
        EXPECT_TRUE(game.visible(c.husband)) << what;
        EXPECT_TRUE(game.visible(c.wife)) << what;
        game.frames(kReaction - kHandsShow);
        // Unless he wins, he cries out and shows 26-6; unless she wins, she does the same with
        // 27-6. A draw, 18, therefore shows both.
        const bool won = c.gameOver == 0, drawn = c.gameOver == 18;
        EXPECT_EQ(game.tracedAt(chosen + kReaction, "effect Sound/voiceaaa.mp3"), !won) << what;
        EXPECT_EQ(game.tracedAt(chosen + kReaction, "effect Sound/hunai.mp3"), won || drawn) << what;
        EXPECT_EQ(game.visible("Action/action26-6.png"), !won) << what;
        EXPECT_EQ(game.visible("Action/action27-6.png"), won || drawn) << what;
        game.frames(kBoutEnds - kReaction - 1);
        EXPECT_FALSE(game.showing("ClearGameOverScene")) << what;
        game.frames(1);
        // A win leaves the stage running, so the checks below, which expect the figures to be
        // gone, do not apply to it.
        if (won) {
            EXPECT_FALSE(game.showing("ClearGameOverScene")) << what;
            EXPECT_TRUE(game.traceOf("store gameovercnt").empty()) << what;
            continue;
        }
        EXPECT_TRUE(game.gameOverAt(chosen + kBoutEnds, c.gameOver)) << what;
        EXPECT_FALSE(game.visible("Action/action26-6.png")) << what;
        EXPECT_FALSE(game.visible("Action/action26-5.png")) << "the charm goes with him: " << what;
        EXPECT_FALSE(game.visible("Action/action27-6.png")) << what;
        EXPECT_EQ(game.visible("Action/action27-5.png"), c.charm == Charm::OnWife) << what;
    }
}

class Stage22Test : public ::testing::Test {
protected:
    void SetUp() override { game.bootIntoStage(22); }
    GameHarness game;
};

TEST_F(Stage22Test, TheCharmPutOnHimThenAWonBoutFreesTheMoney) {
    game.tap(kMoney);
    EXPECT_FALSE(game.showing("ClearGameOverScene")) << "the money is not free yet";
    game.tap(kCharm);
    EXPECT_TRUE(game.tracedAt(game.frame(), "store getitemscnt 23"));
    EXPECT_FALSE(game.visible("Action/action27-5.png"));
    game.tap(kGetItemOk);
    // A miss sends the charm back to the inventory, so the next drop needs no new pick-up.
    dropAt(game, {107, 669});
    EXPECT_TRUE(game.visible("ItemInven/item23.png")) << "just below his head";
    const long handedOver = dropAt(game, {55, 800});
    EXPECT_TRUE(game.tracedAt(handedOver, "effect Sound/sansin.mp3"));
    ASSERT_TRUE(game.visible("Action/action26-5.png"));
    EXPECT_FLOAT_EQ(game.shown("Action/action26-5.png").position().x, 0);
    EXPECT_FLOAT_EQ(game.shown("Action/action26-5.png").position().y, 350);
    EXPECT_FALSE(game.visible("ItemInven/item23.png"));
    EXPECT_EQ(game.value("itemfullonoff"), 0);

    // The hand-over plays out untouched.
    game.frames(60);
    EXPECT_TRUE(game.visible("Action/action27-7.png"));
    game.tap(kHands[1]);
    EXPECT_TRUE(game.traceOf("effect Sound/buttontouch").empty());
    game.frames(80);
    EXPECT_TRUE(game.tracedAt(handedOver + 140, "effect Sound/voicebyuck.mp3"));
    EXPECT_TRUE(game.visible("Action/action26-7.png"));
    // 60 + 80 + 59 makes 199, the last frame in which the hands are dead; one more and he stands
    // ready in 26-1.
    game.frames(59);
    game.tap(kHands[1]);
    EXPECT_TRUE(game.traceOf("effect Sound/buttontouch").empty());
    game.frames(1);
    EXPECT_TRUE(game.visible("Action/action26-1.png"));

    game.tap(kHands[1]);
    game.frames(kReaction);
    EXPECT_TRUE(game.visible("Action/action27-6.png"));
    // The hands still answer after a win: another win changes nothing.
    game.tap(kHands[1]);
    // As long as a lost bout takes to reach its game over, so that its absence means something.
    game.frames(kBoutEnds);
    EXPECT_FALSE(game.showing("ClearGameOverScene"));
    game.tap(kMoney);
    const long taken = game.frame();
    // Taking the money is logged one frame after the tap, not in the frame of the tap.
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(taken + 1, "store whatgetmoney 6"));
    EXPECT_TRUE(game.tracedAt(taken + 1, "store cleargameover 1"));
    for (const char* gone : {"Action/action26-4.png", "Action/action26-5.png", "Stage/money.png"})
        EXPECT_FALSE(game.visible(gone)) << gone;
    EXPECT_TRUE(game.visible("Action/action27-6.png"));
}

TEST_F(Stage22Test, AHandButtonChoosesOnlyWhenLetGoOnItself) {
    const float corners[] = {30, 256, 481};
    for (std::size_t i = 0; i < kHands.size(); ++i) {
        game.down(kHands[i]);
        ASSERT_TRUE(game.visible("Stage/sadaributtoncover.png")) << i;
        const Sprite& cover = game.shown("Stage/sadaributtoncover.png");
        EXPECT_FLOAT_EQ(cover.position().x, corners[i]);
        EXPECT_FLOAT_EQ(cover.position().y, 184);
        EXPECT_EQ(cover.z(), 54);
        // 314 is one above the top edge, the smallest step that leaves the button.
        game.move({kHands[i].x, 314});
        EXPECT_FALSE(game.visible("Stage/sadaributtoncover.png"));
        game.up({kHands[i].x, 314});
    }
    // Time enough for a whole bout: hick would sound at frame 30 if a hand had been chosen.
    game.frames(kBoutEnds);
    EXPECT_EQ(game.traceOf("effect Sound/buttontouch").size(), 3u);
    EXPECT_TRUE(game.traceOf("effect Sound/hick").empty());
    // Its edges count.
    game.down({481, 184});
    // Leaving the button does not cancel the press: coming back to its far corner shows the cover
    // again, and the release there plays hand 3.
    game.move({300, 600});
    game.move({610, 313});
    EXPECT_TRUE(game.visible("Stage/sadaributtoncover.png"));
    game.up({610, 313});
    game.frames(kHandsShow);
    EXPECT_TRUE(game.visible("Action/action26-3.png"));
}

}  // namespace
