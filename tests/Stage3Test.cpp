/*
 * Plays stage 3 through GameHarness by sending touches, running an exact number of frames and then
 * comparing pictures, positions, stored values and traced events. The fixture tests share a stage
 * booted in SetUp, while the table tests boot a new game per row so that one ending cannot affect
 * the next. Order matters in this room: sweeping the floor puts the money into the cleaner, and
 * the cleaner must then be opened before the tongs can win the stage. Other orders lead to game
 * overs 10, 11 and 12.
 */
#include "tests/support/GameHarness.h"
#include "tests/support/ItemMoves.h"
#include "tests/support/TapPoints.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace tap;

constexpr Point kCleaner{200, 500};
// This point also lies inside the closed cleaner's rectangle (x 50 to 350, y 380 to 700). A first
// touch here therefore opens the cleaner, and a second one reaches into it.
constexpr Point kOpenCleaner{300, 400};
constexpr Point kTongs{500, 450};
constexpr Point kMoney{570, 280};
// Well inside the floor area, where x 235 and y 160 still count while x 234 and y 341 are already
// outside.
constexpr Point kFloor{400, 250};
constexpr Point kMoneySpot{580, 260};

// From the cleaner's drop on the floor.
constexpr int kSweepDone = 380;

// GoogleTest builds a new fixture object for each TEST_F, so the slot, the swept floor and the
// trace start fresh in every test.
class Stage3Test : public ::testing::Test {
protected:
    void SetUp() override { game.bootIntoStage(3); }

    // Returns the frame of the drop, so callers can check events by their distance from it. On
    // return the sweep has just ended: the room takes touches again, the slot is empty and the
    // cleaner stands closed in its place.
    long sweepTheFloor() {
        pickUp(game, kCleaner);
        const long dropped = dropAt(game, kFloor);
        game.frames(kSweepDone);
        return dropped;
    }

    GameHarness game;
};

TEST_F(Stage3Test, TheRoomIsBuiltOnTheFrame) {
    EXPECT_EQ(game.screen(), "Stage3");
    struct Place {
        const char* file;
        Point at;
    };
    // The file name is attached to both comparisons, so a misplaced sprite is reported by its
    // picture and not just by two unequal numbers.
    for (const Place& p : {Place{"Stage/money.png", {537, 248}}, Place{"Stage/cleangi.png", {26, 342}},
                           Place{"Stage/jipge.png", {484, 360}}, Place{"Stage/apjung5.png", {235, 212}},
                           Place{"Button/ingamestage.png", {37, 991}}, Place{"Stage/line.png", {0, 380}}}) {
        const Sprite& sprite = game.shown(p.file);
        EXPECT_FLOAT_EQ(sprite.position().x, p.at.x) << p.file;
        EXPECT_FLOAT_EQ(sprite.position().y, p.at.y) << p.file;
    }
}

TEST_F(Stage3Test, TheCleanerSweepsTheTacksAwayAsItPassesOverThem) {
    pickUp(game, kCleaner);
    // The stored item number tells the tools apart: 14 is the cleaner and 18 the tongs.
    EXPECT_EQ(game.value("getitemscnt"), 14);
    const long dropped = dropAt(game, kFloor);
    // The slot is released in the very frame of the drop, long before the sweep is over.
    EXPECT_TRUE(game.tracedAt(dropped, "store itemfullonoff 0"));
    EXPECT_FALSE(game.visible("ItemInven/item14.png"));
    ASSERT_TRUE(game.visible("Action/action14.png"));
    EXPECT_FLOAT_EQ(game.shown("Action/action14.png").position().x, -402);

    // A row holds what must be seen in one frame of the sweep. Rows come in pairs around a change
    // where it matters: the money is still there in frame 290 and gone in 291.
    struct Moment {
        int frame;
        const char* tacks;  // null: the tacks are gone
        bool money;
        float cleanerX;
    };
    // The cleaner rolls 2 points a frame from x -402; it reaches x -110 in
    // frame 146, and so on.
    const std::vector<Moment> moments{
        {1, "Stage/apjung5.png", true, -400},
        {145, "Stage/apjung5.png", true, -112},
        {146, "Stage/apjung4.png", true, -110},
        {171, "Stage/apjung3.png", true, -60},
        {236, "Stage/apjung2.png", true, 70},
        {256, "Stage/apjung1.png", true, 110},
        {290, "Stage/apjung1.png", true, 178},
        {291, "Stage/apjung1.png", false, 180},
        {310, "Stage/apjung1.png", false, 218},
        {311, nullptr, false, 220},
        {379, nullptr, false, 220},
    };
    for (const Moment& m : moments) {
        // Frames are counted from the drop, so the distance still to run is worked out from the
        // current frame. Going from row 1 to row 145 runs 144 frames. Rows must stay in rising
        // order, as the game cannot run backwards.
        game.frames(static_cast<int>(dropped + m.frame - game.frame()));
        SCOPED_TRACE(testing::Message() << "frame " << m.frame);
        // Testing the five pictures one by one proves that exactly one stage of the tacks is
        // shown, or none. The null check comes first because comparing a std::string with a null
        // pointer is undefined.
        for (const char* tacks :
             {"Stage/apjung1.png", "Stage/apjung2.png", "Stage/apjung3.png", "Stage/apjung4.png", "Stage/apjung5.png"})
            EXPECT_EQ(game.visible(tacks), m.tacks && std::string(tacks) == m.tacks) << tacks;
        EXPECT_EQ(game.visible("Stage/money.png"), m.money);
        EXPECT_FLOAT_EQ(game.shown("Action/action14.png").position().x, m.cleanerX);
        EXPECT_FALSE(game.visible("Stage/cleangi.png"));
    }
    // The trace keeps past events, so the sound of frame 126 can be checked after the loop. The
    // cleaner is at x -150 then, still 20 frames short of the first tacks.
    EXPECT_TRUE(game.tracedAt(dropped + 126, "effect Sound/cleangi.mp3"));
    // This is frame 380, the value of kSweepDone: the rolling picture goes and the cleaner is back
    // in its place.
    game.frames(1);
    EXPECT_FALSE(game.visible("Action/action14.png"));
    EXPECT_TRUE(game.visible("Stage/cleangi.png"));
}

TEST_F(Stage3Test, TouchesDuringTheSweepAreIgnored) {
    pickUp(game, kCleaner);
    const long dropped = dropAt(game, kFloor);
    // Stops in frame 379, the last one in which the room is still busy.
    game.frames(kSweepDone - 1);
    for (Point touch : {kMenuButton, kTongs, kCleaner, kMoney})
        game.tap(touch);
    EXPECT_FALSE(game.showing("MenuPopup"));
    EXPECT_FALSE(game.showing("GetItemPopup"));
    // The prefix without its ending is enough here, since an empty result means no sound of that
    // name was played.
    EXPECT_TRUE(game.traceOf("effect Sound/cleanopen").empty());
    EXPECT_TRUE(game.traceOf("effect Sound/menuclick").empty());
    game.frames(1);
    // A tap runs no frame itself, so this one lands in frame 380 and the cleaner opens at once.
    game.tap(kCleaner);
    EXPECT_TRUE(game.tracedAt(dropped + kSweepDone, "effect Sound/cleanopen.mp3"));
    EXPECT_TRUE(game.visible("Stage/cleangi2.png"));
}

TEST_F(Stage3Test, TheTongsTakeTheMoneyOutOfTheOpenCleaner) {
    sweepTheFloor();
    // The touch that opens the cleaner does not reach into it.
    game.tap(kOpenCleaner);
    EXPECT_TRUE(game.visible("Stage/cleangi2.png"));
    EXPECT_FALSE(game.visible("Action/action1.png"));
    // The money went into the cleaner: its spot answers no more.
    game.tap(kMoney);
    EXPECT_FALSE(game.visible("Action/action1.png"));

    // The tongs can be taken because the cleaner left the slot when it was dropped.
    pickUp(game, kTongs);
    EXPECT_EQ(game.value("getitemscnt"), 18);
    const long dropped = dropAt(game, kOpenCleaner);
    ASSERT_TRUE(game.visible("Action/action1-4.png"));
    EXPECT_FLOAT_EQ(game.shown("Action/action1-4.png").position().x, 4);
    EXPECT_TRUE(game.visible("ItemInven/item18.png")) << "the tongs stay in the slot";
    // Unlike the drop on the money spot, this one keeps the slot marked full.
    EXPECT_EQ(game.value("itemfullonoff"), 1);

    // Counted from the drop, the cleaner changes its picture in frame 70 (69 + 1) and the stage is
    // won in frame 120 (70 + 49 + 1). Both changes are checked one frame early as well.
    game.frames(69);
    EXPECT_TRUE(game.visible("Stage/cleangi2.png"));
    game.frames(1);
    EXPECT_TRUE(game.visible("Stage/cleangi3.png"));
    EXPECT_FALSE(game.visible("Action/action1-4.png"));
    game.frames(49);
    EXPECT_FALSE(game.showing("ClearGameOverScene"));
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(dropped + 120, "store cleargameover 1"));
    EXPECT_TRUE(game.showing("ClearGameOverScene"));
    EXPECT_EQ(game.value("whatgetmoney"), 0);
    // Winning stage 3 raises the stored stage to 4.
    EXPECT_EQ(game.value("mystage"), 4);
}

// The husband walks over the floor to the money spot: lured by the money
// (x from -280) or sent with the tongs (x from -366), 2 points a frame until
// x 194; the tacks get him 20 frames after he is there.
TEST(Stage3WalksOntoTheTacks, EachWalkEndsInItsGameOver) {
    enum class Start { Money, TongsUnswept, TongsSwept };
    struct Case {
        Start start;
        // Frames from the start of the walk to x 194 at 2 points a frame: (194 + 280) / 2 = 237
        // for the money and (194 + 366) / 2 = 280 for the tongs.
        int arrives;
        const char* hurt;
        const char* lost;
        int gameOver;
    };
    const Case cases[] = {
        {Start::Money, 237, "Action/action1-5.png", "GameOver/gameover10.png", 10},
        {Start::TongsUnswept, 280, "Action/action1-6.png", "GameOver/gameover11.png", 11},
        // The scene's count starts afresh, so the swept floor hurts him the same.
        {Start::TongsSwept, 280, "Action/action1-6.png", "GameOver/gameover11.png", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game over " << c.gameOver << " start " << static_cast<int>(c.start));
        // A row plays through to its game over, so the next one needs a game of its own.
        GameHarness game;
        game.bootIntoStage(3);
        if (c.start == Start::TongsSwept) {
            pickUp(game, kCleaner);
            dropAt(game, kFloor);
            game.frames(kSweepDone);
        }
        const char* walker = "Action/action1.png";
        if (c.start == Start::Money) {
            game.tap(kMoney);
        } else {
            walker = "Action/action1-4.png";
            pickUp(game, kTongs);
            dropAt(game, kMoneySpot);
            // Here the tongs leave the slot, whereas in the open cleaner they stay in it.
            EXPECT_FALSE(game.visible("ItemInven/item18.png"));
            EXPECT_EQ(game.value("itemfullonoff"), 0);
        }
        // Taken after the optional sweep, so the 380 frames of sweeping do not count toward the
        // walk.
        const long start = game.frame();
        game.frames(c.arrives - 1);
        EXPECT_FLOAT_EQ(game.shown(walker).position().x, 192);
        game.frames(1);
        EXPECT_FLOAT_EQ(game.shown(walker).position().x, 194);
        EXPECT_FLOAT_EQ(game.shown(walker).position().y, 236);
        // His count starts in the frame he gets there.
        game.frames(18);
        EXPECT_FALSE(game.visible(c.hurt));
        // Now 19 frames past the arrival. As the arrival frame counts as 1, this is his count of
        // 20.
        game.frames(1);
        EXPECT_FLOAT_EQ(game.shown(c.hurt).position().x, 194);
        // From here the distances from the arrival are 89 for the last picture, 138 while it still
        // shows, 139 when it goes and 189 for the game over. With the money that last one is frame
        // 237 + 189 = 426.
        game.frames(70);
        EXPECT_FLOAT_EQ(game.shown(c.lost).position().x, 194);
        game.frames(49);
        EXPECT_TRUE(game.visible(c.lost));
        game.frames(1);
        EXPECT_FALSE(game.visible(c.lost));
        game.frames(50);
        EXPECT_TRUE(game.tracedAt(start + c.arrives + 19, "effect Sound/blood.mp3"));
        EXPECT_TRUE(game.tracedAt(start + c.arrives + 89, "effect Sound/voicebyuck.mp3"));
        EXPECT_TRUE(game.tracedAt(start + c.arrives + 189, "store gameovercnt " + std::to_string(c.gameOver)));
        EXPECT_TRUE(game.tracedAt(start + c.arrives + 189, "add ClearGameOverScene z=1001"));
        // A scene that ended twice would store this value twice.
        EXPECT_EQ(game.traceOf("store cleargameover 2").size(), 1u);
    }
}

TEST_F(Stage3Test, AHandInTheOpenCleanerIsGameOver12) {
    sweepTheFloor();
    game.tap(kOpenCleaner);
    // The first touch opened the cleaner; this second one at the same point puts the hand in.
    game.tap(kOpenCleaner);
    const long reached = game.frame();
    ASSERT_TRUE(game.visible("Action/action1.png"));
    EXPECT_FLOAT_EQ(game.shown("Action/action1.png").position().x, 91);
    // From the touch, the hurt picture shows by frame 40, the last picture by 110; it is gone by
    // 160 and the game over is stored in 210.
    game.frames(40);
    EXPECT_TRUE(game.visible("Action/action1-7.png"));
    game.frames(70);
    EXPECT_TRUE(game.tracedAt(reached + 110, "effect Sound/voicebyuck.mp3"));
    EXPECT_TRUE(game.visible("GameOver/gameover12.png"));
    game.frames(50);
    EXPECT_FALSE(game.visible("GameOver/gameover12.png"));
    game.frames(50);
    EXPECT_TRUE(game.gameOverAt(reached + 210, 12));
}

TEST_F(Stage3Test, WithOneToolCarriedTheOtherAnswersWithTheFullCard) {
    struct Case {
        Point carried;
        const char* carriedPicture;
        Point other;
        const char* otherInRoom;
    };
    for (const Case& c : {Case{kCleaner, "ItemInven/item14.png", kTongs, "Stage/jipge.png"},
                          Case{kTongs, "ItemInven/item18.png", kCleaner, "Stage/cleangi.png"}}) {
        // Hides the fixture's game of the same name, so both rows begin with an empty slot and an
        // untouched room.
        GameHarness game;
        game.bootIntoStage(3);
        pickUp(game, c.carried);
        game.tap(c.other);
        EXPECT_TRUE(game.showing("FullPopup")) << c.otherInRoom;
        EXPECT_FALSE(game.showing("GetItemPopup"));
        game.tap(kFullOk);
        EXPECT_TRUE(game.visible(c.otherInRoom));
        EXPECT_TRUE(game.visible(c.carriedPicture));
        // Still there to be taken once the slot is free.
        game.tap(c.other);
        // The second touch opens a second card, which proves that the refused tool is still in the
        // room and still answers.
        EXPECT_EQ(game.traceOf("add FullPopup").size(), 2u);
    }
}

TEST_F(Stage3Test, ToolsLetGoOffTheirTargetsComeBackToTheSlot) {
    pickUp(game, kCleaner);
    // Just above the floor, just left of it, and up in the room.
    for (Point off : {Point{400, 341}, Point{234, 250}, Point{100, 600}}) {
        // A missed drop puts the cleaner back in the slot, so the next round can drag it again
        // without another pickUp.
        dropAt(game, off);
        ASSERT_TRUE(game.visible("ItemInven/item14.png"));
        EXPECT_FLOAT_EQ(game.shown("ItemInven/item14.png").position().x, 320);
        EXPECT_FLOAT_EQ(game.shown("ItemInven/item14.png").position().y, 75);
        EXPECT_FALSE(game.visible("Action/action14.png"));
    }
    // On the floor's very edge it sweeps.
    dropAt(game, {235, 160});
    EXPECT_TRUE(game.visible("Action/action14.png"));
    game.frames(kSweepDone);

    // The tongs on the closed cleaner do nothing; open, it takes them.
    pickUp(game, kTongs);
    dropAt(game, kOpenCleaner);
    EXPECT_FALSE(game.visible("Action/action1-4.png"));
    // The tongs are back at the slot's height and still carried, so they can be dropped again once
    // the cleaner is open.
    EXPECT_FLOAT_EQ(game.shown("ItemInven/item18.png").position().y, 75);
    game.tap(kCleaner);
    dropAt(game, {420, 300});
    EXPECT_TRUE(game.visible("Action/action1-4.png"));
}

TEST(Stage3Rectangles, EachTakesItsEdgesAndNothingBeside) {
    enum class Check { Lured, TakesCleaner, TakesTongs };
    struct Case {
        Point touch;
        Check check;
        bool hits;
    };
    // Two opposite corners of a rectangle must hit, which covers its four edges. The misses lie
    // one point outside a single edge while the other coordinate is well inside, so just that edge
    // can be the cause.
    const std::vector<Case> cases{
        {{527, 238}, Check::Lured, true},        {{621, 332}, Check::Lured, true},
        {{526, 280}, Check::Lured, false},       {{570, 333}, Check::Lured, false},
        {{50, 380}, Check::TakesCleaner, true},  {{350, 700}, Check::TakesCleaner, true},
        {{49, 500}, Check::TakesCleaner, false}, {{200, 379}, Check::TakesCleaner, false},
        {{470, 360}, Check::TakesTongs, true},   {{565, 540}, Check::TakesTongs, true},
        {{469, 450}, Check::TakesTongs, false},  {{500, 541}, Check::TakesTongs, false},
    };
    for (const Case& c : cases) {
        GameHarness game;
        game.bootIntoStage(3);
        game.tap(c.touch);
        bool hit = false;
        switch (c.check) {
        case Check::Lured:
            hit = game.visible("Action/action1.png");
            break;
        case Check::TakesCleaner:
            // The card alone would not tell which tool was taken, so the item number is compared
            // too.
            hit = game.showing("GetItemPopup") && game.value("getitemscnt") == 14;
            break;
        case Check::TakesTongs:
            hit = game.showing("GetItemPopup") && game.value("getitemscnt") == 18;
            break;
        }
        EXPECT_EQ(hit, c.hits) << "touch at (" << c.touch.x << ", " << c.touch.y << ")";
    }
}

}  // namespace
