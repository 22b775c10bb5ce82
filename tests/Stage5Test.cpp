/*
 * Plays stage 5 through GameHarness and checks at exact frames what the tree, the apple, item 2,
 * the trap and the money do. Shaking the tree comes first: the third counted touch brings down the
 * apple and the seventh brings down item 2. Dropping item 2 on the trap springs it and clears the
 * way to the money, while taking the money too early or eating the apple ends in a game over. The
 * helpers count shakes from the game's trace, so they can be called again within a test, but
 * clearing the trace resets that count.
 */
#include "tests/support/GameHarness.h"
#include "tests/support/ItemMoves.h"
#include "tests/support/TapPoints.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace tap;

constexpr Point kTree{200, 650};
// Below the area of item 2, which starts at y 290, so the apple can still be touched when both lie
// on the ground.
constexpr Point kAppleOnGround{330, 240};
constexpr Point kItemOnGround{300, 330};
constexpr Point kMoney{560, 270};
constexpr Point kTrap{480, 330};

constexpr int kShakeFrames = 19;
// Both falls last longer than the swing of 19 frames, so waiting for the fall also brings the tree
// to rest.
constexpr int kAppleFallFrames = 78;
constexpr int kItemFallFrames = 72;
// From the drop of item 2 on the trap.
constexpr int kTrapSprung = 163;

// Shakes the tree until it has been touched this often in all, waiting each
// time until it, and whatever fell, rests.
void shakeUntil(GameHarness& game, int touches) {
    // The sounds already in the trace give the touches made so far, so shakeUntil(game, 7) after
    // three touches makes four more. A target already reached, or 0, makes none.
    for (auto done = game.traceOf("effect Sound/treetouch").size(); done < static_cast<std::size_t>(touches); ++done) {
        game.tap(kTree);
        // The touch just made is number done + 1: the third waits 78 frames for the apple, the
        // seventh 72 for item 2 and the others 19. A shorter wait would leave the room blocked and
        // lose the next touch.
        game.frames(done + 1 == 3 ? kAppleFallFrames : done + 1 == 7 ? kItemFallFrames : kShakeFrames);
    }
}

// Item 2 shaken down, picked up and dropped on the trap, the trap sprung.
void springTheTrap(GameHarness& game) {
    // The apple comes down as well, at the third touch, and stays on the ground.
    shakeUntil(game, 7);
    pickUp(game, kItemOnGround);
    dropAt(game, kTrap);
    // Ends in the first frame in which the room takes touches again.
    game.frames(kTrapSprung);
}

class Stage5Test : public ::testing::Test {
protected:
    void SetUp() override { game.bootIntoStage(5); }

    // Reads the sprite anew on each call, so the value belongs to the current frame.
    float treeX() const { return game.shown("Stage/bigtree.png").position().x; }

    GameHarness game;
};

TEST_F(Stage5Test, TheTreeSwingsForNineteenFramesAndCountsOnlyTouchesAtRest) {
    game.tap(kTree);
    const long touched = game.frame();
    // One x value per frame after the touch. The tree moves between 24 and 33 in steps of 3 and
    // ends at 30, its resting place.
    const std::vector<float> swing{33, 33, 30, 27, 24, 27, 30, 33, 33, 30, 27, 24, 27, 30, 33, 33, 30, 27, 30};
    for (std::size_t i = 0; i < swing.size(); ++i) {
        // A touch while it swings does nothing and does not count.
        if (i == 5) game.tap(kTree);
        game.frames(1);
        EXPECT_FLOAT_EQ(treeX(), swing[i]) << "frame " << i + 1;
        EXPECT_FLOAT_EQ(game.shown("Stage/bigtree.png").position().y, 398);
    }
    // Two touches were made but one sound was played, so the touch during the swing was dropped
    // and not saved for later.
    EXPECT_EQ(game.traceOf("effect Sound/treetouch").size(), 1u);
    game.frames(5);
    EXPECT_FLOAT_EQ(treeX(), 30);
    EXPECT_TRUE(game.tracedAt(touched, "effect Sound/treetouch.mp3"));

    // The touch after the rest counts: the third brings the apple down.
    game.tap(kTree);
    game.frames(kShakeFrames);
    EXPECT_FALSE(game.visible("Stage/apple.png"));
    // The third touch that counts. The apple and its sound come in the same frame as the touch,
    // before the tree has moved.
    game.tap(kTree);
    EXPECT_TRUE(game.tracedAt(game.frame(), "effect Sound/treeitem.mp3"));
    EXPECT_TRUE(game.visible("Stage/apple.png"));
}

TEST_F(Stage5Test, ThingsShakenDownRiseFallAndLieWhereTheyLand) {
    struct Case {
        int touch;
        const char* picture;
        Point firstFrame;
        // Frames from the touch to the landing.
        int lands;
        Point landed;
    };
    const Case cases[] = {
        {3, "Stage/apple.png", {200, 889}, kAppleFallFrames, {310, 203}},
        {7, "ItemInven/item2.png", {117, 882}, kItemFallFrames, {231, 298}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // Stops one touch short so the deciding one can be followed frame by frame. In the second
        // round three touches are already in the trace, so three more make six.
        shakeUntil(game, c.touch - 1);
        game.tap(kTree);
        const long touched = game.frame();
        game.frames(1);
        EXPECT_FLOAT_EQ(game.shown(c.picture).position().x, c.firstFrame.x);
        EXPECT_FLOAT_EQ(game.shown(c.picture).position().y, c.firstFrame.y);
        // One frame has run already, so this stops a frame before the landing: 1 + 76 = 77 of the
        // apple's 78.
        game.frames(c.lands - 2);
        // Falling, it blocks every touch, the menu too.
        game.tap(kMenuButton);
        game.tap(kMoney);
        EXPECT_FALSE(game.showing("MenuPopup"));
        EXPECT_FALSE(game.visible("Action/action1.png"));
        EXPECT_GT(game.shown(c.picture).position().y, c.landed.y);
        game.frames(1);
        EXPECT_FLOAT_EQ(game.shown(c.picture).position().x, c.landed.x);
        EXPECT_FLOAT_EQ(game.shown(c.picture).position().y, c.landed.y);
        // A long wait shows that the thing stays where it landed.
        game.frames(200);
        EXPECT_FLOAT_EQ(game.shown(c.picture).position().y, c.landed.y);
        EXPECT_TRUE(game.tracedAt(touched, "effect Sound/treeitem.mp3"));
    }
    // Touches past the seventh still shake the tree, and bring nothing.
    shakeUntil(game, 8);
    // Eight shakes gave two falls, so nothing comes down a second time.
    EXPECT_EQ(game.traceOf("effect Sound/treetouch").size(), 8u);
    EXPECT_EQ(game.traceOf("effect Sound/treeitem").size(), 2u);
}

TEST_F(Stage5Test, Item2OnTheTrapSpringsItAndTheMoneyIsTakenAtOnce) {
    shakeUntil(game, 7);
    game.tap(kItemOnGround);
    EXPECT_TRUE(game.showing("GetItemPopup"));
    EXPECT_EQ(game.value("getitemscnt"), 2);
    game.tap(kGetItemOk);
    // Only the slot shows it now.
    ASSERT_EQ(game.sprites("ItemInven/item2.png").size(), 1u);
    EXPECT_FLOAT_EQ(game.shown("ItemInven/item2.png").position().y, 75);

    // Off the trap it comes back; on its edge it is used.
    dropAt(game, {419, 330});
    EXPECT_FLOAT_EQ(game.shown("ItemInven/item2.png").position().y, 75);
    const long dropped = dropAt(game, {550, 420});
    EXPECT_FALSE(game.visible("ItemInven/item2.png"));
    // The husband appears one frame after the drop, not in the frame of the drop itself.
    game.frames(1);
    ASSERT_TRUE(game.visible("Action/action1-2.png"));
    EXPECT_FLOAT_EQ(game.shown("Action/action1-2.png").position().x, -27);
    EXPECT_FLOAT_EQ(game.shown("Action/action1-2.png").position().y, 178);
    // He moves 3 points a frame: -27 + 52 * 3 = 129, reached in frame 53.
    game.frames(52);
    EXPECT_FLOAT_EQ(game.shown("Action/action1-2.png").position().x, 129);
    // He is there; the trap snaps 50 frames later.
    game.frames(49);
    EXPECT_TRUE(game.visible("Stage/dut1.png"));
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(dropped + 103, "effect Sound/dut.mp3"));
    EXPECT_FALSE(game.visible("Stage/dut1.png"));
    EXPECT_TRUE(game.visible("Action/action1-3.png"));

    // The room is busy until the husband has gone.
    game.frames(kTrapSprung - 104);
    game.tap(kMoney);
    EXPECT_FALSE(game.showing("ClearGameOverScene"));
    game.frames(1);
    EXPECT_FALSE(game.visible("Action/action1-3.png"));
    // The same touch one frame later wins at once, with no walk.
    game.tap(kMoney);
    EXPECT_TRUE(game.tracedAt(dropped + kTrapSprung, "store cleargameover 1"));
    EXPECT_FALSE(game.visible("Stage/money.png"));
    EXPECT_EQ(game.value("whatgetmoney"), 0);
    EXPECT_EQ(game.value("mystage"), 6);
    EXPECT_TRUE(game.traceOf("store itemfullonoff").empty()) << "the slot is never marked full here";
}

TEST_F(Stage5Test, TheMoneyWhileTheTrapIsSetSendsHimIntoIt) {
    // Item 2 in hand does not help: it must be on the trap.
    shakeUntil(game, 7);
    pickUp(game, kItemOnGround);
    game.tap(kMoney);
    const long touched = game.frame();
    game.frames(1);
    ASSERT_TRUE(game.visible("Action/action1.png"));
    EXPECT_FLOAT_EQ(game.shown("Action/action1.png").position().x, 4);
    EXPECT_FLOAT_EQ(game.shown("Action/action1.png").position().y, 165);
    // Here he moves 4 points a frame, 4 + 60 * 4 = 244, reached in frame 61.
    game.frames(60);
    EXPECT_FLOAT_EQ(game.shown("Action/action1.png").position().x, 244);
    // The trap waits until he stands on it.
    game.frames(59);
    EXPECT_TRUE(game.visible("Stage/dut1.png"));
    EXPECT_TRUE(game.traceOf("effect Sound/dut").empty());
    // Distances from the touch. They are looked up further down, once frame 211 has been reached
    // and the trace holds them.
    const std::vector<std::pair<int, std::string>> cues{
        {121, "effect Sound/dut.mp3"},  {136, "effect Sound/voicenolam.mp3"},   {211, "store gameovercnt 4"},
        {211, "store cleargameover 2"}, {211, "add ClearGameOverScene z=1001"},
    };
    game.frames(1);
    EXPECT_FALSE(game.visible("Stage/dut1.png"));
    EXPECT_TRUE(game.visible("Action/action1-1.png"));
    // Frame 170 still shows him in the trap; frame 171 takes him away, and 40 more lead to the
    // game over in 211.
    game.frames(49);
    EXPECT_TRUE(game.visible("Action/action1-1.png"));
    game.frames(1);
    EXPECT_FALSE(game.visible("Action/action1-1.png"));
    game.frames(40);
    for (const auto& [frame, event] : cues)
        EXPECT_TRUE(game.tracedAt(touched + frame, event)) << event;

    // Item 2 does not fade with the HUD: it stays in full view.
    game.frames(10);
    EXPECT_EQ(game.shown("ItemInven/item2.png").opacity(), 255);
    EXPECT_EQ(game.shown("Stage/iteminventory.png").opacity(), 0);
    EXPECT_EQ(game.shown("Button/menu.png").opacity(), 0);
}

TEST(Stage5Apple, EatingItIsGameOver3EvenAfterTheTrapIsSprung) {
    // The apple falls on the way to item 2, so both rounds have it on the ground; they differ in
    // whether the trap has been used.
    for (bool trapSprung : {false, true}) {
        SCOPED_TRACE(trapSprung ? "after the trap" : "at once");
        GameHarness game;
        game.bootIntoStage(5);
        if (trapSprung)
            springTheTrap(game);
        else
            shakeUntil(game, 3);
        // It lies there as long as it is left alone.
        game.frames(500);
        game.tap(kAppleOnGround);
        const long touched = game.frame();
        game.frames(1);
        EXPECT_TRUE(game.visible("Stage/manyu.png"));
        ASSERT_TRUE(game.visible("Action/action2-1.png"));
        EXPECT_FLOAT_EQ(game.shown("Action/action2-1.png").position().y, 178);
        if (!trapSprung) {
            // The apple is still there in frame 39 and is gone in frame 40, when the second eating
            // picture appears.
            game.frames(38);
            EXPECT_TRUE(game.visible("Stage/apple.png"));
            game.frames(1);
            EXPECT_FALSE(game.visible("Stage/apple.png"));
            EXPECT_FLOAT_EQ(game.shown("Action/action2-2.png").position().x, 160);
        }
        // The two rounds have run 40 frames and 1 frame since the touch, so the rest is computed:
        // 395 or 434 more lead to frame 435.
        game.frames(static_cast<int>(touched + 435 - game.frame()));
        const std::vector<std::pair<int, std::string>> cues{
            {100, "effect Sound/apple.mp3"}, {175, "effect Sound/manyu.mp3"}, {180, "effect Sound/voicebyuck.mp3"},
            {435, "store gameovercnt 3"},    {435, "store cleargameover 2"},
        };
        for (const auto& [frame, event] : cues)
            EXPECT_TRUE(game.tracedAt(touched + frame, event)) << event;
        EXPECT_FALSE(game.visible("Action/action2-4.png"));
        EXPECT_FALSE(game.visible("Stage/apple.png"));
    }
}

TEST(Stage5Rectangles, EachTakesItsEdgesAndNothingBeside) {
    // Says how far the tree is shaken first: not at all, three times or seven times.
    enum class Reach { Start, ApplesDown, ItemDown };
    struct Case {
        Reach reach;
        Point touch;
        bool hits;
    };
    const std::vector<Case> cases{
        {Reach::Start, {30, 400}, true},        {Reach::Start, {366, 900}, true},
        {Reach::Start, {29, 650}, false},       {Reach::Start, {200, 901}, false},
        {Reach::Start, {515, 228}, true},       {Reach::Start, {609, 322}, true},
        {Reach::Start, {514, 270}, false},      {Reach::Start, {560, 323}, false},
        {Reach::ApplesDown, {300, 200}, true},  {Reach::ApplesDown, {380, 290}, true},
        {Reach::ApplesDown, {299, 240}, false}, {Reach::ApplesDown, {381, 240}, false},
        {Reach::ItemDown, {225, 290}, true},    {Reach::ItemDown, {400, 380}, true},
        {Reach::ItemDown, {224, 330}, false},   {Reach::ItemDown, {300, 381}, false},
    };
    for (const Case& c : cases) {
        GameHarness game;
        game.bootIntoStage(5);
        shakeUntil(game, c.reach == Reach::Start ? 0 : c.reach == Reach::ApplesDown ? 3 : 7);
        // Must follow the shaking, since its sounds would otherwise count as hits, and shakeUntil
        // needs them to know how often it has shaken.
        game.clearTrace();
        game.tap(c.touch);
        // The walk to the money and the eating of the apple show one frame after the touch.
        game.frames(1);
        // Any of the four answers counts, so a miss also proves that no neighbouring thing took
        // the touch.
        const bool hit = !game.traceOf("effect Sound/treetouch").empty() || game.visible("Action/action1.png") ||
                         game.visible("Stage/manyu.png") || game.showing("GetItemPopup");
        EXPECT_EQ(hit, c.hits) << "touch at (" << c.touch.x << ", " << c.touch.y << ")";
    }
}

}  // namespace
