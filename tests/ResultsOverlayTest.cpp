/*
 * Drives the overlay that closes a stage attempt, cleared or lost, and checks it frame by frame
 * through the game harness. Each test calls finish() to enter a stage, store the outcome and open
 * the overlay, then runs frames, sends touches and looks at sprites, stored values and the trace.
 * The fixture remembers the frame at which the overlay opened, and at() turns frames counted from
 * there into the absolute numbers the trace carries. Stored values outlive an overlay, so a test
 * that opens several sees counters carried from one to the next.
 */
#include "platform/Director.h"
#include "platform/Random.h"
#include "stage_framework/ClearGameOverScene.h"
#include "tests/support/GameHarness.h"
#include "ui/Popup.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kCleared = 1;
constexpr int kGameOver = 2;
// Frame of the overlay at which its buttons are opaque and begin to answer. They gain 5 a frame
// after frame 75, so 51 steps reach 255 at frame 126.
constexpr int kButtonsReady = 126;
// Frames from letting go of a button to the end of the fade; the new scene is on display one frame
// later.
constexpr int kExitFade = 37;

// These three points are the centres of the touch areas whose edges are tested below; the stage
// list's, for one, runs from 38 to 238 and from 953 to 1023.
constexpr Point kStageList{138, 988};
constexpr Point kReplay{319, 988};
constexpr Point kNext{502, 988};

class ResultsOverlayTest : public ::testing::Test {
protected:
    // The effect switch must be 1, or the sounds the tests look for would not reach the trace.
    void SetUp() override {
        game.stored("effectsoundonoff", 1);
        game.stored("tutorialcnt", 1);
        game.boot();
    }

    // Ends an attempt at stage `stage` with `outcome` while `mystage` stages
    // are open, and opens the overlay over it the way a stage does.
    void finish(int stage, int outcome, int mystage) {
        // The stage on display is Stage1 whatever number is asked for. The values are stored after
        // entering it and before the overlay is created, so the overlay finds them in place.
        game.enterStage(1);
        game.stored("selectstage", stage);
        game.stored("mystage", mystage);
        game.stored("cleargameover", outcome);
        openPopup(*game.director().runningScene(), ClearGameOverScene::createScene(), 1001);
        opened = game.frame();
    }

    std::string at(int overlayFrame, const std::string& event) const {
        // With the overlay opened at frame 200, at(40, "effect Sound/voiceyes.mp3") gives "240
        // effect Sound/voiceyes.mp3".
        return std::to_string(opened + overlayFrame) + " " + event;
    }

    GameHarness game;
    // Set anew by each finish(), so at() speaks of the latest overlay.
    long opened = 0;
};

TEST_F(ResultsOverlayTest, AFirstClearOpensTheNextStageOnce) {
    // Stage 3 is the highest open one, so clearing it raises mystage from 3 to 4. The second clear
    // finds 4 already open and must leave it at that.
    finish(3, kCleared, 3);
    EXPECT_EQ(game.value("mystage"), 4);
    EXPECT_TRUE(game.traced(at(0, "effect Sound/clear.mp3")));
    game.frames(kButtonsReady);
    EXPECT_FALSE(game.visible("Button/nonext.png"));

    finish(3, kCleared, 4);
    EXPECT_EQ(game.value("mystage"), 4);
    game.frames(kButtonsReady);
    EXPECT_FALSE(game.visible("Button/nonext.png"));
}

TEST_F(ResultsOverlayTest, NextIsLockedOnlyAfterAGameOverOnTheHighestOpenStage) {
    // Stage 5 of 6 was lost, but stage 6 is open already, so the way on stays free. Losing stage 6
    // itself locks it.
    finish(5, kGameOver, 6);
    game.frames(kButtonsReady);
    EXPECT_FALSE(game.visible("Button/nonext.png"));

    finish(6, kGameOver, 6);
    EXPECT_TRUE(game.traced(at(0, "effect Sound/gameover.mp3")));
    game.frames(kButtonsReady);
    ASSERT_TRUE(game.visible("Button/nonext.png"));
    EXPECT_EQ(game.sprite("Button/nonext.png")->opacity(), 255);
    // With the trace emptied here, a locked button shows itself by leaving no line at all, not
    // even a click. The wait is long enough for an exit to have shown.
    game.clearTrace();
    game.tap(kNext);
    game.frames(kExitFade + 1);
    EXPECT_TRUE(game.trace().empty());
    EXPECT_EQ(game.screen(), "Stage1");
}

TEST_F(ResultsOverlayTest, ThePictureTellsTheOutcome) {
    struct Case {
        int outcome;
        int money;
        int gameOverPicture;
        const char* label;
        const char* picture;
        Point position;
        Point anchor;
    };
    // A clear picks its picture by whatgetmoney, where 0 gives the name without a number. A game
    // over goes by gameovercnt: the last case stores money 3 as well, yet shows picture 13.
    const std::vector<Case> cases{
        {kCleared, 0, 0, "Button/clear.png", "Stage/getmoney.png", {320, 250}, {0.5f, 0}},
        {kCleared, 3, 0, "Button/clear.png", "Stage/getmoney3.png", {320, 250}, {0.5f, 0}},
        {kGameOver, 3, 13, "Button/gameover.png", "GameOver/gameover13.png", {320, 500}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        game.stored("whatgetmoney", c.money);
        game.stored("gameovercnt", c.gameOverPicture);
        finish(2, c.outcome, 2);
        // Label and picture are hidden on the opening frame and appear one frame later at scale
        // 0.4.
        EXPECT_FALSE(game.visible(c.picture)) << c.picture;
        game.frames(1);
        ASSERT_TRUE(game.visible(c.picture)) << c.picture;
        ASSERT_TRUE(game.visible(c.label)) << c.label;
        const Sprite* picture = game.sprite(c.picture);
        EXPECT_FLOAT_EQ(picture->position().x, c.position.x) << c.picture;
        EXPECT_FLOAT_EQ(picture->position().y, c.position.y) << c.picture;
        EXPECT_FLOAT_EQ(game.sprite(c.label)->position().y, 870) << c.label;
        EXPECT_FLOAT_EQ(picture->anchorPoint().y, c.anchor.y) << c.picture;
        EXPECT_FLOAT_EQ(picture->scale(), 0.4f) << c.picture;
        // Six more frames take the scale from 0.4 to 1.0, and the five after that prove that the
        // growth stops there.
        game.frames(6);
        EXPECT_FLOAT_EQ(game.sprite(c.label)->scale(), game.sprite(c.picture)->scale());
        EXPECT_NEAR(game.sprite(c.label)->scale(), 1.0f, 1e-6) << "full size after seven frames";
        game.frames(5);
        EXPECT_NEAR(game.sprite(c.label)->scale(), 1.0f, 1e-6);
    }
}

TEST_F(ResultsOverlayTest, DimmerAndButtonsFadeInOnTheirFrames) {
    finish(2, kCleared, 2);
    struct Moment {
        int frame;
        int dimmer;
        int buttons;
    };
    // Dimmer and buttons both gain 5 a frame: the dimmer from frame 41 until it holds at 150, the
    // buttons from frame 76 to 255. The moments must stay in rising order, since the loop can only
    // run forward.
    for (const Moment& m : {Moment{40, 0, 0}, Moment{41, 5, 0}, Moment{70, 150, 0}, Moment{76, 150, 5},
                            Moment{125, 150, 250}, Moment{kButtonsReady, 150, 255}, Moment{200, 150, 255}}) {
        // Runs just the frames still lacking: from moment 41 to moment 70 that is 29.
        game.frames(static_cast<int>(opened + m.frame - game.frame()));
        // Several sprites may use this picture; the last one listed is taken as the dimmer.
        EXPECT_EQ(game.sprites("Intro/background.png").back()->opacity(), m.dimmer) << "frame " << m.frame;
        EXPECT_EQ(game.sprite("Button/gameoverbutton.png")->opacity(), m.buttons) << "frame " << m.frame;
    }
}

TEST_F(ResultsOverlayTest, TheAdvertisementRhythmCarriesOverFromOverlayToOverlay) {
    std::vector<std::string> calls;
    for (int overlay = 1; overlay <= 9; ++overlay) {
        game.clearTrace();
        finish(1, kCleared, 3);
        // Puts the overlay's number in place of the frame stamp: "812 activity fullads1" seen in
        // overlay 3 becomes "3 activity fullads1".
        for (const std::string& line : game.traceOf("activity"))
            calls.push_back(std::to_string(overlay) + line.substr(line.find(' ')));
        const bool advertised = overlay % 3 == 0;
        EXPECT_EQ(game.visible("popup/adsloading.png"), advertised) << "overlay " << overlay;
        // The notice is still there after 58 frames and gone after the 59th.
        game.frames(58);
        EXPECT_EQ(game.visible("popup/adsloading.png"), advertised) << "overlay " << overlay;
        game.frames(1);
        EXPECT_FALSE(game.visible("popup/adsloading.png")) << "overlay " << overlay;
    }
    EXPECT_EQ(calls,
              (std::vector<std::string>{"1 activity fullads1", "2 activity fullads1", "3 activity fullads1",
                                        "3 activity fullads2", "4 activity fullads1", "5 activity fullads1",
                                        "6 activity fullads1", "6 activity fullads2", "7 activity fullads1",
                                        "8 activity fullads1", "9 activity fullads1", "9 activity AVadsFunction"}));
    // Both counters are back at 0 after nine overlays. The advertisement comes on each third
    // overlay, and the third advertisement is the one of the other kind, so the full round is 3 x
    // 3.
    EXPECT_EQ(game.value("adscnt"), 0);
    EXPECT_EQ(game.value("avadscnt"), 0);
}

TEST_F(ResultsOverlayTest, TheAdNoticeHasNoJapaneseVersion) {
    game.language(Language::Japanese);
    // Two overlays already counted make the next one the third, which brings the notice.
    game.stored("adscnt", 2);
    finish(2, kGameOver, 2);
    EXPECT_TRUE(game.visible("popup/adsloading.png"));
    game.frames(1);
    EXPECT_TRUE(game.visible("Button/japgameover.png"));
    EXPECT_TRUE(game.visible("Button/japgameoverbutton.png"));
}

TEST_F(ResultsOverlayTest, DamagedAdvertisementCountersKeepTheRhythmGoing) {
    struct Case {
        int adscnt;
        int avadscnt;
        int adscntAfter;
        const char* lastCall;
    };
    // The extreme values are ones that a plain count up, or a test for equality with 3, would
    // mishandle: INT_MAX + 1 overflows, and a count past the limit would never meet it.
    const std::vector<Case> cases{
        {INT_MAX, 1, 0, "activity fullads2"},  // overdue: the advertisement comes now
        {-7, 0, 1, "activity fullads1"},       // counted afresh
        {2, INT_MAX, 0, "activity AVadsFunction"},
        {2, INT_MIN, 0, "activity fullads2"},
    };
    for (const Case& c : cases) {
        game.stored("adscnt", c.adscnt);
        game.stored("avadscnt", c.avadscnt);
        game.clearTrace();
        finish(1, kCleared, 3);
        EXPECT_EQ(game.value("adscnt"), c.adscntAfter) << c.adscnt;
        const std::vector<std::string> calls = game.traceOf("activity");
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), at(0, c.lastCall)) << c.adscnt << " " << c.avadscnt;
        // Whatever was stored before, the second counter ends within its normal range of 0 to 2,
        // so the damage does not last.
        EXPECT_GE(game.value("avadscnt"), 0);
        EXPECT_LE(game.value("avadscnt"), 2);
    }
}

TEST_F(ResultsOverlayTest, TheButtonsAnswerOnlyOnceFadedIn) {
    finish(2, kCleared, 2);
    // One frame short, at opacity 250, the button looks almost complete but must still ignore the
    // tap.
    game.frames(kButtonsReady - 1);
    game.tap(kReplay);
    EXPECT_TRUE(game.traceOf("effect Sound/menuclick").empty());
    game.frames(1);
    game.down(kReplay);
    EXPECT_TRUE(game.traced(at(kButtonsReady, "effect Sound/menuclick.mp3")));
    ASSERT_TRUE(game.visible("Button/ingamereplaycover.png"));
    // y = 900 lies below the replay button, whose area starts at 945. Sliding off takes the
    // pressed picture away, and letting go there chooses nothing, so the scene sound stays silent.
    game.move({319, 900});
    EXPECT_FALSE(game.visible("Button/ingamereplaycover.png"));
    game.up({319, 900});
    EXPECT_TRUE(game.traceOf("effect Sound/scene").empty());
}

TEST_F(ResultsOverlayTest, TheTopButtonsTakeTheirEdgesAndShowTheirPressedPictures) {
    finish(2, kCleared, 2);
    game.frames(kButtonsReady);
    struct Case {
        Point touch;
        const char* pressed;  // null: the touch misses every button
        Point at;
    };
    // The edges belong to the buttons: opposite corners hit, and points one unit outside miss. The
    // pressed picture stands at the button's low corner whichever corner was touched.
    const std::vector<Case> cases{
        {{38, 953}, "Button/ingamemaincover.png", {38, 953}},
        {{238, 1023}, "Button/ingamemaincover.png", {38, 953}},
        {{276, 945}, "Button/ingamereplaycover.png", {276, 945}},
        {{362, 1031}, "Button/ingamereplaycover.png", {276, 945}},
        {{402, 953}, "Button/ingamenextcover.png", {402, 953}},
        {{602, 1023}, "Button/ingamenextcover.png", {402, 953}},
        {{37, 988}, nullptr, {}},
        {{138, 1024}, nullptr, {}},
        {{239, 988}, nullptr, {}},
        {{319, 944}, nullptr, {}},
        {{363, 1031}, nullptr, {}},
        {{401, 988}, nullptr, {}},
        {{502, 952}, nullptr, {}},
        {{603, 988}, nullptr, {}},
    };
    // No frame is run in this loop, so the click of each case carries the same stamp,
    // kButtonsReady.
    for (const Case& c : cases) {
        game.clearTrace();
        game.down(c.touch);
        const std::string where = "(" + std::to_string(c.touch.x) + ", " + std::to_string(c.touch.y) + ")";
        if (c.pressed) {
            EXPECT_TRUE(game.traced(at(kButtonsReady, "effect Sound/menuclick.mp3"))) << where;
            const Sprite* cover = game.sprite(c.pressed);
            ASSERT_TRUE(cover) << where;
            EXPECT_FLOAT_EQ(cover->position().x, c.at.x) << where;
            EXPECT_FLOAT_EQ(cover->position().y, c.at.y) << where;
            EXPECT_FLOAT_EQ(cover->anchorPoint().x, 0) << where;
            EXPECT_EQ(cover->z(), 20) << where;
        } else {
            EXPECT_TRUE(game.trace().empty()) << where;
        }
        // Let go away from every button: nothing is chosen.
        game.move({320, 600});
        game.up({320, 600});
        EXPECT_TRUE(game.traceOf("effect Sound/scene").empty()) << where;
    }
}

TEST_F(ResultsOverlayTest, NextWritesTheNewStageOnlyWhenTheExitFadeEnds) {
    finish(4, kCleared, 4);
    game.frames(kButtonsReady);
    game.tap(kNext);
    const long released = game.frame();
    EXPECT_TRUE(game.traced(std::to_string(released) + " effect Sound/scene.mp3"));
    game.tap(kStageList);  // too late: the choice is made
    // After 36 frames the exit cover stands at 252, 7 for each frame, and the stage number is
    // still the old one. The next frame stores 5, and the one after shows the new scene.
    game.frames(kExitFade - 1);
    EXPECT_EQ(game.value("selectstage"), 4);
    EXPECT_EQ(game.sprites("Intro/blackbackground.png").back()->opacity(), 252) << "the exit cover";
    game.frames(1);
    EXPECT_TRUE(game.traced(std::to_string(released + kExitFade) + " store selectstage 5"));
    game.frames(1);
    EXPECT_EQ(game.screen(), "StageEntryScene");
}

TEST_F(ResultsOverlayTest, StageListAndReplayLeaveWithoutTouchingTheStageNumber) {
    // Replay leads to the same scene as going on to the next stage; the unchanged selectstage is
    // what makes it the same stage again.
    for (auto [button, screen] : {std::pair{kStageList, "SelectScene"}, std::pair{kReplay, "StageEntryScene"}}) {
        finish(4, kGameOver, 4);
        game.frames(kButtonsReady);
        game.tap(button);
        game.frames(kExitFade + 1);
        EXPECT_EQ(game.screen(), screen);
        EXPECT_EQ(game.value("selectstage"), 4);
    }
}

TEST_F(ResultsOverlayTest, TheVoiceCheersClearsUpToStageTwentyFour) {
    struct Case {
        int stage;
        int outcome;
        bool cheer;
    };
    // Stages 24 and 25 lie on either side of the limit, and the lost stage 3 shows that a low
    // number alone is not enough.
    for (const Case& c : {Case{24, kCleared, true}, Case{25, kCleared, false}, Case{3, kGameOver, false}}) {
        game.clearTrace();
        finish(c.stage, c.outcome, 25);
        game.frames(39);
        EXPECT_TRUE(game.traceOf("effect Sound/voiceyes").empty());
        game.frames(1);
        EXPECT_EQ(game.traced(at(40, "effect Sound/voiceyes.mp3")), c.cheer) << "stage " << c.stage;
    }
}

TEST_F(ResultsOverlayTest, OnlyTheDrawnLinkButtonShowsAndAnswers) {
    struct Link {
        const char* picture;
        Point lowCorner;
        Point highCorner;
        Point elsewhere;  // on another link's area but off this one
        const char* sound;
        const char* address;
    };
    // The order matters: the number drawn below is an index into this list. Review and facebook
    // share one area, so a tap there is told apart by the address it opens.
    const Link links[] = {
        {"Button/review.png",
         {105, 70},
         {535, 188},
         {200, 55},
         "Sound/menuclick.mp3",
         "https://example.com/stash/store"},
        {"Button/facebook.png",
         {105, 70},
         {535, 188},
         {200, 55},
         "Sound/menuclick.mp3",
         "https://example.com/stash/social"},
        {"Button/gamelist.png",
         {114, 50},
         {276, 212},
         {450, 130},
         "Sound/startbutton.mp3",
         "https://example.com/stash/earlier-game"},
    };
    // These clock readings draw every one of the three buttons.
    for (std::time_t time : {1000000000, 1000000002, 1000000006}) {
        game.platform().device().setTime(time);
        random_source::srand(static_cast<unsigned>(time));
        // Foretells the overlay's choice: the first number after seeding with the clock reading,
        // modulo 3.
        const Link& drawn = links[random_source::rand() % 3];
        finish(2, kCleared, 2);
        game.frames(kButtonsReady);
        for (const Link& link : links) {
            const Sprite* sprite = game.sprite(link.picture);
            ASSERT_TRUE(sprite) << link.picture;
            // The two buttons not drawn still exist as sprites, with opacity 0, so finding a
            // sprite does not mean that it can be seen.
            EXPECT_EQ(sprite->opacity(), &link == &drawn ? 255 : 0) << link.picture;
        }
        game.clearTrace();
        game.tap(drawn.elsewhere);
        EXPECT_TRUE(game.trace().empty()) << drawn.picture;
        // The second corner is tapped without a new overlay, so following a link must not lock the
        // buttons as choosing an exit does.
        for (Point corner : {drawn.lowCorner, drawn.highCorner}) {
            game.clearTrace();
            game.tap(corner);
            EXPECT_TRUE(game.traced(at(kButtonsReady, std::string("effect ") + drawn.sound))) << drawn.picture;
            EXPECT_TRUE(game.traced(at(kButtonsReady, std::string("url ") + drawn.address))) << drawn.picture;
        }
        game.frames(kExitFade + 1);
        EXPECT_TRUE(game.showing("ClearGameOverScene")) << "a link leaves the overlay open";
    }
}

}  // namespace
