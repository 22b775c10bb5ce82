/*
 * Plays stage 13 through its chain: the can waters the sapling into a tree, two stones chop it
 * down, the fruit is taken, the tree fades, and then the coin answers and the rubber arm clears
 * the stage. The fixture helpers run these steps in that order and wait out the scenes, because
 * touches during a scene are ignored. Two of them return the frame of the drop, so tests can look
 * back into the trace for what happened on the way. Other tests check what happens when a step
 * comes too early or misses its target.
 */
#include "tests/support/GameHarness.h"
#include "tests/support/ItemMoves.h"
#include "tests/support/TapPoints.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace tap;

// The stones swing, but they are touched at these fixed resting places.
constexpr Point kStone1{265, 810};
constexpr Point kStone2{375, 810};
constexpr Point kCan{580, 300};
constexpr Point kSapling{110, 250};
constexpr Point kTree{120, 350};
constexpr Point kFruit{500, 240};
constexpr Point kCoin{320, 990};

// From the drop on the sapling; from the drop on the tree.
constexpr int kWateringEnds = 135;
// Holds for either chop, although they end differently: the first leaves tree2, the second leaves
// tree3 and the fruit.
constexpr int kChopEnds = 120;
// Counted from taking the fruit. Opacity falls by 5 a frame, and 255 / 5 = 51.
constexpr int kTreeFades = 51;
// From the touch on the coin.
constexpr int kArmStretched = 184;
// The stage clears 30 frames after the arm is fully stretched: 184 + 30 = 214.
constexpr int kCleared = kArmStretched + 30;

class Stage13Test : public ::testing::Test {
protected:
    void SetUp() override { game.bootIntoStage(13); }

    // Returns the frame of the drop, not the current one, which is then kWateringEnds later.
    long water() {
        pickUp(game, kCan);
        const long dropped = dropAt(game, kSapling);
        game.frames(kWateringEnds);
        return dropped;
    }
    // Works only after water(): before that a stone dropped on the tree goes back to the slot.
    // Takes one stone per call, so the second chop needs the other stone.
    long chop(Point stone) {
        pickUp(game, stone);
        const long dropped = dropAt(game, kTree);
        game.frames(kChopEnds);
        return dropped;
    }
    // Up to the fruit in the slot and the tree gone.
    void fellAndEat() {
        water();
        chop(kStone1);
        chop(kStone2);
        pickUp(game, kFruit);
        // Without this wait the coin would not answer yet.
        game.frames(kTreeFades);
    }

    GameHarness game;
};

TEST_F(Stage13Test, TheSwingRoomUnderTheFrameHud) {
    EXPECT_FLOAT_EQ(game.shown("Stage/line.png").position().y, 300);
    EXPECT_FLOAT_EQ(game.shown("Button/ingamestage.png").position().x, 47);
    EXPECT_TRUE(game.visible("Stage/swingbar2.png"));
    EXPECT_EQ(game.sprites("Stage/swingstone.png").size(), 2u);
    const Sprite& sapling = game.shown("Stage/tree0.png");
    EXPECT_FLOAT_EQ(sapling.scale(), 0.016f);
    EXPECT_FLOAT_EQ(sapling.anchorPoint().y, 0);
    // Sprites of the later steps, which must not show at the start.
    for (const char* file : {"Stage/gomunampyun.png", "Item/tenme.png", "Stage/gomugomuhand.png", "Stage/gomuhand.png"})
        EXPECT_FALSE(game.visible(file)) << file;
}

TEST_F(Stage13Test, TheStonesSwingTwoDegreesAFrameBetweenMinus30And28) {
    // The stage ran its first frame on entry.
    const long first = game.frame();
    struct Moment {
        int frame;
        float angle;
    };
    // Two degrees a frame gives 28 at frame 14. The stones hold there for frame 15, then come
    // down: 26 at frame 16 and 26 - 2 * 28 = -30 at frame 44. At the lower end there is no hold,
    // and frame 45 is already -28.
    for (const Moment& m :
         {Moment{1, 2}, Moment{14, 28}, Moment{15, 28}, Moment{16, 26}, Moment{44, -30}, Moment{45, -28}}) {
        // Entry already counts as frame 1, so the first row runs 1 - 1 = 0 frames.
        game.frames(static_cast<int>(first + m.frame - 1 - game.frame()));
        for (const Sprite* stone : game.sprites("Stage/swingstone.png"))
            EXPECT_FLOAT_EQ(stone->rotation(), m.angle) << "frame " << m.frame;
    }
    // Wherever they swing, the stones are taken by their resting places.
    game.tap(kStone1);
    EXPECT_TRUE(game.showing("GetItemPopup"));
}

TEST_F(Stage13Test, WateringGrowsTheSaplingIntoTheTree) {
    const long dropped = water();
    // The slot is emptied on the frame of the drop, not at the end of the scene.
    EXPECT_TRUE(game.tracedAt(dropped, "store itemfullonoff 0"));
    EXPECT_TRUE(game.tracedAt(dropped + 20, "effect Sound/doggiwater.mp3"));
    EXPECT_TRUE(game.tracedAt(dropped + 100, "effect Sound/sansin.mp3"));
    const Sprite& tree = game.shown("Stage/tree1.png");
    EXPECT_FLOAT_EQ(tree.position().x, 10);
    EXPECT_FLOAT_EQ(tree.position().y, 253);
    EXPECT_FLOAT_EQ(tree.anchorPoint().x, 0);
    EXPECT_NEAR(tree.scale(), 1.03f, 1e-5) << "the last growing frame is applied after the swap";
    EXPECT_FALSE(game.visible("ItemInven/item4.png"));
    EXPECT_FALSE(game.visible("Stage/waterbutgi.png"));
}

TEST_F(Stage13Test, TheWateringPlaysFrameByFrameAndTakesNoTouch) {
    pickUp(game, kCan);
    const long dropped = dropAt(game, kSapling);
    ASSERT_TRUE(game.visible("ItemInven/item4.png"));
    // The can is now shown at x 191 for the scene, away from its standing place at x 567.
    EXPECT_FLOAT_EQ(game.shown("ItemInven/item4.png").position().x, 191);
    game.frames(20);
    ASSERT_TRUE(game.visible("Stage/waterbutgi.png"));
    EXPECT_FLOAT_EQ(game.shown("Stage/waterbutgi.png").position().x, 68);
    game.frames(30);
    EXPECT_FALSE(game.visible("Stage/waterbutgi.png"));
    // The sapling grows from frame 101 and is the full tree from frame 133.
    game.frames(51);
    // The scale grows by 0.03 a frame from 0.016: 0.046 at frame 101. At frame 133 it is 0.016 +
    // 33 * 0.03 = 1.006, by then on the full tree's sprite.
    EXPECT_NEAR(game.shown("Stage/tree0.png").scale(), 0.046f, 1e-5);
    // Frame 132, the last one with the sapling's picture.
    game.frames(31);
    EXPECT_TRUE(game.visible("Stage/tree0.png"));
    game.frames(1);
    EXPECT_TRUE(game.visible("Stage/tree1.png"));
    EXPECT_NEAR(game.shown("Stage/tree1.png").scale(), 1.006f, 1e-5);

    // Not even the menu answers until frame 135.
    game.frames(static_cast<int>(dropped + kWateringEnds - 1 - game.frame()));
    game.tap(kMenuButton);
    game.tap(kStone1);
    EXPECT_FALSE(game.showing("MenuPopup"));
    EXPECT_FALSE(game.showing("GetItemPopup"));
    // Frame 135: the same tap that was ignored one frame earlier now takes the stone.
    game.frames(1);
    game.tap(kStone1);
    EXPECT_TRUE(game.showing("GetItemPopup"));
}

TEST_F(Stage13Test, TwoChopsFellTheTreeEachWithTheAxe) {
    water();
    pickUp(game, kStone1);
    const long first = dropAt(game, kTree);
    ASSERT_TRUE(game.visible("Stage/doggi1.png"));
    EXPECT_FLOAT_EQ(game.shown("Stage/doggi1.png").position().x, 71);
    game.frames(10);
    EXPECT_TRUE(game.visible("Stage/doggi2.png"));
    // The rest of the 120 frames, as 10 have already run.
    game.frames(kChopEnds - 10);
    // Three blows per chop, 30 frames apart.
    for (int blow : {10, 40, 70})
        EXPECT_TRUE(game.tracedAt(first + blow, "effect Sound/doggi.mp3")) << blow;
    EXPECT_TRUE(game.visible("Stage/tree2.png"));
    EXPECT_FALSE(game.visible("Stage/doggi1.png"));
    // The fruit must not appear after one chop; it comes with the second.
    EXPECT_FALSE(game.visible("Item/tenme.png"));

    const long second = chop(kStone2);
    // Three from the first chop and three from the second.
    EXPECT_EQ(game.traceOf("effect Sound/doggi.mp3").size(), 6u);
    EXPECT_TRUE(game.tracedAt(second + 110, "effect Sound/treebreak.mp3"));
    EXPECT_TRUE(game.visible("Stage/tree3.png"));
    EXPECT_TRUE(game.visible("Item/tenme.png"));
    EXPECT_FALSE(game.visible("Stage/doggi1.png"));
    EXPECT_FALSE(game.visible("Stage/doggi2.png"));
}

TEST_F(Stage13Test, AnItemOffItsTargetGoesBackToTheSlot) {
    struct Case {
        const char* name;
        Point item;
        Point target;
    };
    // The can works only on the sapling; a stone is no axe before the
    // watering, not even on the sapling.
    for (const Case& c :
         {Case{"can beside the sapling", kCan, {300, 250}}, Case{"stone on the unwatered tree", kStone1, kTree},
          Case{"stone on the sapling", kStone2, kSapling}}) {
        // Each case needs an untouched stage with an empty slot, so the fixture's own game is left
        // aside.
        GameHarness fresh;
        fresh.bootIntoStage(13);
        pickUp(fresh, c.item);
        dropAt(fresh, c.target);
        fresh.frames(1);
        // The can is told from the stones by its x of 580. Both stones are carried as item 1.
        const std::string carried = c.item.x == kCan.x ? "ItemInven/item4.png" : "ItemInven/item1.png";
        ASSERT_TRUE(fresh.visible(carried)) << c.name;
        EXPECT_FLOAT_EQ(fresh.shown(carried).position().y, 75) << c.name;
        // Still 1: a missed drop leaves the slot full.
        EXPECT_EQ(fresh.value("itemfullonoff"), 1) << c.name;
        // The shortened name covers both doggi.mp3 and doggiwater.mp3, so neither a chop nor the
        // watering may have started.
        EXPECT_TRUE(fresh.traceOf("effect Sound/doggi").empty()) << c.name;
        EXPECT_TRUE(fresh.visible("Stage/tree0.png")) << c.name;
    }
}

TEST_F(Stage13Test, AStoneTakenFirstBlocksTheCan) {
    pickUp(game, kStone1);
    // The slot holds one item, so touching a second brings up FullPopup.
    game.tap(kCan);
    EXPECT_TRUE(game.showing("FullPopup"));
    game.tap(kFullOk);
    EXPECT_TRUE(game.visible("ItemInven/item4.png")) << "the can stays standing";
    // The same sprite file serves the can in the room and in the slot; x 567 shows that it has not
    // left its place.
    EXPECT_FLOAT_EQ(game.shown("ItemInven/item4.png").position().x, 567);
}

TEST_F(Stage13Test, TheFruitFillsTheSlotForGood) {
    water();
    chop(kStone1);
    chop(kStone2);
    pickUp(game, kFruit);
    EXPECT_EQ(game.value("getitemscnt"), 10);
    ASSERT_TRUE(game.visible("ItemInven/item10.png"));
    game.down(kItemSlot);
    game.move(kTree);
    // Checked while the finger is still down, since after letting go a dragged item would be back
    // at 75 anyway.
    EXPECT_FLOAT_EQ(game.shown("ItemInven/item10.png").position().y, 75) << "the fruit cannot be dragged";
    game.up(kTree);
    EXPECT_EQ(game.traceOf("effect Sound/itemtouch").size(), 3u) << "only the can and the stones were dragged";
}

TEST_F(Stage13Test, TheCoinAnswersOnlyOnceTheTreeHasFaded) {
    // The first of three early touches: at the start, with the tree felled but the fruit not
    // taken, and one frame before the fade ends. The trace check further down covers them all.
    game.tap(kCoin);
    water();
    chop(kStone1);
    chop(kStone2);
    game.tap(kCoin);
    pickUp(game, kFruit);
    game.frames(kTreeFades - 1);
    // After 50 of 51 frames 255 - 50 * 5 = 5 is left, which is enough to keep the coin shut.
    EXPECT_EQ(game.shown("Stage/tree3.png").opacity(), 5);
    game.tap(kCoin);
    EXPECT_TRUE(game.traceOf("effect Sound/voicegomugomu").empty());
    game.frames(1);
    EXPECT_EQ(game.shown("Stage/tree3.png").opacity(), 0);
    game.tap(kCoin);
    EXPECT_TRUE(game.tracedAt(game.frame(), "effect Sound/voicegomugomu.mp3"));
}

TEST_F(Stage13Test, TheRubberArmReachesTheCoinAndClears) {
    fellAndEat();
    game.tap(kCoin);
    const long touched = game.frame();
    EXPECT_TRUE(game.visible("Stage/gomunampyun.png"));
    game.frames(1);
    const Sprite& arm = game.shown("Stage/gomugomuhand.png");
    // The region is optional, so the test stops here if there is none rather than read an empty
    // one.
    ASSERT_TRUE(arm.region().has_value());
    // The strip grows by 3 a frame, reaching 3 * 184 = 552, and the hand keeps pace with it, from
    // 429 to 429 + 3 * 183 = 978.
    EXPECT_FLOAT_EQ(arm.region()->height, 3);
    EXPECT_FLOAT_EQ(arm.region()->width, 12);
    EXPECT_FLOAT_EQ(game.shown("Stage/gomuhand.png").position().y, 429);

    // The menu is shut through the whole stretch.
    game.tap(kMenuButton);
    EXPECT_FALSE(game.showing("MenuPopup"));
    // One frame has run since the touch, so this ends on frame 184.
    game.frames(kArmStretched - 1);
    EXPECT_FLOAT_EQ(game.shown("Stage/gomugomuhand.png").region()->height, 552);
    EXPECT_FLOAT_EQ(game.shown("Stage/gomuhand.png").position().y, 978);
    // Stops at 213, the last frame before the stage clears.
    game.frames(kCleared - kArmStretched - 1);
    EXPECT_FALSE(game.showing("ClearGameOverScene"));
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(touched + kCleared, "store whatgetmoney 1"));
    EXPECT_TRUE(game.tracedAt(touched + kCleared, "store cleargameover 1"));
    EXPECT_TRUE(game.tracedAt(touched + kCleared, "add ClearGameOverScene z=1001"));
    for (const char* file :
         {"Stage/money.png", "Stage/gomunampyun.png", "Stage/gomugomuhand.png", "Stage/gomuhand.png"})
        EXPECT_FALSE(game.visible(file)) << file;
    // The next stage is already stored when the clear scene opens.
    EXPECT_EQ(game.value("mystage"), 14);
}

}  // namespace
