#include "tests/support/StageClockTest.h"
#include "tests/support/TapPoints.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace tap;

// Left to right; tests number the columns from 1, so column c is entry c - 1.
constexpr Point kColumnButton[] = {{94, 75}, {320, 75}, {545, 75}};
constexpr Point kMenuHammer{170, 790};
constexpr Point kOverLadder{320, 500};

// At this clock stage 4 draws ladder 2 with the money under column 3.
constexpr std::time_t kLadder2MoneyRight = 1000000021;

constexpr const char* kFace = "Stage/nampyunface4.png";
constexpr const char* kKnockedOut = "Stage/nampyunface5.png";
constexpr const char* kHammer = "ItemInven/item16.png";
constexpr const char* kGlass = "effect Sound/glassbreak.mp3";
constexpr const char* kCountdownSound = "effect Sound/countdown.mp3";
constexpr const char* kBlast = "Stage/pung.png";

// The countdown: from 7.0 seconds down to 0.0 in 70 ticks, one every six
// stage frames, a sound on each tick that leaves a whole second behind
// (7.0 -> 6.9, ..., 1.0 -> 0.9). The stage frame of tick n is n * 6.
constexpr int kTickFrames = 6;
constexpr int kTicks = 70;
constexpr int tickFrame(int tick) {
    return tick * kTickFrames;
}
constexpr int kTimeOut = tickFrame(kTicks);  // 0 0: the buttons are dead from here
constexpr int kLastSoundedTick = 61;         // 1.0 -> 0.9
constexpr int kSoundedTicks = 7;
// Where the clock's two digits stand: the seconds, then the tenths.
constexpr float kSecondsX = 320;
constexpr float kTenthsX = 366;

// The bomb after the time-out, in frames after it: hidden until it goes off,
// then grown from 0.2 (0.5 by the time it is heard) to 1.7, gone after its
// last frame; the results follow.
constexpr int kBlastHiddenTo = 17;
constexpr int kBlastGoesOff = 20;
constexpr int kBlastFullGrown = 33;
constexpr int kBlastLastShown = 69;
constexpr int kTimeOutGameOver = 110;

// The face's walk: it waits at the top of its column, walks down and
// arrives at the bottom rung's row, under the column it ends in.
constexpr float kFaceStartY = 910;
constexpr float kFaceArrivalY = 254;
constexpr float faceColumnX(int column) {
    return 109 + 212 * (column - 1);
}
// Where the money waits: under column 3 on ladder 2, in the middle on the
// rigged ladder of stage 14.
constexpr float kMoneyUnderColumn3X = 496;
constexpr float kMoneyMiddleX = 284;

class LadderStageTest : public StageClockTest {
protected:
    void SetUp() override {
        game.stored("mystage", 14);
        game.stored("effectsoundonoff", 1);
        game.boot();
    }

    // The fixed default clock keeps a test's draw the same on each run. This method hides the
    // inherited one of the same name, so the call has to be qualified or it would call itself for
    // ever.
    void enter(int stage, std::time_t clock = 1000000000) { StageClockTest::enter(stage, clock); }

    // Chooses the column after the current frame; its walk starts with the next.
    long choose(int column) {
        game.tap(kColumnButton[column - 1]);
        return game.frame();
    }

    // Takes the hammer off the menu card and closes the item card.
    void takeHammer() {
        game.tap(kMenuButton);
        game.tap(kMenuHammer);
        // The item card is expected one frame after the hammer is taken; without this frame the OK
        // tap could come too early.
        game.frames(1);
        game.tap(kGetItemOk);
    }
};

TEST_F(LadderStageTest, CountdownTicksEverySixFramesAndItsLastTickStartsTheTimeOut) {
    enter(4);
    runToStageFrame(tickFrame(1) - 1);
    EXPECT_FALSE(game.visible("Button/junjanum6.png")) << "the clock reads 7 0 until its first tick";
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(stageFrame(tickFrame(1)), kCountdownSound)) << "7.0 -> 6.9 sounds";
    EXPECT_EQ(game.shown("Button/junjanum6.png").position().x, kSecondsX) << "6.9: the seconds";
    EXPECT_EQ(game.shown("Button/junjanum9.png").position().x, kTenthsX) << "6.9: the tenths";
    runToStageFrame(kTimeOut - 1);
    EXPECT_EQ(count(kCountdownSound), kSoundedTicks) << "one sound for each whole second left behind";
    EXPECT_TRUE(game.tracedAt(stageFrame(tickFrame(kLastSoundedTick)), kCountdownSound)) << "1.0 -> 0.9 sounds";
    EXPECT_TRUE(game.visible("Button/junjanum1.png")) << "0.1 just before the time-out";

    // The last tick shows 0 0 and the buttons are dead from then on.
    game.frames(1);
    EXPECT_EQ(game.sprites("Button/junjanum0.png").size(), 2u) << "0 0 at the time-out";
    game.tap(kColumnButton[1]);
    EXPECT_EQ(count("effect Sound/buttontouch.mp3"), 0) << "a column button after the time-out";
    EXPECT_FALSE(game.visible(kFace)) << "no walk starts after the time-out";

    runToStageFrame(kTimeOut + kBlastHiddenTo);
    EXPECT_FALSE(game.visible(kBlast)) << "the bomb has not gone off yet";
    runToStageFrame(kTimeOut + kBlastGoesOff);
    EXPECT_TRUE(game.tracedAt(stageFrame(kTimeOut + kBlastGoesOff), "effect Sound/bomb.mp3"));
    EXPECT_FLOAT_EQ(game.shown(kBlast).scale(), 0.5f) << "as the bomb is heard";
    runToStageFrame(kTimeOut + kBlastFullGrown);
    EXPECT_FLOAT_EQ(game.shown(kBlast).scale(), 1.7f) << "fully grown";
    runToStageFrame(kTimeOut + kBlastLastShown);
    EXPECT_TRUE(game.visible(kBlast)) << "its last frame";
    game.frames(1);
    EXPECT_FALSE(game.visible(kBlast)) << "gone after its last frame";
    runToStageFrame(kTimeOut + kTimeOutGameOver - 1);
    EXPECT_FALSE(game.showing("ClearGameOverScene")) << "the results wait one more frame";
    game.frames(1);
    EXPECT_TRUE(game.gameOverAt(stageFrame(kTimeOut + kTimeOutGameOver), 14)) << "the time-out's game over";
}

TEST_F(LadderStageTest, AChoiceJustBeforeTheLastTickStopsTheCountdownForGood) {
    enter(4, kLadder2MoneyRight);
    runToStageFrame(kTimeOut - 1);
    choose(2);
    game.frames(200);
    EXPECT_FALSE(game.visible("Button/redjum.png"));
    EXPECT_EQ(count("effect Sound/bomb.mp3"), 0);
    EXPECT_TRUE(game.runUntil("ClearGameOverScene", 1000));
    EXPECT_EQ(game.value("cleargameover"), 1);
    EXPECT_EQ(count("effect Sound/bomb.mp3"), 0);
}

TEST_F(LadderStageTest, AColumnPressHeldThroughTheTimeOutChoosesNothing) {
    enter(4);
    runToStageFrame(kTimeOut - 1);
    game.down(kColumnButton[0]);
    game.frames(3);
    game.up(kColumnButton[0]);
    EXPECT_FALSE(game.visible(kFace)) << "let go after the time-out: no walk";
    runToStageFrame(kTimeOut + kTimeOutGameOver);
    EXPECT_TRUE(game.tracedAt(stageFrame(kTimeOut + kTimeOutGameOver), "store gameovercnt 14"))
        << "the time-out's game over, as if nothing was pressed";
}

TEST_F(LadderStageTest, EachColumnOfLadderTwoEndsWhereTheLotteryLeadsIt) {
    struct Case {
        int column;
        int endColumn;
        // Frames after the choice: the last step down and the outcome.
        int arrival;
        int outcome;
        int gameOver;  // 0: cleared
        bool lastCrossingLeft;
    };
    // 30 frames of pause, 164 steps down, 52 more frames per rung crossed.
    const Case cases[] = {
        {1, 1, 29 + 164 + 6 * 52, 29 + 164 + 6 * 52 + 89, 6, true},
        {2, 3, 29 + 164 + 9 * 52, 29 + 164 + 9 * 52 + 59, 0, false},
        {3, 2, 29 + 164 + 7 * 52, 29 + 164 + 7 * 52 + 89, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column);
        game.clearTrace();
        enter(4, kLadder2MoneyRight);
        EXPECT_TRUE(game.visible("Stage/sadari2.png"));
        EXPECT_EQ(game.shown("Stage/money.png").position().x, kMoneyUnderColumn3X);
        const long chosen = choose(c.column);
        game.frames(1);
        EXPECT_EQ(game.shown(kFace).position().y, kFaceStartY) << "at the top of its column";
        EXPECT_FALSE(game.visible("Stage/sadaributton123.png"));
        EXPECT_FALSE(game.visible("Button/redjum.png"));
        game.frames(c.arrival - 1);
        const Sprite& face = game.shown(c.gameOver ? kKnockedOut : kFace);
        EXPECT_EQ(face.position().x, faceColumnX(c.endColumn)) << "arrived under column " << c.endColumn;
        EXPECT_EQ(face.position().y, kFaceArrivalY) << "arrived at the bottom";
        if (c.gameOver != 0) {
            EXPECT_TRUE(game.tracedAt(chosen + c.arrival, "effect Sound/hit.mp3"));
            EXPECT_EQ(face.isFlippedX(), c.lastCrossingLeft);
        }
        game.frames(c.outcome - c.arrival);
        if (c.gameOver != 0) {
            EXPECT_TRUE(game.tracedAt(chosen + c.arrival + 14, "effect Sound/voicenolam.mp3"));
        }
        EXPECT_FALSE(game.tracedAt(chosen + c.outcome - 1, "store cleargameover 1"));
        EXPECT_TRUE(game.tracedAt(chosen + c.outcome, c.gameOver ? "store cleargameover 2" : "store cleargameover 1"));
        if (c.gameOver != 0) {
            EXPECT_TRUE(game.tracedAt(chosen + c.outcome, "store gameovercnt 6"));
        }
        EXPECT_EQ(count("effect Sound/hit.mp3"), c.gameOver ? 1 : 0);
    }
}

TEST_F(LadderStageTest, TheMenuPausesTheCountdownWhichResumesWithItsPartialCount) {
    enter(4);
    // One tick has passed at frame 6 and three frames of the next are already counted.
    runToStageFrame(9);
    game.tap(kMenuButton);
    ASSERT_TRUE(game.showing("MenuPopup"));
    game.frames(100);
    EXPECT_TRUE(game.visible("Button/junjanum9.png"));
    game.tap({498, 785});  // the card's close button
    EXPECT_EQ(game.value("menuonoff"), 0);
    // The three frames from before the menu plus these two make five; the next is the sixth and
    // brings 68. A count restarted by the menu would need six frames here.
    game.frames(2);
    EXPECT_TRUE(game.visible("Button/junjanum9.png"));
    game.frames(1);
    EXPECT_TRUE(game.visible("Button/junjanum8.png"));
}

TEST_F(LadderStageTest, AColumnIsChosenOnlyByLettingGoOnTheButtonPressed) {
    enter(4);
    game.down(kColumnButton[0]);
    const Sprite& cover = game.shown("Stage/sadaributtoncover.png");
    EXPECT_EQ(cover.position().x, 30);
    game.move(kColumnButton[1]);
    EXPECT_FALSE(game.visible("Stage/sadaributtoncover.png"));
    // Letting go on the neighbouring button chooses neither column: not the one pressed, nor the
    // one under the finger.
    game.up(kColumnButton[1]);
    game.frames(40);
    EXPECT_FALSE(game.visible(kFace));
    EXPECT_TRUE(game.visible("Stage/sadaributton1.png"));

    game.down(kColumnButton[0]);
    game.move(kColumnButton[1]);
    game.move(kColumnButton[0]);
    EXPECT_TRUE(game.visible("Stage/sadaributtoncover.png"));
    game.up(kColumnButton[0]);
    EXPECT_FALSE(game.visible("Stage/sadaributtoncover.png"));
    EXPECT_FALSE(game.visible("Stage/sadaributton1.png"));
    EXPECT_TRUE(game.visible(kFace));
}

TEST_F(LadderStageTest, RiggedLadderWithoutTheHammerSendsEveryColumnToAWife) {
    struct Case {
        int column;
        const char* picture;  // column 1 swaps the picture for the full ladder
        int endColumn;
    };
    const Case cases[] = {
        {1, "Stage/sadari0.png", 3},
        {2, "Stage/sadari5.png", 3},
        {3, "Stage/sadari5.png", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column);
        game.clearTrace();
        enter(14);
        EXPECT_TRUE(game.visible("Stage/sadari5.png"));
        EXPECT_EQ(game.shown("Stage/money.png").position().x, kMoneyMiddleX);
        choose(c.column);
        EXPECT_TRUE(game.visible(c.picture));
        for (int frame = 0; frame < 1500 && count("effect Sound/hit.mp3") == 0; ++frame)
            game.frames(1);
        EXPECT_EQ(game.shown(kKnockedOut).position().x, faceColumnX(c.endColumn))
            << "knocked out under column " << c.endColumn;
        ASSERT_TRUE(game.runUntil("ClearGameOverScene", 100));
        EXPECT_EQ(game.value("cleargameover"), 2);
        EXPECT_EQ(game.value("gameovercnt"), 6);
    }
}

TEST_F(LadderStageTest, HammerFromTheMenuSmashesTwelveRungsWhileTheCountdownWaits) {
    enter(14);
    game.tap(kMenuButton);
    game.tap(kMenuHammer);
    EXPECT_EQ(game.value("menuonoff"), 0);
    game.frames(1);
    ASSERT_TRUE(game.showing("GetItemPopup"));
    EXPECT_EQ(game.value("menumoney"), 2);
    EXPECT_EQ(game.value("okonoff"), 1);
    EXPECT_EQ(game.value("itemfullonoff"), 0);
    EXPECT_FALSE(game.visible("Stage/sadaributton123.png"));
    // The countdown stands still while the item card waits.
    game.frames(60);
    EXPECT_FALSE(game.visible("Button/junjanum8.png"));
    game.tap(kGetItemOk);
    EXPECT_EQ(game.value("okonoff"), 2);
    game.frames(12);
    EXPECT_TRUE(game.visible("Button/junjanum8.png"));

    // With the hammer in hand the column buttons are dead; a drop beside
    // the ladder puts it back in the slot.
    game.tap(kColumnButton[0]);
    EXPECT_EQ(count("effect Sound/buttontouch.mp3"), 0);
    game.down(kItemSlot);
    game.move({600, 500});
    EXPECT_EQ(game.shown(kHammer).position().y, 570) << "carried with the finger, 70 above it";
    game.up({600, 500});
    EXPECT_EQ(game.shown(kHammer).position().x, kItemSlot.x) << "back in the slot";
    EXPECT_EQ(game.shown(kHammer).position().y, kItemSlot.y) << "back in the slot";

    game.down(kItemSlot);
    game.move(kOverLadder);
    game.up(kOverLadder);
    const long dropped = game.frame();
    EXPECT_FALSE(game.visible("Button/junjanum7.png")) << "the countdown waits for the hammer";
    game.frames(1);
    EXPECT_EQ(game.shown("Stage/hammer3.png").position().x, 220) << "raised over the first rung";
    EXPECT_EQ(game.shown("Stage/hammer3.png").position().y, 822 - 52) << "raised over the first rung";
    // Nothing answers a touch while the hammer swings, not even the menu.
    game.tap(kMenuButton);
    game.frames(19);
    EXPECT_TRUE(game.tracedAt(dropped + 20, kGlass));
    EXPECT_TRUE(game.visible("Stage/hammer5.png"));
    EXPECT_EQ(game.sprites("Stage/garige.png").size(), 1u);
    game.frames(10);
    EXPECT_FALSE(game.visible("Stage/hammer3.png")) << "between two blows";
    game.frames(1);
    EXPECT_EQ(game.shown("Stage/hammer3.png").position().x, 432) << "raised over the second rung";
    EXPECT_EQ(game.shown("Stage/hammer3.png").position().y, 790 - 52) << "raised over the second rung";
    game.frames(320);
    for (int blow = 0; blow < 12; ++blow)
        EXPECT_TRUE(game.tracedAt(dropped + 20 + 30 * blow, kGlass)) << "blow " << blow + 1;
    EXPECT_EQ(count(kGlass), 12);
    EXPECT_EQ(count("effect Sound/menuclick.mp3"), 1);
    EXPECT_EQ(game.sprites("Stage/garige.png").size(), 12u);
    EXPECT_TRUE(game.visible("Stage/hammer5.png"));
    EXPECT_FALSE(game.visible("Stage/sadaributton123.png"));
    EXPECT_TRUE(game.visible("Button/junjanum8.png"));

    // Put away 20 frames after the last blow; the countdown goes on from
    // its partial count in the same frame.
    game.frames(static_cast<int>(dropped + 369 - game.frame()));
    EXPECT_TRUE(game.visible("Stage/hammer5.png"));
    game.frames(1);
    EXPECT_FALSE(game.visible("Stage/hammer5.png"));
    EXPECT_TRUE(game.visible("Stage/sadaributton123.png"));
    game.frames(3);
    EXPECT_TRUE(game.visible("Button/junjanum8.png"));
    game.frames(1);
    EXPECT_TRUE(game.visible("Button/junjanum7.png"));
}

TEST_F(LadderStageTest, AfterTheHammerEachColumnGoesStraightDownAtHalfSpeed) {
    struct Case {
        int column;
        int gameOver;  // 0: cleared
    };
    // Column 1 keeps the smashed picture; only column 2 has the money.
    const Case cases[] = {{1, 6}, {2, 0}, {3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column);
        game.clearTrace();
        enter(14);
        takeHammer();
        game.down(kItemSlot);
        game.up(kOverLadder);
        game.frames(370);
        const long chosen = choose(c.column);
        EXPECT_TRUE(game.visible("Stage/sadari5.png"));
        // Half a second's pause, then 327 steps of 2 from 910 to 256.
        game.frames(30);
        EXPECT_EQ(game.shown(kFace).position().y, kFaceStartY - 2) << "the first step of 2";
        game.frames(326);
        const Sprite& face = game.shown(c.gameOver ? kKnockedOut : kFace);
        EXPECT_EQ(face.position().x, faceColumnX(c.column)) << "straight down its own column";
        EXPECT_EQ(face.position().y, kFaceStartY - 2 * 327) << "after 327 steps of 2";
        EXPECT_FALSE(face.isFlippedX()) << "no rung crossed";
        if (c.gameOver) {
            EXPECT_TRUE(game.tracedAt(chosen + 356, "effect Sound/hit.mp3"));
            game.frames(89);
            EXPECT_TRUE(game.tracedAt(chosen + 445, "store gameovercnt 6"));
        } else {
            game.frames(59);
            EXPECT_TRUE(game.tracedAt(chosen + 415, "store cleargameover 1"));
        }
    }
}

}  // namespace
