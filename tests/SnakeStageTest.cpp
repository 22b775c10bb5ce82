/*
 * Plays stages 8 and 15 by touch and checks what is shown, stored and traced at exact frames. A
 * typical test enters a room, shakes the tree until an object falls, picks it up, drags it onto
 * the snake and follows the result to a clear or a game over. A touch takes no frame of its own,
 * so the frame number read right after it is the base for the times that follow. Trace counts
 * start anew with each call of enter().
 */
#include "stages/PianoPopup.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PianoPlayer.h"
#include "tests/support/TapPoints.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace tap;

constexpr Point kTree{150, 700};
constexpr Point kCoin{570, 370};
// These three points lie on objects that have already landed. Item2 of stage 8 and the golden
// flute of stage 15 land at the same place, so a test must pair the point with the right stage.
constexpr Point kFluteOnGround{170, 250};
constexpr Point kItem2OnGround{170, 380};
constexpr Point kGoldenFluteOnGround{170, 355};
// A flute released here opens the piano.
constexpr Point kOnTheSnake{500, 300};
// Outside the place that takes a flute but inside the one where item2 pokes, which lets a test
// tell the two places apart.
constexpr Point kPokeOnly{600, 450};

constexpr int kShakeFrames = 19;
// The longer of the two falls, and longer than the 19 frames of a sway, so waiting this long after
// a touch covers whatever the touch set off.
constexpr int kFluteFall = 73;
constexpr int kUpperFall = 68;

class SnakeStageTest : public ::testing::Test {
protected:
    void SetUp() override { game.bootIntoStage(15); }

    // A fresh attempt, its hands empty as the entry card leaves them.
    void enter(int stage) {
        // Both values have to be cleared before the stage is entered, because a test that loops
        // over cases may have left an object in hand from the case before.
        game.stored("itemfullonoff", 0);
        game.stored("getitemscnt", 0);
        game.enterStage(stage);
        // Dropping the trace after entering keeps the entry's own events, and those of the case
        // before, out of count().
        game.clearTrace();
    }

    // Shakes the tree this many times, each touch once the tree (and
    // whatever fell) has come to rest.
    void shakeTree(int times) {
        // The wait follows the last touch as well, so the room is unlocked and the objects can be
        // touched when this returns.
        for (int i = 0; i < times; ++i) {
            game.tap(kTree);
            game.frames(kFluteFall);
        }
    }

    // Works with empty hands. With an object already held the touch brings up FullPopup instead,
    // and the second tap would be aimed at the wrong card.
    void pickUp(Point object) {
        game.tap(object);
        game.tap(kGetItemOk);
    }

    // A drag from the item slot with no frame run in between, so press, move and release share one
    // frame number.
    void dropOn(Point target) {
        game.down(kItemSlot);
        game.move(target);
        game.up(target);
    }

    // The flute that opened the piano plays the tune through; answers the
    // frame the piano wrote its result in.
    long playTune(Point flute) {
        // Needs empty hands and a flute that has landed. The drop opens the piano, and the player
        // can start no earlier than that.
        pickUp(flute);
        dropOn(kOnTheSnake);
        player.start();
        player.playThrough();
        // The piano stays up for a while after the last note. After these 51 frames it is gone,
        // and the current frame is the one its result was stored in.
        game.frames(51);
        EXPECT_FALSE(game.showing("PianoPopup"));
        return game.frame();
    }

    // Matches the start of a traced line, so "add FullPopup" also finds "add FullPopup z=1000".
    int count(const std::string& prefix) const { return static_cast<int>(game.traceOf(prefix).size()); }

    // Has to stand before the player, because members are initialised in the order they are
    // declared and the player is built from the harness.
    GameHarness game;
    PianoPlayer player{game};
};

}  // namespace

TEST_F(SnakeStageTest, EachRoomHasItsSnakeAndTitle) {
    struct Case {
        int stage;
        const char* number;
        float titleX;
        const char* snake;
        float snakeX;
    };
    const Case cases[] = {
        {8, "Button/ingame8.png", 37, "Stage/snake1-1.png", 318},
        {15, "Button/ingame15.png", 47, "Stage/snake2-1.png", 288},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // 101 is the value of a sleeping snake. Storing it first makes the 0 below proof that
        // entering the stage resets it.
        game.stored("piano1onoff", 101);
        game.enterStage(c.stage);
        EXPECT_EQ(game.value("piano1onoff"), 0) << "a new attempt starts with an awake snake";
        EXPECT_TRUE(game.visible(c.number));
        EXPECT_FLOAT_EQ(game.shown("Button/ingamestage.png").position().x, c.titleX);
        EXPECT_FLOAT_EQ(game.shown(c.snake).position().x, c.snakeX);
        EXPECT_FLOAT_EQ(game.shown("Stage/line.png").position().y, 500);
        EXPECT_EQ(game.shown("Stage/money.png").z(), 5);
        EXPECT_FALSE(game.visible("Stage/piri.png"));
        EXPECT_FALSE(game.visible("Stage/goldpiri.png"));
    }
}

TEST_F(SnakeStageTest, ATreeTouchSwaysItForNineteenFramesAndTouchesMeanwhileAreIgnored) {
    enter(8);
    game.tap(kTree);
    std::vector<float> sway;
    for (int frame = 0; frame < kShakeFrames; ++frame) {
        game.frames(1);
        sway.push_back(game.shown("Stage/bigtree.png").position().x);
        // Falls in the middle of the sway, after its sixth frame. If the touch were taken, the
        // sway would start over and the list below would not match.
        if (frame == 5) game.tap(kTree);
    }
    // One x for each of the 19 frames, ending at 10.
    EXPECT_EQ(sway, (std::vector<float>{13, 13, 10, 7, 4, 7, 10, 13, 13, 10, 7, 4, 7, 10, 13, 13, 10, 7, 10}));
    EXPECT_EQ(count("effect Sound/treetouch.mp3"), 1);

    // The ignored touch did not count: the third object-dropping touch is
    // still two touches away.
    game.tap(kTree);
    // Lets the second sway run out. A third touch made earlier would be ignored like the one
    // above.
    game.frames(kShakeFrames);
    EXPECT_EQ(count("effect Sound/treeitem.mp3"), 0);
    game.tap(kTree);
    EXPECT_TRUE(game.tracedAt(game.frame(), "effect Sound/treeitem.mp3"));
}

TEST_F(SnakeStageTest, ObjectsFallOnTheirTouchAndLockTheRoomUntilTheyLand) {
    struct Case {
        int stage;
        int touch;
        const char* picture;
        int fallFrames;
        Point landing;
    };
    // Touches 3 and 10 drop something in both rooms, but stage 8 gives item2 first and then the
    // flute, while stage 15 gives the ordinary flute first and then the golden one.
    const Case cases[] = {
        {8, 3, "ItemInven/item2.png", kUpperFall, {95, 348}},
        {8, 10, "Stage/piri.png", kFluteFall, {106, 238}},
        {15, 3, "Stage/piri.png", kFluteFall, {106, 238}},
        {15, 10, "Stage/goldpiri.png", kUpperFall, {95, 348}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " touch " << c.touch);
        enter(c.stage);
        // Leaves the deciding touch to be made by hand, so that its fall can be stepped through.
        // For touch 10 the object of touch 3 has landed long before.
        shakeTree(c.touch - 1);
        game.tap(kTree);
        const long thrown = game.frame();
        EXPECT_TRUE(game.tracedAt(thrown, "effect Sound/treeitem.mp3"));
        // It climbs out of the tree first, to 1064 in its 18th and 19th frames.
        game.frames(17);
        EXPECT_FLOAT_EQ(game.shown(c.picture).position().y, 1063);
        game.frames(2);
        EXPECT_FLOAT_EQ(game.shown(c.picture).position().y, 1064);
        // 17 and 2 frames have passed, so this stops one frame short of the landing: for a fall of
        // 73 frames, 17 + 2 + 53 = 72.
        game.frames(c.fallFrames - 20);
        game.tap(kMenuButton);
        EXPECT_EQ(count("effect Sound/menuclick.mp3"), 0) << "the menu is locked while it falls";
        game.frames(1);
        EXPECT_FLOAT_EQ(game.shown(c.picture).position().x, c.landing.x);
        EXPECT_FLOAT_EQ(game.shown(c.picture).position().y, c.landing.y);
        // The press alone makes the click, in the very frame of the landing, so the lock ends with
        // the fall and not a frame later.
        game.down(kMenuButton);
        EXPECT_TRUE(game.tracedAt(thrown + c.fallFrames, "effect Sound/menuclick.mp3"));
        game.up({0, 0});
    }
}

TEST_F(SnakeStageTest, APickUpWithFullHandsShowsTheCardAndLeavesTheObjectLying) {
    struct Case {
        int stage;
        Point carried;
        int carriedItem;
        Point lying;
        const char* lyingPicture;
    };
    const Case cases[] = {
        {8, kItem2OnGround, 2, kFluteOnGround, "Stage/piri.png"},
        {15, kFluteOnGround, 5, kGoldenFluteOnGround, "Stage/goldpiri.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        enter(c.stage);
        // Three touches drop the first object. The seven below bring the count to ten, which drops
        // the second while the first is in hand.
        shakeTree(3);
        pickUp(c.carried);
        shakeTree(7);
        const Point lyingAt = game.shown(c.lyingPicture).position();

        // A bare tap instead of pickUp(), because the card that comes has a different OK button.
        game.tap(c.lying);
        EXPECT_TRUE(game.tracedAt(game.frame(), "add FullPopup z=1000"));
        EXPECT_FALSE(game.showing("GetItemPopup"));
        game.tap(kFullOk);
        EXPECT_FALSE(game.showing("FullPopup"));
        EXPECT_TRUE(game.visible(c.lyingPicture));
        EXPECT_FLOAT_EQ(game.shown(c.lyingPicture).position().y, lyingAt.y);
        EXPECT_EQ(game.value("getitemscnt"), c.carriedItem);
        EXPECT_EQ(game.value("itemfullonoff"), 1);
        const std::string held = "ItemInven/item" + std::to_string(c.carriedItem) + ".png";
        // A height of 75 is that of an object resting in the item slot.
        EXPECT_FLOAT_EQ(game.shown(held).position().y, 75);

        // It can still be touched again: the card again, nothing lost.
        game.tap(c.lying);
        EXPECT_EQ(count("add FullPopup"), 2);
        game.tap(kFullOk);
        EXPECT_TRUE(game.visible(c.lyingPicture));
    }
}

TEST_F(SnakeStageTest, TheTunePlayedThroughPutsTheSnakeToSleepAndTheCoinClears) {
    struct Case {
        int stage;
        int touches;
        Point flute;
        const char* asleep;
    };
    const Case cases[] = {
        {8, 10, kFluteOnGround, "Stage/snake1-3.png"},
        {15, 10, kGoldenFluteOnGround, "Stage/snake2-3.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        enter(c.stage);
        shakeTree(c.touches);
        const long written = playTune(c.flute);
        EXPECT_TRUE(game.tracedAt(written, "store piano1onoff 100"));
        // The piano's result is acted on one frame after it is written: 100 becomes 101, and the
        // snake is asleep from then on.
        game.frames(1);
        EXPECT_TRUE(game.tracedAt(written + 1, "store piano1onoff 101"));
        EXPECT_TRUE(game.tracedAt(written + 1, "effect Sound/snore.mp3"));
        EXPECT_TRUE(game.visible(c.asleep));
        // Playing the tune uses up the flute, so the hands are free again.
        EXPECT_EQ(game.value("itemfullonoff"), 0);

        game.tap(kCoin);
        // No frame has run since the snake fell asleep, so the coin can be taken at once. The
        // value 1 stands for a clear; a loss stores 2.
        EXPECT_TRUE(game.tracedAt(written + 1, "store cleargameover 1"));
        EXPECT_TRUE(game.showing("ClearGameOverScene"));
        EXPECT_FALSE(game.visible("Stage/money.png"));
    }
}

TEST_F(SnakeStageTest, Stage15TheOrdinaryFluteRousesEvenTheSleepingSnake) {
    enter(15);
    // Ten touches drop both flutes, the ordinary one on the third and the golden one on the tenth.
    shakeTree(10);
    // The golden flute first: the snake sleeps, and the ordinary flute
    // still lies where it fell.
    playTune(kGoldenFluteOnGround);
    game.frames(1);
    ASSERT_TRUE(game.visible("Stage/snake2-3.png"));
    // The tune is played just as well as before, yet 50 is written instead of 100, so the result
    // depends on the flute and not on the playing alone.
    const long written = playTune(kFluteOnGround);
    EXPECT_TRUE(game.tracedAt(written, "store piano1onoff 50"));
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(written + 1, "store piano1onoff 51"));
    game.tap(kCoin);
    EXPECT_EQ(count("store cleargameover"), 0) << "the room is locked while the snake rears";

    // The result was written 29 frames ago after this, and 30 after the next step, which pins the
    // roar to a single frame.
    game.frames(28);
    EXPECT_EQ(count("effect Sound/angrysnake2.mp3"), 0);
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(written + 30, "effect Sound/angrysnake2.mp3"));
    EXPECT_TRUE(game.visible("Stage/snake2-2.png"));
    game.frames(60);
    EXPECT_FALSE(game.visible("Stage/snake2-2.png"));
    // 1 + 28 + 1 + 60 + 40 makes 130 frames since the result was written.
    game.frames(40);
    EXPECT_TRUE(game.gameOverAt(written + 130, 8));
}

TEST_F(SnakeStageTest, AFailedTuneLosesAndNoSecondFluteGetsThrough) {
    struct Case {
        int stage;
        Point flute;
        Point other;
        int failuresBefore;
        int failuresAfter;
    };
    // A failure adds 2 to "lv15plus" in stage 15 with either flute, 0 to 2 or 4 to 6, and leaves
    // it alone in stage 8.
    const Case cases[] = {
        {8, kFluteOnGround, kItem2OnGround, 4, 4},
        {15, kGoldenFluteOnGround, kFluteOnGround, 0, 2},
        {15, kFluteOnGround, kGoldenFluteOnGround, 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " flute x " << c.flute.y);
        game.stored("lv15plus", c.failuresBefore);
        enter(c.stage);
        shakeTree(10);
        pickUp(c.flute);
        dropOn(kOnTheSnake);
        player.start();
        const PianoPopup* piano = player.piano();
        ASSERT_TRUE(piano);
        // One column further than the right one, wrapping round at four, so that 3 gives 0. It is
        // a wrong key wherever the right one lies.
        game.tap(PianoPlayer::inColumn((piano->columnOf(1) + 1) % 4));
        const long missed = game.frame();

        // The other object lies ready, but the piano takes every touch
        // until the results cover it.
        for (int tries = 0; tries < 2; ++tries) {
            game.tap(c.other);
            dropOn(kOnTheSnake);
            game.frames(60);
        }
        game.frames(static_cast<int>(missed + 91 - game.frame()));
        EXPECT_TRUE(game.tracedAt(missed + 90, "store piano1onoff 999"));
        EXPECT_TRUE(game.tracedAt(missed + 91, "store piano1onoff 0"));
        EXPECT_TRUE(game.gameOverAt(missed + 91, 5));
        EXPECT_EQ(game.value("lv15plus"), c.failuresAfter);
        game.tap(c.other);
        dropOn(kOnTheSnake);
        game.frames(10);
        // The one piano and the one pick-up are those made before the miss, so none of the later
        // touches and drags got through, neither under the piano nor after the game over.
        EXPECT_EQ(count("add PianoPopup"), 1);
        EXPECT_EQ(count("add GetItemPopup"), 1);
        EXPECT_EQ(count("add FullPopup"), 0);
        EXPECT_EQ(count("store cleargameover"), 1);
    }
}

TEST_F(SnakeStageTest, TheHusbandWalkingUpToTheAwakeSnakeTakesFright) {
    struct Case {
        int stage;
        int piano;  // what "piano1onoff" holds: only 101 is a sleeping snake
        const char* angry;
        const char* angrySound;
    };
    const Case cases[] = {
        {8, 0, "Stage/snake1-2.png", "effect Sound/angrysnake1.mp3"},
        {15, 51, "Stage/snake2-2.png", "effect Sound/angrysnake2.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        enter(c.stage);
        // Stored after entering, since entering sets it back to 0.
        game.stored("piano1onoff", c.piano);
        game.tap(kCoin);
        const long touched = game.frame();
        game.frames(1);
        EXPECT_FLOAT_EQ(game.shown("Action/action1.png").position().x, 3);
        EXPECT_FLOAT_EQ(game.shown("Action/action1.png").position().y, 223);
        // The walk goes 3 to the right a frame: from 3 to 111 in 36 frames.
        game.frames(36);
        EXPECT_FLOAT_EQ(game.shown("Action/action1.png").position().x, 111);
        game.frames(9);
        EXPECT_TRUE(game.tracedAt(touched + 46, c.angrySound));
        EXPECT_TRUE(game.visible(c.angry));
        game.frames(10);
        EXPECT_TRUE(game.tracedAt(touched + 56, "effect Sound/voicenolam.mp3"));
        EXPECT_FLOAT_EQ(game.shown("Action/action9.png").position().x, 70);
        // The fright is shown for 70 frames, from 56 to 125 after the touch, and is gone at 126.
        game.frames(69);
        EXPECT_TRUE(game.visible("Action/action9.png"));
        game.frames(1);
        EXPECT_FALSE(game.visible("Action/action9.png"));
        game.frames(30);
        EXPECT_TRUE(game.gameOverAt(touched + 156, 7));
        EXPECT_EQ(game.value("cleargameover"), 2);
    }
}

TEST_F(SnakeStageTest, Stage8Item2PokesTheSnakeOnlyFromTheRight) {
    struct Case {
        Point release;
        bool pokes;
    };
    const Case cases[] = {
        {{450, 300}, false},  // on the snake, left of the poking place
        {{550, 320}, true},   // where both places overlap
        {kPokeOnly, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.release.x << "," << c.release.y);
        enter(8);
        // Three touches are enough for item2, and the flute is still in the tree.
        shakeTree(3);
        pickUp(kItem2OnGround);
        dropOn(c.release);
        const long dropped = game.frame();
        EXPECT_EQ(count("add PianoPopup"), 0);
        if (!c.pokes) {
            // A release that does not count puts the object back in the slot, still held.
            EXPECT_FLOAT_EQ(game.shown("ItemInven/item2.png").position().y, 75);
            EXPECT_EQ(game.value("itemfullonoff"), 1);
            continue;
        }
        EXPECT_EQ(game.value("itemfullonoff"), 0);
        // The same scene as the walk to the coin, with its sounds one frame earlier: 45 and 55
        // frames after the drop instead of 46 and 56.
        game.frames(36);
        EXPECT_FLOAT_EQ(game.shown("Action/action1-2.png").position().x, 22);
        game.frames(9);
        EXPECT_TRUE(game.tracedAt(dropped + 45, "effect Sound/angrysnake1.mp3"));
        game.frames(10);
        EXPECT_TRUE(game.tracedAt(dropped + 55, "effect Sound/voicenolam.mp3"));
        EXPECT_FLOAT_EQ(game.shown("Action/action9.png").position().x, 20);
        game.frames(70);
        EXPECT_FALSE(game.visible("Action/action9.png"));
        game.frames(30);
        EXPECT_TRUE(game.tracedAt(dropped + 155, "store gameovercnt 7"));
    }
}

TEST_F(SnakeStageTest, Stage15TheGoldenFluteOffTheSnakeOnlyGoesBack) {
    enter(15);
    shakeTree(10);
    pickUp(kGoldenFluteOnGround);
    dropOn(kPokeOnly);
    EXPECT_EQ(count("add PianoPopup"), 0);
    EXPECT_FLOAT_EQ(game.shown("ItemInven/item11.png").position().y, 75);
    // A second drag shows that the flute which went back can still be used, and that the piano
    // opens in the frame of the drop.
    dropOn(kOnTheSnake);
    EXPECT_TRUE(game.tracedAt(game.frame(), "add PianoPopup z=1001"));
}
