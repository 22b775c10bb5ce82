/*
 * Checks the settings popup and the quit popup by playing the game through GameHarness: touches
 * and back keys go in as a player would give them, and the results are read from visible sprites,
 * stored values and a trace whose lines begin with a frame number. The helpers openSettings and
 * openQuitPopupOnTitle bring a fresh game to the open popup and return whether it shows, so the
 * tests assert on them before touching anything. Touches run no frames by themselves, so whatever
 * a scene counts down or picks up later needs game.frames() first.
 */
#include "tests/support/GameHarness.h"
#include "ui/OutsidePages.h"

#include <gtest/gtest.h>

namespace {

constexpr Point kSettingButton{440, 990};
constexpr Point kSettingClose{498, 785};
constexpr Point kMusicSwitch{220, 690};
constexpr Point kEffectSwitch{420, 690};
constexpr Point kStoreButton{320, 560};
constexpr Point kSocialButton{320, 430};
constexpr Point kQuitClose{493, 659};
constexpr Point kQuit{310, 454};

// The switch values go in after the grid stands and before the tap, so the popup is built from
// them. They are passed on unchecked, which lets a test open the popup on damaged values.
bool openSettings(GameHarness& game, int music, int effects) {
    if (!game.playToStageGrid(1)) return false;
    game.stored("backgroundsoundonoff", music);
    game.stored("effectsoundonoff", effects);
    game.tap(kSettingButton);
    return game.showing("SettingPopup");
}

// The title screen, waiting for its start button, with the quit popup open.
bool openQuitPopupOnTitle(GameHarness& game) {
    // A non-zero storycnt keeps the launch from going into the story, which would otherwise run
    // from frame 71 for over a thousand frames; with it the title is waiting by frame 170.
    game.stored("storycnt", 1);
    game.stored("mystage", 1);
    game.stored("effectsoundonoff", 1);
    game.boot();
    game.frames(170);
    game.back();
    // Without this wait a test's next back() would be ignored: two frames after the popup opens
    // the key is still locked, after three it works.
    game.frames(3);  // the title counts the lock down
    return game.showing("BackButtonPopup");
}

// Pressed at one point and released at another, the finger passing on the way.
void press(GameHarness& game, Point down, Point up) {
    game.down(down);
    game.move(up);
    game.up(up);
}

}  // namespace

TEST(SettingPopup, TheSwitchesShowTheStoredValues) {
    struct Case {
        int music, effects;
        const char* musicPicture;
        const char* effectPicture;
    };
    for (const Case& c : std::vector<Case>{{1, 1, "popup/backgroundbuttonon.png", "popup/effectbuttonon.png"},
                                           {0, 1, "popup/backgroundbuttonoff.png", "popup/effectbuttonon.png"},
                                           {1, 0, "popup/backgroundbuttonon.png", "popup/effectbuttonoff.png"},
                                           // A damaged value shows as off.
                                           {5, -1, "popup/backgroundbuttonoff.png", "popup/effectbuttonoff.png"}}) {
        // A new game per case, so that no stored value or open popup is carried over from the case
        // before.
        GameHarness game;
        ASSERT_TRUE(openSettings(game, c.music, c.effects));
        for (const char* file : {c.musicPicture, c.effectPicture}) {
            const Sprite* sprite = game.sprite(file);
            ASSERT_NE(sprite, nullptr) << file << " for " << c.music << "/" << c.effects;
            // Both switches' pictures are expected at one and the same point, so a single set of
            // checks serves them both.
            EXPECT_EQ(sprite->position().x, 95);
            EXPECT_EQ(sprite->position().y, 355);
            EXPECT_EQ(sprite->anchorPoint().x, 0);
        }
    }
}

TEST(SettingPopup, TheMusicSwitchStopsAndRestartsTheTitleMusic) {
    GameHarness game;
    ASSERT_TRUE(openSettings(game, 1, 1));
    // Drops the start of the title music from the trace; the comparison below expects the stop to
    // be the one music line.
    game.clearTrace();
    game.down(kMusicSwitch);
    EXPECT_TRUE(game.visible("popup/menucover1.png"));
    game.up(kMusicSwitch);
    // The number still holds for the tap further down, because a touch does not advance the frame.
    const std::string at = std::to_string(game.frame());
    EXPECT_EQ(game.value("backgroundsoundonoff"), 0);
    EXPECT_EQ(game.traceOf("music"), std::vector<std::string>{at + " music stop"});
    EXPECT_TRUE(game.visible("popup/backgroundbuttonoff.png"));
    EXPECT_FALSE(game.visible("popup/menucover1.png"));

    game.tap(kMusicSwitch);
    EXPECT_EQ(game.value("backgroundsoundonoff"), 1);
    EXPECT_EQ(game.traceOf("music").back(), at + " music play Sound/backmainandroid.mp3 loop");
    EXPECT_TRUE(game.visible("popup/backgroundbuttonon.png"));

    // Its press area reaches further left than its release area.
    press(game, {120, 700}, {120, 700});
    EXPECT_EQ(game.value("backgroundsoundonoff"), 1);
    press(game, {120, 700}, {328, 743});
    EXPECT_EQ(game.value("backgroundsoundonoff"), 0);

    // A damaged value is switched on like an off one.
    game.stored("backgroundsoundonoff", 4);
    game.tap(kMusicSwitch);
    EXPECT_EQ(game.value("backgroundsoundonoff"), 1);
}

TEST(SettingPopup, TheEffectSwitchSilencesLaterPressesButNotItsOwn) {
    GameHarness game;
    ASSERT_TRUE(openSettings(game, 1, 1));
    game.clearTrace();
    game.down(kEffectSwitch);
    EXPECT_TRUE(game.visible("popup/menucover2.png"));
    game.up(kEffectSwitch);
    EXPECT_EQ(game.value("effectsoundonoff"), 0);
    EXPECT_TRUE(game.visible("popup/effectbuttonoff.png"));
    EXPECT_EQ(game.traceOf("effect").size(), 1u);
    game.tap(kStoreButton);
    // This tap turns the effects on again but stays silent itself, because the setting was still
    // off when it was pressed. The count therefore stays at 1 until the social button raises it to
    // 2.
    game.tap(kEffectSwitch);
    EXPECT_EQ(game.traceOf("effect").size(), 1u);
    EXPECT_EQ(game.value("effectsoundonoff"), 1);
    EXPECT_TRUE(game.visible("popup/effectbuttonon.png"));
    game.tap(kSocialButton);
    EXPECT_EQ(game.traceOf("effect").size(), 2u);
}

TEST(SettingPopup, TheOutsidePagesOpenAndThePopupStays) {
    GameHarness game;
    ASSERT_TRUE(openSettings(game, 1, 1));
    game.down(kStoreButton);
    // One picture file covers both page buttons, so the height is what tells them apart: 355 for
    // the store, 227 for the social page. The sprite is looked up again after the second press
    // instead of reusing the old pointer.
    const Sprite* cover = game.sprite("popup/reviewcover.png");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->position().y, 355);
    game.up(kStoreButton);
    game.down(kSocialButton);
    cover = game.sprite("popup/reviewcover.png");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->position().y, 227);
    game.up(kSocialButton);
    const std::string at = std::to_string(game.frame());
    EXPECT_EQ(game.traceOf("url"), (std::vector<std::string>{at + " url " + kStorePage, at + " url " + kSocialPage}));
    EXPECT_TRUE(game.showing("SettingPopup"));

    // The store button's slide area sits ten points lower than its press area.
    game.down({320, 610});
    EXPECT_TRUE(game.visible("popup/reviewcover.png"));
    game.move({320, 606});
    EXPECT_FALSE(game.visible("popup/reviewcover.png"));
    game.move({320, 495});
    EXPECT_TRUE(game.visible("popup/reviewcover.png"));
    // The cover is showing again, yet this release opens nothing: the release area ends above 500,
    // while the slide area still includes 495. The url count stays at the two from before.
    game.up({320, 500});
    EXPECT_EQ(game.traceOf("url").size(), 2u);
}

TEST(SettingPopup, TheCloseButtonPressesInItsSmallAreaOnly) {
    GameHarness game;
    ASSERT_TRUE(openSettings(game, 1, 1));
    // 58 points left of the button's centre is already too far out for a press, so there is
    // neither a cover nor a sound.
    press(game, {440, 780}, {440, 780});
    EXPECT_TRUE(game.showing("SettingPopup"));
    EXPECT_TRUE(game.traceOf("effect Sound/xbutton").empty());

    game.down(kSettingClose);
    const Sprite* cover = game.sprite("popup/xbuttoncover.png");
    ASSERT_NE(cover, nullptr);
    // The panel's origin follows from these numbers: 468 - 373 = 95 and 755 - 400 = 355. The
    // cover's corner then lies 30 points left of and below the touch point (498, 785).
    EXPECT_EQ(cover->position().x, 373);  // on the panel: (468, 755) on screen
    EXPECT_EQ(cover->position().y, 400);
    game.move({558, 725});
    EXPECT_TRUE(game.visible("popup/xbuttoncover.png"));
    game.up({558, 725});  // inside the slide area, below the release area
    EXPECT_TRUE(game.showing("SettingPopup"));

    // The release is 60 left of and 40 below the centre, further out than the press refused above,
    // and still closes the popup: releases have a wider area than presses.
    press(game, kSettingClose, {438, 745});
    EXPECT_FALSE(game.showing("SettingPopup"));
    EXPECT_TRUE(game.traced(std::to_string(game.frame()) + " remove SettingPopup"));
    // One sound from the press that slid away and one from the press that closed the popup, so the
    // sound belongs to the press and not to the closing.
    EXPECT_EQ(game.traceOf("effect Sound/xbutton").size(), 2u);
}

TEST(SettingPopup, TheBackKeyClosesItAndOnlyIt) {
    GameHarness game;
    ASSERT_TRUE(openSettings(game, 1, 1));
    game.back();
    EXPECT_FALSE(game.showing("SettingPopup"));
    EXPECT_FALSE(game.showing("BackButtonPopup"));
    EXPECT_EQ(game.traceOf("effect").back(), std::to_string(game.frame()) + " effect Sound/xbutton.mp3");
    // Closing by key locks the key for the grid as well. Pressed after 0 and after 2 frames it
    // does nothing, after 3 it opens the quit popup; the ignored presses do not start the lock
    // again, or the last one would fail too.
    game.back();
    game.frames(2);
    game.back();
    EXPECT_FALSE(game.showing("BackButtonPopup"));
    game.frames(1);
    game.back();
    EXPECT_TRUE(game.showing("BackButtonPopup"));
}

TEST(BackButtonPopup, ASecondBackKeyClosesItAndTheTitleShowsItsStartButtonAgain) {
    GameHarness game;
    ASSERT_TRUE(openQuitPopupOnTitle(game));
    EXPECT_FALSE(game.visible("Button/startbutton.png"));
    game.back();
    EXPECT_FALSE(game.showing("BackButtonPopup"));
    // The popup only raises this flag on closing. The title sees it in its next frame, shows the
    // start button and puts the flag back to 0, which is why one frame has to run before the
    // checks below.
    EXPECT_EQ(game.value("endpopuponoff"), 1);
    EXPECT_EQ(game.traceOf("effect").back(), std::to_string(game.frame()) + " effect Sound/xbutton.mp3");
    game.frames(1);
    EXPECT_TRUE(game.visible("Button/startbutton.png"));
    EXPECT_EQ(game.value("endpopuponoff"), 0);
}

TEST(BackButtonPopup, TheBackKeyWithinTheLockDoesNothing) {
    // The opening is written out here because openQuitPopupOnTitle waits for the lock to end, and
    // this test needs to press one frame earlier.
    GameHarness game;
    game.stored("storycnt", 1);
    game.boot();
    game.frames(170);
    game.back();
    game.frames(2);
    game.back();
    EXPECT_TRUE(game.showing("BackButtonPopup"));
    EXPECT_EQ(game.value("endpopuponoff"), 0);
}

TEST(BackButtonPopup, TheCloseButtonClosesItWithoutQuitting) {
    GameHarness game;
    ASSERT_TRUE(openQuitPopupOnTitle(game));
    game.down(kQuitClose);
    const Sprite* cover = game.sprite("popup/xbuttoncover.png");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->position().x, 463);
    EXPECT_EQ(cover->position().y, 629);
    // 40 points right of and above the touch point, outside a square of 30 around it, and still a
    // valid release.
    game.up({533, 699});
    EXPECT_FALSE(game.showing("BackButtonPopup"));
    EXPECT_EQ(game.value("endpopuponoff"), 1);
    EXPECT_TRUE(game.traceOf("quit").empty());
    // The title waits for its start button again.
    game.frames(1);
    game.tap({320, 140});
    EXPECT_EQ(game.traceOf("effect Sound/startbutton").size(), 1u);
}

TEST(BackButtonPopup, QuitEndsTheGameButNotWhenTheFingerSlidesOff) {
    GameHarness game;
    ASSERT_TRUE(openQuitPopupOnTitle(game));
    game.down(kQuit);
    const Sprite* cover = game.sprite("Item/getitembuttoncover.png");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->position().x, 225);
    EXPECT_EQ(cover->position().y, 424);
    // 96 points right of the centre is outside, while the tap further down at 95 points to the
    // left (310 - 95 = 215) still counts.
    game.move({406, 454});
    EXPECT_FALSE(game.visible("Item/getitembuttoncover.png"));
    game.up({406, 454});
    EXPECT_TRUE(game.traceOf("quit").empty());
    EXPECT_TRUE(game.showing("BackButtonPopup"));

    game.clearTrace();
    game.tap({215, 414});
    EXPECT_EQ(game.traceOf("effect"),
              std::vector<std::string>{std::to_string(game.frame()) + " effect Sound/getitembutton.mp3"});
    EXPECT_TRUE(game.traced(std::to_string(game.frame()) + " quit"));
    EXPECT_TRUE(game.director().hasEnded());
    // Nothing has been written to the store since the trace was cleared, so quitting leaves the
    // saved values as they were.
    EXPECT_TRUE(game.traceOf("store").empty());
}

TEST(BackButtonPopup, OpensOverTheGridAndLeavesTheFlagForTheTitle) {
    GameHarness game;
    ASSERT_TRUE(game.playToStageGrid(1));
    game.back();
    EXPECT_TRUE(game.showing("BackButtonPopup"));
    // It takes the touches meant for the grid.
    game.tap({80, 750});
    EXPECT_TRUE(game.traceOf("effect Sound/buttontouch").empty());
    game.frames(3);
    game.back();
    EXPECT_FALSE(game.showing("BackButtonPopup"));
    // Ten frames are plenty for a scene to pick the flag up. The grid leaves it at 1; it is the
    // title that resets it.
    game.frames(10);
    EXPECT_EQ(game.value("endpopuponoff"), 1);
}

TEST(BackButtonPopup, TheTextTakesTheDeviceLanguage) {
    for (auto [language, file] :
         std::vector<std::pair<Language, const char*>>{{Language::Other, "popup/end.png"},
                                                       {Language::Korean, "popup/korend.png"},
                                                       {Language::Japanese, "popup/japend.png"}}) {
        GameHarness game;
        game.language(language);
        ASSERT_TRUE(openQuitPopupOnTitle(game));
        EXPECT_TRUE(game.visible(file)) << file;
        // The close button has the same cover picture in all three languages; only the text
        // picture changes.
        game.down(kQuitClose);
        EXPECT_TRUE(game.visible("popup/xbuttoncover.png")) << file;
    }
}
