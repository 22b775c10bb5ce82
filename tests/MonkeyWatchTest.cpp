/*
 * Checks a watch that looks at a running game after each frame and each input and returns a
 * failure when something is wrong: a screen that ignores touches, popups doubled or hidden, bad
 * writes, or sound that is switched off. It reads the scene from the director, and writes and
 * sounds from the platform's trace. The input or frame comes first and the matching afterInput or
 * afterFrame follows, on the same watch throughout a test, since being stuck only shows over many
 * calls.
 */
#include "platform/AudioEngine.h"
#include "platform/Platform.h"
#include "screens/BackButtonPopup.h"
#include "screens/SettingPopup.h"
#include "state/SaveData.h"
#include "tests/support/GameHarness.h"
#include "tools/monkey/Watch.h"

#include <functional>
#include <gtest/gtest.h>

// A screen that shows one picture and answers nothing, ever.
class FrozenScreen final : public Scene {
public:
    bool init() {
        addChild(Sprite::create("Intro/background.png"), 0);
        // Returning true claims the touch, but the other two handlers are empty, so nothing on the
        // screen ever changes in answer.
        setTouchListener({[](Point) { return true; }, {}, {}});
        return true;
    }
};

namespace {

// The real game on the title screen, start button up, with a watch on it.
class WatchedTitle : public ::testing::Test {
protected:
    void SetUp() override {
        game.stored("storycnt", 1);
        game.stored("mystage", 1);
        game.boot();
        // These frames already run under the watch, so a failure on the way to the title ends the
        // setup before the test begins.
        ASSERT_FALSE(frames(300));
        ASSERT_EQ(game.screen(), "IntroScene");
    }

    // Steps one frame at a time so that the watch sees each of them, and stops at the first
    // failure with the remaining frames not run.
    std::optional<Failure> frames(int count) {
        for (int i = 0; i < count; ++i) {
            game.frames(1);
            if (auto failure = watch.afterFrame(game.director(), game.platform().trace())) return failure;
        }
        return std::nullopt;
    }

    // What the watch makes of the input just sent.
    std::optional<Failure> afterInput() { return watch.afterInput(game.director(), game.platform().trace()); }

    std::optional<Failure> tap(Point p) {
        game.tap(p);
        return afterInput();
    }

    // Taps somewhere, then lets frames run, until the watch speaks or time is up.
    std::optional<Failure> tapEvery(int framesApart, Point p, int totalFrames) {
        // The tap comes before its frames, and a last round is run in full: 250 frames in steps of
        // 100 make three taps and 300 frames.
        for (int run = 0; run < totalFrames; run += framesApart) {
            if (auto failure = tap(p)) return failure;
            if (auto failure = frames(framesApart)) return failure;
        }
        return std::nullopt;
    }

    GameHarness game;
    Watch watch;
};

}  // namespace

TEST_F(WatchedTitle, APlayerWhoNeverTriesTheWayOutIsNotStuck) {
    // Beside the start button nothing answers, but the start button would.
    EXPECT_FALSE(tapEvery(100, {10, 10}, 2 * Watch::kStuckFrames));
}

TEST(MonkeyWatch, AScreenThatIgnoresEveryTouchIsStuck) {
    GameHarness game;
    // Put straight on the director without a boot, so the game's frame count is also the time
    // spent on this screen.
    game.director().runWithScene(buildNode<FrozenScreen>());
    Watch watch;
    std::optional<Failure> failure;
    // The limits of 100 touches and 100 frames after each end the test even if the watch never
    // speaks.
    for (int touch = 0; touch < 100 && !failure; ++touch) {
        game.tap({100, 100});
        // Unlike the fixture's tap, this also tells the watch where the touch fell.
        failure = watch.afterInput(game.director(), game.platform().trace(), Point{100, 100});
        for (int frame = 0; frame < 100 && !failure; ++frame) {
            game.frames(1);
            failure = watch.afterFrame(game.director(), game.platform().trace());
        }
    }
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, "stuck on FrozenScreen");
    // The report must come in exactly this frame, neither earlier nor later.
    EXPECT_EQ(game.frame(), Watch::kStuckFrames);
}

TEST_F(WatchedTitle, WaitingForAPlayerWhoDoesNotTouchIsNotStuck) {
    EXPECT_FALSE(frames(2 * Watch::kStuckFrames));
    // A few touches now and then are not enough to call it stuck either.
    EXPECT_FALSE(tapEvery(Watch::kStuckFrames / 5, {10, 10}, 2 * Watch::kStuckFrames));
}

TEST_F(WatchedTitle, APressedButtonIsProgress) {
    // A hold on the start button shows its pressed picture, then leaves.
    for (int i = 0; i < 2 * Watch::kStuckInputs; ++i) {
        game.down({320, 140});
        ASSERT_FALSE(afterInput());
        ASSERT_FALSE(frames(50));
        // The finger slides off the button before it lifts, so the game stays on the title and the
        // next round finds the button again.
        game.move({320, 400});
        ASSERT_FALSE(afterInput());
        game.up({320, 400});
        ASSERT_FALSE(afterInput());
        ASSERT_FALSE(frames(50));
    }
}

TEST(MonkeyWatch, PopupsMustStandShownOnTheScreenOneOfAKind) {
    struct Case {
        const char* name;
        std::function<void(GameHarness&)> open;
        const char* kind;
    };
    const std::vector<Case> cases{
        {"two quit popups",
         [](GameHarness& g) {
             g.open(BackButtonPopup::createScene(), 1999);
             g.open(BackButtonPopup::createScene(), 1999);
         },
         "two BackButtonPopup open"},
        {"a popup on a hidden plain node",
         [](GameHarness& g) {
             // The popup itself stays visible and only its parent is hidden, which has to be told
             // apart from the last case, where the popup is hidden.
             Node* holder = g.director().runningScene()->addChild(std::make_unique<Node>(), 5);
             holder->setVisible(false);
             holder->addChild(SettingPopup::createScene(), 1000);
         },
         "popup off the screen: SettingPopup"},
        {"a hidden popup", [](GameHarness& g) { g.open(SettingPopup::createScene(), 1000)->setVisible(false); },
         "popup hidden: SettingPopup"},
    };
    for (const Case& c : cases) {
        // A new game and watch for each case, so that popups opened by one are not counted in the
        // next.
        GameHarness game;
        game.stored("storycnt", 1);
        game.boot();
        game.frames(100);
        Watch watch;
        // The screen must pass before the popup opens; only then can the failure below be put down
        // to the popup.
        auto before = watch.afterFrame(game.director(), game.platform().trace());
        ASSERT_FALSE(before) << c.name << ": " << before->message;
        c.open(game);
        auto failure = watch.afterInput(game.director(), game.platform().trace());
        ASSERT_TRUE(failure) << c.name;
        EXPECT_EQ(failure->kind, c.kind) << c.name;
    }
}

TEST_F(WatchedTitle, ReadsTheGamesWritesFromTheTrace) {
    // Planted damage is not the game's doing; what it writes is.
    watch.planted("selectstage", 26);
    SaveData saveData;
    // The watch was told of 26, so raising it to 27 carries on from damage and is let pass. The 5
    // written next follows no planted damage and is reported.
    saveData.setselectstage(27);
    EXPECT_FALSE(afterInput());
    saveData.setcleargameover(5);
    auto failure = afterInput();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, "bad write of cleargameover");
}

TEST_F(WatchedTitle, HearsSoundThatIsSwitchedOff) {
    struct Case {
        const char* name;
        const char* key;
        int switchValue;
        std::function<void(AudioEngine&)> play;
        const char* kind;  // empty: allowed
    };
    const std::vector<Case> cases{
        {"an effect with effects on", "effectsoundonoff", 1, [](AudioEngine& a) { a.playEffect("Sound/hit.mp3"); }, ""},
        {"an effect with effects off", "effectsoundonoff", 0, [](AudioEngine& a) { a.playEffect("Sound/hit.mp3"); },
         "effect while switched off"},
        {"an effect with a damaged switch", "effectsoundonoff", 2,
         [](AudioEngine& a) { a.playEffect("Sound/hit.mp3"); }, "effect while switched off"},
        {"music with music off", "backgroundsoundonoff", 0,
         [](AudioEngine& a) { a.playMusic("Sound/backmainandroid.mp3", true); }, "music while switched off"},
        {"music resumed with music off", "backgroundsoundonoff", 0, [](AudioEngine& a) { a.resumeMusic(); },
         "music while switched off"},
        {"music stopped with music off", "backgroundsoundonoff", 0, [](AudioEngine& a) { a.stopMusic(); }, ""},
    };
    for (const Case& c : cases) {
        // Only the watch is told of the switch value; nothing is written to the game's store here.
        watch.planted(c.key, c.switchValue);
        // The sound goes straight to the audio engine, so it is played whatever the switch says
        // and the watch has something to hear.
        c.play(platform().audio);
        auto failure = afterInput();
        // No failure is compared as an empty text. A switch of 2 counts as off, and resuming music
        // counts as playing it, while stopping it is allowed.
        EXPECT_EQ(failure ? failure->kind : "", c.kind) << c.name;
    }
}
