#include "tests/support/StageClockTest.h"
#include "tests/support/TapPoints.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace tap;

// At this clock the money first comes up at (89, 745), and next at (345, 653).
constexpr std::time_t kMoneyMidRoom = 1000000000;
constexpr Point kFirstPlace{89, 745};
constexpr Point kSecondPlace{345, 653};
// At this clock it is drawn at (552, 916), under the menu's corner, and
// shown left of it.
constexpr std::time_t kMoneyUnderMenu = 1000000084;
constexpr Point kBesideTheMenu{440, 916};
// Where the money waits while it is not shown.
constexpr float kOffScreenX = -100;

// Stage 6's bar: it grows 1.79 points a frame from its first frame; when it
// is full, at stage frame 300, the money flashes up for 31 frames, then the
// bar starts again from one step.
constexpr double kFillPerFrame = 1.79;
constexpr int kFullAt = 300;
constexpr int kHiddenAgainAt = 331;
constexpr float kFullWidth = 537;
// Stage 19 flashes the money at its 60th frame, for 20 frames and one more
// for each loss before the stage was first passed.
constexpr int kStage19FlashAt = 60;

constexpr const char* kMoney = "Stage/money.png";
constexpr const char* kFilling = "Stage/moneycolorbar.png";
constexpr const char* kMoneyOn = "effect Sound/moneyon.mp3";
constexpr const char* kHit = "effect Sound/hit.mp3";

class MoneyBarStageTest : public StageClockTest {
protected:
    void boot(int mystage, int losses = 0) {
        game.stored("mystage", mystage);
        game.stored("effectsoundonoff", 1);
        game.stored("lv19plus", losses);
        game.boot();
    }

    void enter(int stage, std::time_t clock = kMoneyMidRoom) { StageClockTest::enter(stage, clock); }

    // The markers not yet used wait off screen.
    int risingMarkers() const {
        int rising = 0;
        for (const Sprite* marker : game.sprites("Stage/heartminus.png"))
            if (marker->position().x >= 0) ++rising;
        return rising;
    }
    float fillingWidth() const { return game.shown(kFilling).region().value_or(Rect{}).width; }
};

TEST_F(MoneyBarStageTest, Stage6BarFillsForThreeHundredFramesAndTheMoneyShowsThirtyOne) {
    boot(6);
    enter(6);
    EXPECT_FLOAT_EQ(fillingWidth(), static_cast<float>(kFillPerFrame)) << "one step on the stage's first frame";
    EXPECT_EQ(game.shown("Stage/money.png").position().x, kOffScreenX) << "no money before the bar is full";
    runToStageFrame(kFullAt - 1);
    EXPECT_FLOAT_EQ(fillingWidth(), static_cast<float>((kFullAt - 1) * kFillPerFrame)) << "one step short of full";
    EXPECT_EQ(count(kMoneyOn), 0) << "no flash before the bar is full";
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(stageFrame(kFullAt), kMoneyOn)) << "the flash as the bar fills";
    EXPECT_FLOAT_EQ(fillingWidth(), kFullWidth) << "full";
    EXPECT_EQ(game.shown(kMoney).position().x, kFirstPlace.x) << "the clock's first place";
    EXPECT_EQ(game.shown(kMoney).position().y, kFirstPlace.y) << "the clock's first place";
    runToStageFrame(kHiddenAgainAt - 1);
    EXPECT_EQ(game.shown(kMoney).position().x, kFirstPlace.x) << "the flash's last frame";
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(stageFrame(kHiddenAgainAt), kMoneyOn)) << "the flash ends with the same sound";
    EXPECT_EQ(game.shown(kMoney).position().x, kOffScreenX) << "hidden after 31 frames";
    game.frames(1);
    EXPECT_FLOAT_EQ(fillingWidth(), static_cast<float>(kFillPerFrame)) << "the bar starts again";
    // The next flash draws the next place.
    runToStageFrame(kHiddenAgainAt + kFullAt);
    EXPECT_EQ(game.shown(kMoney).position().x, kSecondPlace.x) << "the clock's second place";
    EXPECT_EQ(game.shown(kMoney).position().y, kSecondPlace.y) << "the clock's second place";
}

TEST_F(MoneyBarStageTest, MoneyDrawnUnderTheMenuCornerMovesLeftOfIt) {
    boot(6);
    enter(6, kMoneyUnderMenu);
    runToStageFrame(kFullAt);
    EXPECT_EQ(game.shown(kMoney).position().x, kBesideTheMenu.x) << "moved left of the menu's corner";
    EXPECT_EQ(game.shown(kMoney).position().y, kBesideTheMenu.y) << "at the height it was drawn at";
}

TEST_F(MoneyBarStageTest, Stage19FlashLengthensWithEachLossUntilTheStageIsPassed) {
    struct Case {
        int mystage;
        int losses;
        int shownFrames;
    };
    const Case cases[] = {
        {19, 0, 20},
        {19, 3, 23},
        // Passed: the stored losses no longer count.
        {20, 3, 20},
        // A damaged count neither shortens the flash nor overflows it.
        {19, -40, 20},
        {25, INT_MAX, 20},
    };
    boot(19);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mystage " << c.mystage << " losses " << c.losses);
        game.stored("mystage", c.mystage);
        game.stored("lv19plus", c.losses);
        game.clearTrace();
        enter(19);
        runToStageFrame(kStage19FlashAt);
        EXPECT_TRUE(game.tracedAt(stageFrame(kStage19FlashAt), kMoneyOn)) << "the flash starts";
        runToStageFrame(kStage19FlashAt + c.shownFrames);
        EXPECT_TRUE(game.tracedAt(stageFrame(kStage19FlashAt + c.shownFrames), kMoneyOn))
            << "the flash ends after " << c.shownFrames << " frames";
        EXPECT_EQ(count(kMoneyOn), 2) << "one flash: its start and its end";
    }
}

TEST_F(MoneyBarStageTest, Stage19LossIsCountedOnceAndAClearLeavesTheCount) {
    boot(19, 2);
    enter(19);
    game.tap({320, 600});
    EXPECT_EQ(game.value("lv19plus"), 3);
    EXPECT_EQ(game.value("gameovercnt"), 5);
    EXPECT_EQ(game.value("cleargameover"), 2);
    game.tap({320, 700});
    EXPECT_EQ(game.value("lv19plus"), 3);

    enter(19);
    runToStageFrame(kStage19FlashAt);
    game.tap({126, 782});
    EXPECT_EQ(game.value("cleargameover"), 1);
    EXPECT_EQ(game.value("lv19plus"), 3);
    // Stage 6 keeps no count of its losses.
    enter(6);
    for (int miss = 0; miss < 3; ++miss)
        game.tap({320, 600});
    EXPECT_EQ(game.value("cleargameover"), 2);
    EXPECT_EQ(game.value("lv19plus"), 3);
}

TEST_F(MoneyBarStageTest, OnlyTouchesAboveTheInventoryThatMissCostAHeart) {
    boot(6);
    enter(6);
    EXPECT_TRUE(game.visible("Button/ingame3.png"));
    // The inventory's top edge, and the menu button, cost nothing.
    game.tap({320, 153.9f});
    game.tap(kMenuButton);
    ASSERT_TRUE(game.showing("MenuPopup"));
    game.tap({498, 785});
    EXPECT_EQ(count(kHit), 0);
    EXPECT_TRUE(game.visible("Button/ingame3.png"));

    // A miss while no money is shown still costs one; its marker rises two
    // points a frame and is gone after fifty frames.
    game.tap({200.7f, 154});
    EXPECT_TRUE(game.tracedAt(game.frame(), kHit));
    EXPECT_TRUE(game.visible("Button/ingame2.png"));
    game.frames(1);
    EXPECT_EQ(game.shown("Stage/heartminus.png").position().x, 200);
    EXPECT_EQ(game.shown("Stage/heartminus.png").position().y, 157);
    game.frames(48);
    EXPECT_EQ(game.shown("Stage/heartminus.png").position().y, 253);
    game.frames(1);
    EXPECT_EQ(risingMarkers(), 0);

    // The third miss ends the stage at once, and its marker still rises.
    game.tap({300, 500});
    EXPECT_EQ(game.value("cleargameover"), 0);
    game.tap({400, 500});
    EXPECT_EQ(game.value("cleargameover"), 2);
    EXPECT_EQ(game.value("gameovercnt"), 5);
    EXPECT_TRUE(game.visible("Button/ingame0.png"));
    EXPECT_EQ(count(kHit), 3);
    game.frames(10);
    EXPECT_EQ(risingMarkers(), 2);
    // The bar stops once the stage is over.
    const float width = fillingWidth();
    game.frames(300);
    EXPECT_EQ(count(kMoneyOn), 0);
    EXPECT_FLOAT_EQ(game.sprite(kFilling)->region()->width, width);
}

TEST_F(MoneyBarStageTest, TheMoneyIsTakenOneUnitAroundItsPicture) {
    struct Case {
        Point touch;
        bool taken;
    };
    // The money lies at (89, 745), 74 units square.
    const Case cases[] = {
        {{88, 744}, true},   {{163.9f, 819.9f}, true},
        {{126, 782}, true},  {{87.9f, 782}, false},  // truncated to 87: one unit too far left
        {{126, 820}, false},
    };
    boot(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "touch " << c.touch.x << ", " << c.touch.y);
        game.clearTrace();
        enter(6);
        runToStageFrame(kFullAt);
        game.tap(c.touch);
        EXPECT_EQ(count("store cleargameover 1"), c.taken ? 1 : 0);
        EXPECT_EQ(game.visible(kMoney), !c.taken);
        EXPECT_EQ(count(kHit), c.taken ? 0 : 1);
    }
}

}  // namespace
