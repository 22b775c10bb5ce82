#include "tests/support/GameHarness.h"
#include "tests/support/TapPoints.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

using namespace tap;

constexpr Point kBesideStartButton{320, 300};
// The title screen is built at frame 70 and runs from frame 71.
constexpr int kTitleBuilt = 70;
// Frame at which the start button has risen and waits for the player.
constexpr int kStartButtonReady = 170;

GameHarness& secondLaunch(GameHarness& game) {
    game.stored("storycnt", 1);
    game.stored("mystage", 1);
    game.stored("effectsoundonoff", 1);
    game.boot();
    return game;
}

}  // namespace

TEST(LogoScene, FadesInPreloadsAndHandsOverToTheTitleAfterSeventyFrames) {
    GameHarness game;
    secondLaunch(game);
    EXPECT_TRUE(game.traced("0 screen LogoScene"));
    for (auto [frame, opacity] : std::vector<std::pair<int, int>>{{1, 225}, {8, 15}, {9, 0}, {10, 0}}) {
        game.frames(frame - static_cast<int>(game.frame()));
        EXPECT_EQ(game.sprites("Intro/blackbackground.png").at(0)->opacity(), opacity) << "frame " << frame;
    }
    std::vector<std::string> preloads = game.traceOf("preload");
    ASSERT_EQ(preloads.size(), 86u);
    EXPECT_EQ(preloads.front(), "10 preload Sound/backending.mp3");
    EXPECT_EQ(preloads.back(), "10 preload Sound/xbutton.mp3");

    game.frames(kTitleBuilt - 10);
    EXPECT_EQ(game.screen(), "LogoScene");
    game.frames(1);
    EXPECT_EQ(game.screen(), "IntroScene");
    EXPECT_TRUE(game.traced("71 screen IntroScene"));
}

TEST(LogoScene, FirstLaunchSwitchesEffectsOnAndLeadsToTheStory) {
    GameHarness game;
    game.boot();
    EXPECT_EQ(game.value("effectsoundonoff"), 1);
    game.frames(71);
    EXPECT_EQ(game.screen(), "StoryScene");
}

TEST(LogoScene, ADamagedStoryFlagCountsAsSeen) {
    GameHarness game;
    game.stored("storycnt", 7);
    game.boot();
    game.frames(71);
    EXPECT_EQ(game.screen(), "IntroScene");
}

TEST(LogoScene, ABackKeyLockLeftInTheSaveIsClearedAtLaunch) {
    for (int lock : {3, 1000000000, -5}) {
        GameHarness game;
        game.stored("backbuttoncnt", lock);
        secondLaunch(game);
        game.frames(71);
        game.back();
        EXPECT_TRUE(game.showing("BackButtonPopup")) << lock;
    }
}

TEST(IntroScene, FirstVisitUnlocksStageOneAndSwitchesSoundOn) {
    GameHarness game;
    game.stored("storycnt", 1);
    game.boot();
    game.frames(71);
    EXPECT_EQ(game.value("mystage"), 1);
    EXPECT_EQ(game.value("backgroundsoundonoff"), 1);
    EXPECT_EQ(game.value("effectsoundonoff"), 1);
}

TEST(IntroScene, ADamagedNegativeHighestStageOpensStageOneAgain) {
    for (int damaged : {-3, INT_MIN}) {
        GameHarness game;
        game.stored("storycnt", 1);
        game.stored("mystage", damaged);
        game.stored("effectsoundonoff", 0);
        game.boot();
        game.frames(71);
        EXPECT_EQ(game.value("mystage"), 1) << damaged;
        // Not a first run: the player's sound settings stay as they were.
        EXPECT_EQ(game.value("effectsoundonoff"), 0) << damaged;
        EXPECT_EQ(game.value("backgroundsoundonoff"), 0) << damaged;
    }
}

TEST(IntroScene, TitleZoomsInPausesAndTheStartButtonRises) {
    GameHarness game;
    secondLaunch(game);
    struct Moment {
        int frame;
        bool titleShown;
        float titleScale;
        float buttonY;
    };
    const std::vector<Moment> timeline{
        {78, false, 10.0f, -230},                           // still fading in
        {79, true, 9.99f, -230},                            // the cover is clear: the zoom starts in the same frame
        {119, true, 1.39f, -230}, {120, true, 1.0f, -230},  // lands: about 0.97 is replaced by 1
        {138, true, 1.0f, -230},                            // the pause
        {139, true, 1.0f, -220},                            // the 20th pause frame starts the rise
        {169, true, 1.0f, 80},    {kStartButtonReady, true, 1.0f, 90},
        {200, true, 1.0f, 90},
    };
    for (const Moment& m : timeline) {
        game.frames(m.frame - static_cast<int>(game.frame()));
        const Sprite* title = game.sprite("Intro/title.png");
        EXPECT_EQ(title != nullptr, m.titleShown) << "frame " << m.frame;
        if (title) {
            EXPECT_NEAR(title->scale(), m.titleScale, 0.005f) << "frame " << m.frame;
        }
        EXPECT_FLOAT_EQ(game.sprite("Button/startbutton.png")->position().y, m.buttonY) << "frame " << m.frame;
    }
    EXPECT_EQ(game.traceOf("effect"),
              (std::vector<std::string>{"120 effect Sound/title.mp3", "150 effect Sound/buttonup.mp3"}));
}

TEST(IntroScene, TheStartButtonWorksOnlyOnceItHasRisen) {
    GameHarness game;
    secondLaunch(game);
    game.frames(kStartButtonReady - 1);
    game.tap(kStartButton);
    game.frames(60);
    EXPECT_EQ(game.screen(), "IntroScene");
    EXPECT_TRUE(game.traceOf("effect Sound/startbutton").empty());
}

TEST(IntroScene, PressSlideOffAndBackFollowsTheButtonRules) {
    GameHarness game;
    secondLaunch(game);
    game.frames(kStartButtonReady);

    // Pressed, slid off and released outside: nothing happens, no cover left.
    game.down(kStartButton);
    EXPECT_TRUE(game.visible("Button/startbuttoncover.png"));
    EXPECT_FLOAT_EQ(game.sprite("Button/startbuttoncover.png")->position().x, 120);
    game.move(kBesideStartButton);
    EXPECT_FALSE(game.visible("Button/startbuttoncover.png"));
    game.up(kBesideStartButton);
    game.frames(60);
    EXPECT_EQ(game.screen(), "IntroScene");
    EXPECT_TRUE(game.traceOf("effect Sound/scene").empty());

    // Pressed, slid off and back, released inside the edge: the fade-out starts.
    game.down(kStartButton);
    game.move(kBesideStartButton);
    game.move({520, 190});
    EXPECT_TRUE(game.visible("Button/startbuttoncover.png"));
    game.up({520, 190});
    EXPECT_FALSE(game.visible("Button/startbuttoncover.png"));
    const long released = game.frame();
    EXPECT_EQ(game.traceOf("effect Sound/startbutton").size(), 2u);
    EXPECT_EQ(game.traceOf("effect Sound/scene").size(), 1u);

    // During the 37-frame fade further presses do nothing.
    game.frames(10);
    game.tap(kStartButton);
    EXPECT_EQ(game.traceOf("effect Sound/startbutton").size(), 2u);
    game.frames(27);
    EXPECT_EQ(game.screen(), "IntroScene");
    EXPECT_EQ(game.sprite("Intro/blackbackground.png")->opacity(), 255);
    game.frames(1);
    EXPECT_EQ(game.screen(), "SelectScene");
    EXPECT_TRUE(game.traced(std::to_string(released + 38) + " screen SelectScene"));
}

TEST(IntroScene, LeavingTheAppFreezesTheAnimation) {
    GameHarness game;
    secondLaunch(game);
    game.frames(100);
    const float scale = game.sprite("Intro/title.png")->scale();
    game.background();
    game.frames(500);
    game.foreground();
    EXPECT_EQ(game.frame(), 100);
    EXPECT_FLOAT_EQ(game.sprite("Intro/title.png")->scale(), scale);
    game.frames(20);
    EXPECT_TRUE(game.traced("120 effect Sound/title.mp3"));
}

TEST(IntroScene, BackKeyOpensTheQuitPopupAndTheLockCountsDown) {
    GameHarness game;
    secondLaunch(game);
    game.frames(150);  // mid-rise: the back key works in every phase
    game.back();
    EXPECT_TRUE(game.showing("BackButtonPopup"));
    EXPECT_TRUE(game.traced("150 add BackButtonPopup z=1999"));
    EXPECT_FALSE(game.visible("Button/startbutton.png"));
    EXPECT_TRUE(game.traced("150 effect Sound/menuclick.mp3"));
    EXPECT_EQ(game.value("backbuttoncnt"), 3);
    game.frames(3);
    EXPECT_EQ(game.value("backbuttoncnt"), 0);

    // The popup closed without quitting: the button shows again where it is.
    game.stored("endpopuponoff", 1);
    game.frames(1);
    EXPECT_TRUE(game.visible("Button/startbutton.png"));
    EXPECT_EQ(game.value("endpopuponoff"), 0);
}

TEST(IntroScene, TheQuitPopupLetsGoOfTheStartButtonButNotOfTheFadeOut) {
    GameHarness game;
    secondLaunch(game);
    game.frames(kStartButtonReady);

    // The back key while the start button is held: lifting the finger on the
    // button afterwards starts nothing.
    game.down(kStartButton);
    game.back();
    EXPECT_TRUE(game.showing("BackButtonPopup"));
    EXPECT_FALSE(game.visible("Button/startbuttoncover.png"));
    game.up(kStartButton);
    game.frames(40);
    EXPECT_EQ(game.screen(), "IntroScene");
    EXPECT_TRUE(game.traceOf("effect Sound/scene").empty());

    // Closed without quitting, the title waits for its button again.
    game.back();
    EXPECT_FALSE(game.showing("BackButtonPopup"));
    game.frames(4);
    game.tap(kStartButton);
    const long released = game.frame();
    ASSERT_EQ(game.traceOf("effect Sound/scene").size(), 1u);

    // The back key during the fade-out opens the popup over the fading
    // title, and the stage grid still follows on time.
    game.frames(10);
    game.back();
    EXPECT_TRUE(game.showing("BackButtonPopup"));
    EXPECT_TRUE(game.runUntil("SelectScene", 40));
    EXPECT_TRUE(game.traced(std::to_string(released + 38) + " screen SelectScene"));
    EXPECT_FALSE(game.showing("BackButtonPopup"));
}
