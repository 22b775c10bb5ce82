/*
 * Plays stages 7 and 16 against exact frame numbers: touching the money sends the husband walking
 * and a stone after him, and it flattens him unless a hole (stage 7) or an opened wall (stage 16)
 * is ready. The fixture's helpers turn touches into the steps of a player, and the checks read
 * pictures on display and the harness's trace of sounds, popups and stored values. The run tests
 * count frames from the touch on the money, the others from the drop of a tool. Each test enters
 * its stage first, which empties the trace, so counts start at zero.
 */
#include "tests/support/GameHarness.h"
#include "tests/support/TapPoints.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace tap;

// Touch points on the stages; y grows upwards, so falling and sinking lower it.
constexpr Point kMoney{570, 285};
constexpr Point kShovel{300, 500};
constexpr Point kGround{250, 350};
constexpr Point kHammer1{320, 420};
constexpr Point kHammer2{400, 420};
constexpr Point kFallenFrame{180, 500};
constexpr Point kLeftNail{180, 800};
constexpr Point kRightNail{490, 700};
constexpr Point kHangFrame{520, 760};
constexpr Point kWall{180, 600};

// Counted from the touch on the money (the next frame is the run's first).
constexpr int kStoneStarts = 160;
// The stone moves 76 frames after its first step before it reaches him, the same on both stages.
constexpr int kFlattened = 236;
constexpr int kGameOver = 401;
// Shared by both hiding places: he climbs from the hole or steps out of the wall at this frame.
constexpr int kComesOut = 434;

constexpr const char* kHusbandWalking = "Action/action3-1.png";
constexpr const char* kFlattenedStone = "Action/action10.png";

class StoneRunStageTest : public ::testing::Test {
protected:
    // Stage 7 tests start from here too and change over through enter.
    void SetUp() override { game.bootIntoStage(16); }

    // The slot is marked empty before the stage is entered, since a test may end with a hammer
    // still held. The trace is cleared last, so that sounds of the entry are not counted.
    void enter(int stage) {
        game.stored("itemfullonoff", 0);
        game.enterStage(stage);
        game.clearTrace();
    }

    // Needs an empty slot: with an item in hand the touch brings up the full popup instead of the
    // item's card, which has to be closed here.
    void pickUp(Point item) {
        game.tap(item);
        game.tap(kGetItemOk);
    }

    // An item dropped where it has no use returns to the slot, so a test can drop it again without
    // another pickUp.
    void dropOn(Point target) {
        game.down(kItemSlot);
        game.move(target);
        game.up(target);
    }

    // The hole appears and the room unlocks on frame 214 after the drop; a touch on the money
    // before that is ignored.
    void digTheHole() {
        pickUp(kShovel);
        dropOn(kGround);
        game.frames(214);
    }

    // The order is fixed: the wall cannot be broken until the frame hangs, and the frame can be
    // taken only once it has landed, 87 frames after the blow. The slot holds one item, so the
    // second hammer waits until the frame is hung.
    void openTheWall() {
        pickUp(kHammer1);
        dropOn(kLeftNail);
        game.frames(87);
        pickUp(kFallenFrame);
        dropOn(kHangFrame);
        pickUp(kHammer2);
        dropOn(kWall);
        game.frames(70);
    }

    // Touches the money; answers the frame of the touch.
    long startTheRun() {
        game.tap(kMoney);
        return game.frame();
    }

    // Takes an absolute frame, so touches made in between do not shift later checks. The frame
    // must not lie in the past, as the count would turn negative.
    void runTo(long frame) { game.frames(static_cast<int>(frame - game.frame())); }

    // Each pose is a picture of its own, so asking for a position also says which pose he should
    // be in.
    Point husbandAt(const char* picture) const { return game.shown(picture).position(); }

    // Matches by prefix: "store cleargameover" counts a store of any value.
    int count(const std::string& prefix) const { return static_cast<int>(game.traceOf(prefix).size()); }

    GameHarness game;
};

}  // namespace

TEST_F(StoneRunStageTest, WithoutAHidingPlaceTheStoneFlattensHim) {
    struct Case {
        int stage;
        int surprise;  // the frame he sees the stone
    };
    // The stages differ only in when he notices the stone; all later frames are the same.
    const Case cases[] = {{7, 179}, {16, 189}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        enter(c.stage);
        const long touched = startTheRun();
        game.tap(kMenuButton);
        EXPECT_EQ(count("effect Sound/menuclick.mp3"), 0) << "the run locks the room";

        // The bell swings every 15 frames and rings at 30, then every 90.
        runTo(touched + 30);
        EXPECT_TRUE(game.visible("Stage/warningbell2.png"));
        EXPECT_TRUE(game.tracedAt(touched + 30, "effect Sound/warning.mp3"));
        EXPECT_TRUE(game.tracedAt(touched + 25, "effect Sound/walk.mp3"));
        runTo(touched + 150);
        EXPECT_FLOAT_EQ(husbandAt(kHusbandWalking).x, 50);
        EXPECT_TRUE(game.tracedAt(touched + 120, "effect Sound/warning.mp3"));

        // The stone rests at 948 and takes its first step, 6 to the left with a turn of -4, on the
        // frame of the sound.
        runTo(touched + kStoneStarts - 1);
        EXPECT_FLOAT_EQ(game.shown("Stage/bigstone.png").position().x, 948);
        game.frames(1);
        EXPECT_TRUE(game.tracedAt(touched + kStoneStarts, "effect Sound/buttonup.mp3"));
        EXPECT_FLOAT_EQ(game.shown("Stage/bigstone.png").position().x, 942);
        EXPECT_FLOAT_EQ(game.shown("Stage/bigstone.png").rotation(), -4);
        EXPECT_FLOAT_EQ(husbandAt(kHusbandWalking).x, 70);
        EXPECT_EQ(count("effect Sound/walk.mp3"), 6) << "he stopped stepping at x 50";

        runTo(touched + c.surprise);
        EXPECT_TRUE(game.tracedAt(touched + c.surprise, "effect Sound/voicestonenolam.mp3"));
        EXPECT_TRUE(game.visible("Action/action13.png"));
        runTo(touched + kFlattened - 1);
        EXPECT_FALSE(game.visible(kFlattenedStone));
        game.frames(1);
        EXPECT_TRUE(game.tracedAt(touched + kFlattened, "effect Sound/voicestonemove.mp3"));
        EXPECT_TRUE(game.tracedAt(touched + kFlattened, "effect Sound/hit.mp3"));
        EXPECT_FALSE(game.visible("Action/action13.png"));
        // The place the stone has reached: 942 less 76 frames of 6 is 486, which is 188 + 298.
        EXPECT_FLOAT_EQ(game.shown(kFlattenedStone).position().x, 188 + 298);

        runTo(touched + kGameOver - 1);
        EXPECT_FALSE(game.showing("ClearGameOverScene"));
        game.frames(1);
        EXPECT_TRUE(game.gameOverAt(touched + kGameOver, 9));

        // The stone rolls on and the bell swings, but rings no more.
        const int rings = count("effect Sound/warning.mp3");
        game.frames(300);
        EXPECT_EQ(count("effect Sound/warning.mp3"), rings);
        // A missing sprite gives -1 and fails the check, so the picture must still exist, far off
        // the left edge. At 6 a frame it is near -2304 by now.
        EXPECT_LT(game.sprite(kFlattenedStone) ? game.sprite(kFlattenedStone)->position().x : -1, -1000);
        EXPECT_EQ(count("store cleargameover"), 1);
    }
}

TEST_F(StoneRunStageTest, Stage7TheHusbandJumpsIntoTheHoleAndOutAgain) {
    enter(7);
    digTheHole();
    const long touched = startTheRun();
    // He jumps 19 frames before the stone would flatten him; the frame before shows no early
    // change.
    runTo(touched + 216);
    EXPECT_FALSE(game.visible("Stage/gumung2.png"));
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(touched + 217, "effect Sound/jump.mp3"));
    EXPECT_TRUE(game.visible("Stage/gumung2.png"));
    EXPECT_TRUE(game.visible("Stage/gumung3.png"));
    EXPECT_FLOAT_EQ(husbandAt("Action/action12.png").x, 137);
    EXPECT_FLOAT_EQ(husbandAt("Action/action12.png").y, 322) << "he sinks 10 a frame from 332";

    runTo(touched + kFlattened);
    EXPECT_EQ(count("effect Sound/hit.mp3"), 0);
    EXPECT_TRUE(game.visible("Stage/bigstone.png"));

    // Out at stone frame 275: 54 frames up, then the walk from x 170.
    runTo(touched + kComesOut);
    // He rises 10 a frame: 53 frames after -220 he is at 310, the height checked at frame 487.
    EXPECT_FLOAT_EQ(husbandAt("Action/action12.png").y, -220);
    runTo(touched + 442);
    EXPECT_TRUE(game.tracedAt(touched + 442, "effect Sound/jump.mp3"));
    runTo(touched + 487);
    EXPECT_FALSE(game.visible("Stage/gumung2.png"));
    EXPECT_TRUE(game.tracedAt(touched + 487, "effect Sound/walk.mp3"));
    EXPECT_FLOAT_EQ(husbandAt(kHusbandWalking).y, 310);
    game.frames(1);
    EXPECT_FLOAT_EQ(husbandAt(kHusbandWalking).x, 172);
    EXPECT_FLOAT_EQ(husbandAt(kHusbandWalking).y, 194);

    runTo(touched + 556);
    EXPECT_FALSE(game.visible("Action/action2-1.png"));
    game.frames(1);
    EXPECT_FLOAT_EQ(husbandAt("Action/action2-1.png").x, 375);
    EXPECT_FLOAT_EQ(husbandAt("Action/action2-1.png").y, 222);
    runTo(touched + 616);
    EXPECT_FALSE(game.visible("Stage/money.png"));
    EXPECT_FALSE(game.visible("Action/action2-1.png"));
    runTo(touched + 675);
    // The clear is stored on frame 676 exactly, and it must not count as a game over.
    EXPECT_EQ(game.value("cleargameover"), 0);
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(touched + 676, "store cleargameover 1"));
    EXPECT_EQ(count("store gameovercnt"), 0);
}

TEST_F(StoneRunStageTest, Stage16TheHusbandSqueezesIntoTheWallAndWalksOut) {
    enter(16);
    openTheWall();
    // Stops the test at once if the wall is closed, since the frames below hold only for a husband
    // who can hide.
    ASSERT_TRUE(game.visible("Stage/gummoyang.png"));
    const long touched = startTheRun();
    runTo(touched + 227);
    EXPECT_TRUE(game.tracedAt(touched + 227, "effect Sound/hick.mp3"));
    EXPECT_FLOAT_EQ(husbandAt("Action/action11.png").x, -26);
    EXPECT_FLOAT_EQ(husbandAt("Action/action11.png").y, 390);
    runTo(touched + kFlattened);
    EXPECT_EQ(count("effect Sound/hit.mp3"), 0);

    runTo(touched + kComesOut);
    EXPECT_TRUE(game.tracedAt(touched + kComesOut, "effect Sound/walk.mp3"));
    EXPECT_FLOAT_EQ(husbandAt("Action/action3-2.png").x, 72);
    runTo(touched + 553);
    EXPECT_FLOAT_EQ(husbandAt("Action/action2-1.png").x, 375);
    runTo(touched + 672);
    // The clear comes 119 frames after he reaches x 375, as on stage 7 (557 to 676).
    EXPECT_TRUE(game.tracedAt(touched + 672, "store cleargameover 1"));
}

TEST_F(StoneRunStageTest, Stage7DiggingTakesFiveStrokesAndTheShovelMustGoOnTheGround) {
    enter(7);
    pickUp(kShovel);
    // As high as kGround but too far right; the next drop shows that a higher point in the
    // ground's column counts.
    dropOn({520, 350});
    EXPECT_FLOAT_EQ(game.shown("ItemInven/item13.png").position().x, 320) << "off the ground it goes back";
    dropOn({250, 500});
    const long dropped = game.frame();
    EXPECT_FALSE(game.visible("ItemInven/item13.png"));
    EXPECT_EQ(game.value("itemfullonoff"), 0);
    EXPECT_FLOAT_EQ(game.shown("Stage/sab2.png").position().y, 280);
    game.frames(1);
    EXPECT_FLOAT_EQ(game.shown("Stage/sab2.png").position().y, 279);
    runTo(dropped + 200);
    // The strokes sound at 40, 80, 120, 160 and 200 frames after the drop.
    for (int stroke = 1; stroke <= 5; ++stroke)
        EXPECT_TRUE(game.tracedAt(dropped + 40 * stroke, "effect Sound/sab.mp3")) << stroke;
    EXPECT_EQ(count("effect Sound/sab.mp3"), 5);
    EXPECT_FALSE(game.visible("Stage/sab2.png"));
    game.tap(kMoney);
    EXPECT_EQ(count("effect Sound/walk.mp3"), 0) << "the room is locked while he digs";
    runTo(dropped + 213);
    EXPECT_FALSE(game.visible("Stage/gumung.png"));
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(dropped + 214, "effect Sound/nock.mp3"));
    EXPECT_TRUE(game.visible("Stage/gumung.png"));
    // The menu button answers on the frame the hole appears, so the lock lifts with it and not a
    // frame later.
    game.down(kMenuButton);
    EXPECT_TRUE(game.tracedAt(dropped + 214, "effect Sound/menuclick.mp3"));
}

TEST_F(StoneRunStageTest, Stage16TheLeftFrameFallsAndTheHammersOnlyWorkInOrder) {
    enter(16);
    pickUp(kHammer1);
    // The refused hammer goes back to the slot, and the same one then strikes the nail.
    dropOn(kWall);
    EXPECT_FLOAT_EQ(game.shown("ItemInven/item16.png").position().y, 75) << "no wall to break before the frame hangs";
    dropOn(kLeftNail);
    const long struck = game.frame();
    EXPECT_TRUE(game.visible("Stage/hammer1.png"));
    runTo(struck + 30);
    EXPECT_TRUE(game.tracedAt(struck + 30, "effect Sound/hammerbbob.mp3"));
    EXPECT_TRUE(game.visible("Stage/acja2.png"));
    EXPECT_TRUE(game.visible("Stage/hammer2.png"));
    runTo(struck + 50);
    EXPECT_FALSE(game.visible("Stage/hammer2.png"));
    EXPECT_FLOAT_EQ(game.shown("Stage/acja.png").position().y, 508);
    runTo(struck + 86);
    game.tap(kFallenFrame);
    // The one card counted is the first hammer's; the touch on the falling frame added none.
    EXPECT_EQ(count("add GetItemPopup"), 1) << "still falling";
    game.frames(1);
    EXPECT_FLOAT_EQ(game.shown("Stage/acja.png").position().y, 360);

    // With a hammer in hand the frame cannot be taken too.
    pickUp(kHammer2);
    game.tap(kFallenFrame);
    EXPECT_TRUE(game.tracedAt(game.frame(), "add FullPopup z=1000"));
    game.tap(kFullOk);
    EXPECT_TRUE(game.visible("Stage/acja.png"));
    EXPECT_FLOAT_EQ(game.shown("ItemInven/item16.png").position().y, 75);
}

TEST_F(StoneRunStageTest, Stage16TheRightFrameHungOrKnockedDownClosesTheRightNail) {
    struct Case {
        const char* name;
        bool hangFirst;
    };
    // Two ways to the same end: the left frame hung on the right, or the right frame struck off
    // its nail.
    for (const Case& c : {Case{"frame hung", true}, Case{"right frame knocked down", false}}) {
        SCOPED_TRACE(c.name);
        enter(16);
        pickUp(kHammer1);
        if (c.hangFirst) {
            dropOn(kLeftNail);
            game.frames(87);
            pickUp(kFallenFrame);
            dropOn(kHangFrame);
            EXPECT_TRUE(game.tracedAt(game.frame(), "effect Sound/ebul.mp3"));
            EXPECT_FLOAT_EQ(game.shown("Stage/acja1.png").position().x, 420);
            pickUp(kHammer2);
        } else {
            dropOn(kRightNail);
            const long struck = game.frame();
            runTo(struck + 30);
            EXPECT_FALSE(game.visible("Stage/acja3.png"));
            // Waits out the blow; the hammer's picture is gone 50 frames after the strike.
            runTo(struck + 50);
            pickUp(kHammer2);
        }
        // The first blow has already sounded, so the trace must be emptied for the count of zero
        // below to mean the second.
        game.clearTrace();
        dropOn(kRightNail);
        // A blow sounds 30 frames after the drop, so 60 frames are enough to catch one that should
        // not happen.
        game.frames(60);
        EXPECT_EQ(count("effect Sound/hammerbbob.mp3"), 0);
        EXPECT_FLOAT_EQ(game.shown("ItemInven/item16.png").position().y, 75);
    }
}
