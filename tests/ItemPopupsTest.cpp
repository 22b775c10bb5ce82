/*
 * Checks the two cards GetItemPopup and FullPopup over a running stage 1. A tap on the can opener
 * brings up the first through the game itself, while the second is put on the scene directly. What
 * follows is read back as visible pictures, trace entries and stored values. Closing a card
 * reports to the stage through the stored okonoff, where a waiting 1 becomes 2.
 */
#include "platform/Director.h"
#include "stage_framework/FullPopup.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TapPoints.h"
#include "ui/Popup.h"

#include <gtest/gtest.h>

namespace {

using namespace tap;

constexpr Point kCanOpener{70, 230};
constexpr Point kWardrobe{240, 450};

class ItemPopupsTest : public ::testing::Test {
protected:
    void SetUp() override { game.bootIntoStage(1); }

    void openFullPopup() { openPopup(*game.director().runningScene(), FullPopup::createScene(), 1000); }

    GameHarness game;
};

TEST_F(ItemPopupsTest, TheGetItemCardShowsThePickedUpItem) {
    game.tap(kCanOpener);
    // The entry carries the frame read right after the tap, so a card opening even one frame later
    // fails.
    EXPECT_TRUE(game.traced(std::to_string(game.frame()) + " add GetItemPopup z=999"));
    EXPECT_EQ(game.traceOf("effect Sound/getitem.mp3").size(), 1u);
    ASSERT_TRUE(game.visible("GetItem/Getitems15.png"));
    EXPECT_FLOAT_EQ(game.sprite("GetItem/Getitems15.png")->position().x, 320);
    EXPECT_TRUE(game.visible("GetItem/getitem.png"));
    EXPECT_FALSE(game.visible("Item/getitembuttoncover.png"));
}

TEST_F(ItemPopupsTest, TheCardsFollowTheLanguage) {
    game.language(Language::Japanese);
    game.tap(kCanOpener);
    EXPECT_TRUE(game.visible("GetItem/japgetitem.png"));
    // The first card is still up; the full card is created only after the switch and must pick up
    // the new language.
    game.language(Language::Korean);
    openFullPopup();
    EXPECT_TRUE(game.visible("GetItem/koritemfullpopup.png"));
}

TEST_F(ItemPopupsTest, ClosingAnswersAWaitingStageOnly) {
    for (int waiting : {0, 1}) {
        game.stored("okonoff", waiting);
        game.tap(kCanOpener);
        game.tap(kGetItemOk);
        EXPECT_FALSE(game.showing("GetItemPopup"));
        EXPECT_EQ(game.value("okonoff"), waiting == 1 ? 2 : 0);
        // The stage is entered afresh so the second round finds the can opener to pick up again.
        game.enterStage(1);
    }
}

TEST_F(ItemPopupsTest, TheOkButtonFollowsPressAndRelease) {
    struct Case {
        const char* name;
        bool full;
        Point ok;
        Point outside;
    };
    for (const Case& c : {Case{"get item", false, kGetItemOk, {317, 460}}, Case{"full", true, kFullOk, {317, 480}}}) {
        const char* popup = c.full ? "FullPopup" : "GetItemPopup";
        if (c.full)
            openFullPopup();
        else
            game.tap(kCanOpener);
        // Drops the sounds of opening the card, so the count of button sounds below starts at
        // zero.
        game.clearTrace();

        game.down(c.ok);
        EXPECT_TRUE(game.traced(std::to_string(game.frame()) + " effect Sound/getitembutton.mp3")) << c.name;
        EXPECT_TRUE(game.visible("Item/getitembuttoncover.png")) << c.name;
        game.move(c.outside);
        EXPECT_FALSE(game.visible("Item/getitembuttoncover.png")) << c.name;
        game.up(c.outside);
        EXPECT_TRUE(game.showing(popup)) << c.name;

        // A touch beside the card is swallowed: the wardrobe stays shut.
        game.tap(kWardrobe);
        game.frames(50);
        EXPECT_TRUE(game.traceOf("effect Sound/nock").empty()) << c.name;
        // One sound for the first press alone: sliding off, letting go outside and tapping the
        // wardrobe add none.
        EXPECT_EQ(game.traceOf("effect Sound/getitembutton").size(), 1u) << c.name;

        game.down(c.ok);
        game.move(c.outside);
        game.move(c.ok);
        game.up(c.ok);
        EXPECT_FALSE(game.showing(popup)) << c.name;
    }
}

TEST_F(ItemPopupsTest, TheBackKeyClosesOnlyWhileTheLockIsDown) {
    game.tap(kCanOpener);
    game.stored("backbuttoncnt", 2);
    // No frame runs between storing the lock and the key, so the lock still stands at 2 here.
    game.back();
    EXPECT_TRUE(game.showing("GetItemPopup"));
    EXPECT_TRUE(game.traceOf("effect Sound/getitembutton").empty());
    game.stored("backbuttoncnt", 0);
    game.stored("okonoff", 1);
    game.back();
    EXPECT_FALSE(game.showing("GetItemPopup"));
    EXPECT_EQ(game.traceOf("effect Sound/getitembutton").size(), 1u);
    EXPECT_EQ(game.value("okonoff"), 2);
    EXPECT_EQ(game.value("backbuttoncnt"), 0) << "the item cards raise no lock of their own";

    openFullPopup();
    game.back();
    EXPECT_FALSE(game.showing("FullPopup"));
}

}  // namespace
