/*
 * Plays stage 9, where the menu button has fallen off and lies in the room as item 26. The
 * button's place stays dead until the item is picked up and dropped in the top right corner; after
 * that it opens the menu as usual. There is no win or game over to wait for, so the way out is the
 * next button on the menu card, which stores the new stage and goes to stage 10.
 */
#include "tests/support/GameHarness.h"
#include "tests/support/ItemMoves.h"
#include "tests/support/TapPoints.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace tap;

constexpr Point kFallenMenu{220, 280};
constexpr Point kNextStage{466, 560};

class Stage9Test : public ::testing::Test {
protected:
    void SetUp() override { game.bootIntoStage(9); }

    GameHarness game;
};

TEST_F(Stage9Test, TheMenuButtonsPlaceIsDeadUntilTheButtonIsBack) {
    // Two similar names are in play: Stage/menucover.png hides the empty place, while
    // Button/menucover.png is the look of a pressed button.
    EXPECT_TRUE(game.visible("Stage/menucover.png"));
    EXPECT_TRUE(game.visible("Stage/menu.png"));
    // Press and release are sent apart so the missing pressed look can be checked while the finger
    // is down.
    game.down(kMenuButton);
    EXPECT_FALSE(game.visible("Button/menucover.png"));
    game.up(kMenuButton);
    EXPECT_FALSE(game.showing("MenuPopup"));
    EXPECT_TRUE(game.traceOf("effect Sound/menuclick").empty());

    // Carried, it does not work either.
    pickUp(game, kFallenMenu);
    EXPECT_EQ(game.value("getitemscnt"), 26);
    EXPECT_FALSE(game.visible("Stage/menu.png"));
    game.tap(kMenuButton);
    EXPECT_FALSE(game.showing("MenuPopup"));

    // The drop ends with a release right on the button's place. A press must begin there to count,
    // so no menu opens.
    dropAt(game, kMenuButton);
    EXPECT_TRUE(game.tracedAt(game.frame(), "effect Sound/menuitem.mp3"));
    EXPECT_EQ(game.value("itemfullonoff"), 0);
    EXPECT_FALSE(game.visible("Stage/menucover.png"));
    EXPECT_FALSE(game.visible("ItemInven/item26.png"));
    EXPECT_FALSE(game.showing("MenuPopup")) << "putting it back is no press";

    game.down(kMenuButton);
    EXPECT_TRUE(game.visible("Button/menucover.png"));
    game.up(kMenuButton);
    EXPECT_TRUE(game.showing("MenuPopup"));
    EXPECT_EQ(game.value("menuonoff"), 1);
}

TEST(Stage9Corner, TheWholeTopRightCornerTakesTheButtonBack) {
    struct Case {
        Point release;
        bool back;
    };
    // The corner begins at x 520 and y 880 and has no outer limit, as (700, 1300) still counts.
    // The misses at x 519 and y 879 lie one point outside.
    const std::vector<Case> cases{
        {{520, 880}, true},   {{639, 1135}, true}, {{600, 1000}, true}, {{700, 1300}, true},
        {{519, 1000}, false}, {{600, 879}, false}, {{320, 500}, false},
    };
    for (const Case& c : cases) {
        GameHarness game;
        game.bootIntoStage(9);
        pickUp(game, kFallenMenu);
        dropAt(game, c.release);
        // The cover goes exactly when the button is back, hence the negated value.
        EXPECT_EQ(game.visible("Stage/menucover.png"), !c.back) << c.release.x << ", " << c.release.y;
        if (c.back) continue;
        // Back in the slot, to be tried again.
        ASSERT_TRUE(game.visible("ItemInven/item26.png"));
        EXPECT_FLOAT_EQ(game.shown("ItemInven/item26.png").position().x, 320);
        EXPECT_FLOAT_EQ(game.shown("ItemInven/item26.png").position().y, 75);
        EXPECT_EQ(game.value("itemfullonoff"), 1);
    }
}

TEST_F(Stage9Test, TheMenuIsPickedUpOnceAndTheStageNeverEndsOnItsOwn) {
    pickUp(game, kFallenMenu);
    // The slot is full now, yet the empty spot gives no full card either: it has stopped answering
    // altogether.
    game.tap(kFallenMenu);
    EXPECT_FALSE(game.showing("GetItemPopup"));
    EXPECT_FALSE(game.showing("FullPopup"));
    dropAt(game, {600, 1000});
    // With the slot free again the spot still gives nothing, so the item cannot be taken twice.
    game.tap(kFallenMenu);
    EXPECT_FALSE(game.showing("GetItemPopup"));
    EXPECT_EQ(game.traceOf("add GetItemPopup").size(), 1u);

    game.frames(3000);
    EXPECT_FALSE(game.showing("ClearGameOverScene"));
    EXPECT_EQ(game.value("cleargameover"), 0);
    // Its HUD stays up: the stage is never over.
    EXPECT_EQ(game.shown("Button/menu.png").opacity(), 255);
}

TEST(Stage9NextStage, TheCardsNextButtonOpensStage10AndUnlocksItOnlyOnce) {
    struct Case {
        int mystage;
        int mystageAfter;
    };
    // Stage 9 as the stored stage rises to 10, but a player already at 12 keeps 12 and loses no
    // progress.
    for (const Case& c : {Case{9, 10}, Case{12, 12}}) {
        GameHarness game;
        game.bootIntoStage(9);
        game.stored("mystage", c.mystage);
        pickUp(game, kFallenMenu);
        dropAt(game, {600, 1000});
        game.tap(kMenuButton);
        ASSERT_TRUE(game.showing("MenuPopup"));
        EXPECT_TRUE(game.visible("Stage/nextengpopup.png"));
        game.tap(kNextStage);
        EXPECT_EQ(game.value("selectstage"), 10);
        EXPECT_EQ(game.value("mystage"), c.mystageAfter);
        // The stored values change with the tap, but the new screen is there one frame later.
        game.frames(1);
        EXPECT_EQ(game.screen(), "StageEntryScene");
        EXPECT_TRUE(game.runUntil("Stage10", 400));
    }
}

}  // namespace
