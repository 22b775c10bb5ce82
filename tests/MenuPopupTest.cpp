/*
 * Drives the in-stage menu card with simulated touches, back keys and frames, and checks what it
 * shows, stores and plays and where it leads. The fixture boots into stage 1 with music on;
 * opening the card for another stage means storing "selectstage" before the menu button is tapped,
 * without entering that stage. Results are read from the visible pictures, the stored values and a
 * trace whose lines begin with a frame number.
 */
#include "tests/support/GameHarness.h"
#include "tests/support/TapPoints.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace tap;

constexpr Point kClose{498, 785};
constexpr Point kStageList{200, 560};
constexpr Point kRestart{460, 560};
constexpr Point kHowToPlay{320, 430};
constexpr Point kEffects{420, 690};
// Coin and hammer points lie ten units apart; the tests tell them apart by the stage the card is
// opened for, 10 for the coin and 14 for the hammer.
constexpr Point kCoin{160, 790};
constexpr Point kHammer{170, 800};

// The card is opened the way a player opens it, from stage 1; the stage it
// stands for is whatever "selectstage" says.
class MenuPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored before the boot so that music is on from the start; the music switch test counts
        // on this 1 for its first effective tap to be a stop.
        game.stored("backgroundsoundonoff", 1);
        game.bootIntoStage(1);
    }

    // A failed assertion returns from this helper alone; the calling test carries on and reports
    // its own failures as well.
    void openMenu(int asStage = 1) {
        game.stored("selectstage", asStage);
        game.tap(kMenuButton);
        ASSERT_TRUE(game.showing("MenuPopup"));
    }

    // Builds the trace line of an event in the current frame, such as "120 music stop" in frame
    // 120, so it must be called before further frames run.
    std::string now(const std::string& event) const { return std::to_string(game.frame()) + " " + event; }

    GameHarness game;
};

TEST_F(MenuPopupTest, TheCardShowsTheSwitchesAsSaved) {
    // Stored after the boot and still shown, so the card has to read its switches when it opens.
    game.stored("effectsoundonoff", 0);
    openMenu();
    EXPECT_TRUE(game.visible("popup/menupopup.png"));
    EXPECT_TRUE(game.visible("popup/backgroundbuttonon.png"));
    EXPECT_TRUE(game.visible("popup/effectbuttonoff.png"));
    EXPECT_FALSE(game.visible("Stage/money.png"));
    for (const char* cover : {"popup/xbuttoncover.png", "popup/menucover1.png"})
        EXPECT_FALSE(game.visible(cover));
}

TEST_F(MenuPopupTest, CloseButtonClearsTheLockAndHandsTheStageBack) {
    openMenu();
    // A lock above 0 gives the check at the end its meaning: no frames are run in between, so only
    // the close can have brought it to 0.
    game.stored("backbuttoncnt", 2);
    game.down(kClose);
    EXPECT_TRUE(game.traced(now("effect Sound/xbutton.mp3")));
    ASSERT_TRUE(game.visible("popup/xbuttoncover.png"));
    EXPECT_FLOAT_EQ(game.sprite("popup/xbuttoncover.png")->position().x, 373) << "a child of the card";
    game.move({440, 727});  // outside the press area but inside the release area
    EXPECT_TRUE(game.visible("popup/xbuttoncover.png"));
    game.up({440, 727});
    EXPECT_FALSE(game.showing("MenuPopup"));
    EXPECT_EQ(game.value("menuonoff"), 0);
    EXPECT_EQ(game.value("backbuttoncnt"), 0);
}

TEST_F(MenuPopupTest, TheMusicSwitchTakesThePressFurtherLeftThanTheRelease) {
    openMenu();
    // At x 120 the tap changes nothing, because its release falls left of the release area; at 140
    // both the press and the release count.
    game.tap({120, 690});
    EXPECT_EQ(game.value("backgroundsoundonoff"), 1);
    EXPECT_TRUE(game.traceOf("music").empty());

    game.tap({140, 690});
    EXPECT_TRUE(game.traced(now("music stop")));
    EXPECT_EQ(game.value("backgroundsoundonoff"), 0);
    EXPECT_TRUE(game.visible("popup/backgroundbuttonoff.png"));
    game.tap({140, 690});
    EXPECT_TRUE(game.traced(now("music play Sound/backmainandroid.mp3 loop")));
    EXPECT_TRUE(game.visible("popup/backgroundbuttonon.png"));
    EXPECT_TRUE(game.showing("MenuPopup"));
}

TEST_F(MenuPopupTest, TheEffectsSwitchFlipsAndADamagedValueCountsAsOff) {
    openMenu();
    game.tap(kEffects);
    EXPECT_EQ(game.value("effectsoundonoff"), 0);
    EXPECT_TRUE(game.visible("popup/effectbuttonoff.png"));
    // Cleared so that the list below holds the second tap alone, which begins with the switch at
    // 0.
    game.clearTrace();
    game.tap(kEffects);
    EXPECT_TRUE(game.traceOf("effect").empty()) << "the press sounded while effects were off";
    EXPECT_EQ(game.value("effectsoundonoff"), 1);

    // 7 is neither on nor off. The tap leads to 1, as from 0; had 7 counted as on, it would have
    // led to 0.
    game.stored("effectsoundonoff", 7);
    game.tap(kEffects);
    EXPECT_EQ(game.value("effectsoundonoff"), 1);
}

TEST_F(MenuPopupTest, StageListAndRestartLeaveTheStage) {
    struct Case {
        Point button;
        const char* cover;
        const char* screen;
    };
    for (const Case& c : {Case{kStageList, "popup/menucover3.png", "SelectScene"},
                          Case{kRestart, "popup/menucover4.png", "StageEntryScene"}}) {
        // The case before ended on another screen, so each one goes back into stage 1 first.
        game.enterStage(1);
        openMenu(1);
        game.down(c.button);
        EXPECT_TRUE(game.visible(c.cover)) << c.screen;
        game.up(c.button);
        // The release only asks for the change of screen; the stage is still the running one until
        // the next frame.
        EXPECT_EQ(game.screen(), "Stage1");
        game.frames(1);
        EXPECT_EQ(game.screen(), c.screen);
        EXPECT_EQ(game.value("selectstage"), 1);
        EXPECT_EQ(game.value("mystage"), 1);
    }
}

TEST_F(MenuPopupTest, InStageNineRestartIsTheWayOn) {
    struct Case {
        int mystage;
        int mystageAfter;
    };
    // Progress is raised to 10 but never lowered: 9 becomes 10, while 12 stays 12. The stage to
    // play becomes 10 in both cases.
    for (const Case& c : {Case{9, 10}, Case{12, 12}}) {
        game.enterStage(1);
        game.stored("mystage", c.mystage);
        openMenu(9);
        EXPECT_TRUE(game.visible("Stage/nextengpopup.png"));
        game.tap(kRestart);
        EXPECT_EQ(game.value("mystage"), c.mystageAfter);
        EXPECT_EQ(game.value("selectstage"), 10);
        game.frames(1);
        EXPECT_EQ(game.screen(), "StageEntryScene");
    }
}

TEST_F(MenuPopupTest, HowToPlayOpensOverTheCard) {
    openMenu();
    game.tap(kHowToPlay);
    EXPECT_TRUE(game.traced(now("add DescriptionPopup z=1000")));
    EXPECT_TRUE(game.showing("MenuPopup"));
}

TEST_F(MenuPopupTest, TheCardFollowsTheLanguage) {
    // Set after the stage was entered, so the card must choose its pictures by the language in
    // force when it opens.
    game.language(Language::Korean);
    openMenu();
    EXPECT_TRUE(game.visible("popup/kormenupopup.png"));
    EXPECT_TRUE(game.visible("popup/korbackgroundbuttonon.png"));
    EXPECT_TRUE(game.visible("popup/koreffectbuttonon.png"));
}

TEST_F(MenuPopupTest, OneBackKeyClosesTheHowToPlayPopupButNotTheCardBeneath) {
    openMenu();
    game.tap(kHowToPlay);
    game.back();
    EXPECT_FALSE(game.showing("DescriptionPopup"));
    EXPECT_TRUE(game.showing("MenuPopup"));
    // A back key is ignored while "backbuttoncnt" is above 0, and the count falls by one a frame,
    // so three frames clear a count of up to 3.
    game.frames(3);
    game.back();
    EXPECT_FALSE(game.showing("MenuPopup"));
}

TEST_F(MenuPopupTest, TheCoinOfStageTenCanBeTakenEachTime) {
    for (int time = 0; time < 2; ++time) {
        // Put back to 0 each round, so that the 1 read below is the work of this round's press.
        game.stored("menumoney", 0);
        openMenu(10);
        ASSERT_TRUE(game.visible("Stage/money.png"));
        EXPECT_FLOAT_EQ(game.sprite("Stage/money.png")->position().x, 126);
        // The coin answers to the press, not the release: the card is gone before the finger
        // lifts. The release further down ends the touch before the next round.
        game.down(kCoin);
        EXPECT_FALSE(game.showing("MenuPopup"));
        EXPECT_EQ(game.value("menumoney"), 1);
        game.up(kCoin);
    }
}

TEST_F(MenuPopupTest, TheHammerOfStageFourteenAnswersOnlyWhileNotFound) {
    openMenu(14);
    ASSERT_TRUE(game.visible("Stage/menumangchi.png"));
    EXPECT_FLOAT_EQ(game.sprite("Stage/menumangchi.png")->position().x, 149);
    game.tap(kHammer);
    EXPECT_FALSE(game.showing("MenuPopup"));
    EXPECT_EQ(game.value("menumoney"), 1);
    EXPECT_EQ(game.value("menuonoff"), 0);

    // "menumoney" is still 1 from the first take, so this time the hammer is not drawn and the
    // same tap leaves the card open.
    openMenu(14);
    EXPECT_FALSE(game.visible("Stage/menumangchi.png"));
    game.tap(kHammer);
    EXPECT_TRUE(game.showing("MenuPopup"));
}

TEST_F(MenuPopupTest, TheBackKeyClosesOnceTheLockHasRunDown) {
    openMenu();
    // From 3, two frames leave 1, which still blocks the key; a third leaves 0. The frame after
    // that writes nothing, so the trace holds three stores: 2, 1 and 0.
    game.stored("backbuttoncnt", 3);
    game.back();
    EXPECT_TRUE(game.showing("MenuPopup"));
    game.frames(2);
    EXPECT_EQ(game.value("backbuttoncnt"), 1);
    game.back();
    EXPECT_TRUE(game.showing("MenuPopup"));
    game.frames(1);
    EXPECT_EQ(game.value("backbuttoncnt"), 0);
    game.frames(1);
    EXPECT_EQ(game.traceOf("store backbuttoncnt").size(), 3u) << "it stops at 0";
    game.back();
    EXPECT_TRUE(game.traced(now("effect Sound/xbutton.mp3")));
    EXPECT_FALSE(game.showing("MenuPopup"));
    EXPECT_EQ(game.value("menuonoff"), 0);
}

}  // namespace
