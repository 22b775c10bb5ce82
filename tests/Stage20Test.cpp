/*
 * Plays stage 20 from the watering to one of its endings and checks what stands where in a given
 * frame. Player strings the moves together: the can waters the ground and brings up the hose, a
 * stone in the hose calls up the spirit, and the gift taken decides the rest. Gift 9 leads to a
 * flight steered by taps, which clears the stage at the top or ends in game over 1 after a crash;
 * gift 7 leads to three jumps at the coin and game over 2. Touches take no frames, so waits can be
 * chained from one event to the next.
 */
#include "tests/support/GameHarness.h"
#include "tests/support/ItemMoves.h"
#include "tests/support/TapPoints.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace tap;

constexpr Point kStone1{145, 820};
constexpr Point kStone2{495, 820};
constexpr Point kCan{560, 320};
constexpr Point kGround{320, 300};
constexpr Point kHose{300, 500};
constexpr Point kGift9{185, 330};
constexpr Point kGift7{434, 365};
constexpr Point kCoin{320, 990};
// Anywhere in the room that is no button.
constexpr Point kAir{320, 600};

// From the can's drop; from the stone's drop; from the gift's card closing.
constexpr int kWatered = 78;
constexpr int kStoneInHose = 30;
constexpr int kSpiritThere = 150;
constexpr int kSpiritGone = 51;
// The 68 frames in which the husband gets ready begin only when the spirit is gone, so he can fly
// 51 + 68 = 119 frames after the card closed.
constexpr int kReadyToFly = kSpiritGone + 68;
// From the first tap of the flight.
constexpr int kAtTheTop = 194;

// Plays stage 20 as a player would, up to the moment a test looks at.
struct Player {
    // A reference, so Player drives the harness it was built with and must not outlive it. A test
    // that boots another harness needs another Player.
    GameHarness& game;

    void water() {
        pickUp(game, kCan);
        dropAt(game, kGround);
        // Waits until the hose is up and touches are taken again; a stone tapped one frame earlier
        // would not answer.
        game.frames(kWatered);
    }
    // The watering, this stone into the hose and the spirit risen.
    void callTheSpirit(Point stone) {
        water();
        pickUp(game, stone);
        dropAt(game, kHose);
        game.frames(kSpiritThere);
    }
    // Item 9 taken, up to the husband ready to fly; answers the frame the
    // card closed.
    long readyToFly(Point stone) {
        callTheSpirit(stone);
        pickUp(game, kGift9);
        const long closed = game.frame();
        game.frames(kReadyToFly);
        return closed;
    }
    // The flight's first tap, then one tap before each flight frame listed
    // (frame 1 is the first frame after the start); answers the start.
    long fly(const std::vector<int>& tapsBefore, int frames) {
        game.tap(kAir);
        const long start = game.frame();
        // With 1 in the list a second tap follows the starting one before any frame has run, so
        // the flight heads right from the beginning. Entries beyond the number of frames are never
        // reached, and a frame listed twice would be tapped twice.
        for (int f = 1; f <= frames; ++f) {
            for (int at : tapsBefore)
                if (at == f) game.tap(kAir);
            game.frames(1);
        }
        return start;
    }
};

class Stage20Test : public ::testing::Test {
protected:
    void SetUp() override { game.bootIntoStage(20); }

    GameHarness game;
    Player play{game};
};

TEST_F(Stage20Test, TheSwingRoomUnderTheFrameHud) {
    EXPECT_FLOAT_EQ(game.shown("Stage/line.png").position().y, 300);
    EXPECT_FLOAT_EQ(game.shown("Button/ingamestage.png").position().x, 50);
    EXPECT_TRUE(game.visible("Stage/swingbar.png"));
    const auto stones = game.sprites("Stage/swingstone.png");
    ASSERT_EQ(stones.size(), 2u);
    EXPECT_FLOAT_EQ(stones[0]->position().x, 145);
    EXPECT_FLOAT_EQ(stones[1]->position().x, 495);
    for (const char* file :
         {"Action/action4-1.png", "Stage/hosu1.png", "Stage/sin.png", "Stage/tapplease.png", "Action/action8-2.png"})
        EXPECT_FALSE(game.visible(file)) << file;
}

TEST_F(Stage20Test, TheStonesShowAThirdOfTheSwing) {
    const long first = game.frame();
    struct Moment {
        int frame;
        // The stones show a whole third of the angle: 2 gives 0, 29 gives 9, and 26, met on the
        // way back in frame 33, gives 8. From the turn on the angle is 59 minus the frame, so
        // frame 89 has -30 and shows -10.
        float shown;
    };
    // The angle goes 1, 2, ... 29, then 30 turns back at 29 and down to -30.
    for (const Moment& m : {Moment{2, 0}, Moment{3, 1}, Moment{29, 9}, Moment{30, 9}, Moment{31, 9}, Moment{32, 9},
                            Moment{33, 8}, Moment{89, -10}}) {
        // The frame the test starts in counts as frame 1, hence the - 1: the moment at 2 is
        // reached after a single step.
        game.frames(static_cast<int>(first + m.frame - 1 - game.frame()));
        for (const Sprite* stone : game.sprites("Stage/swingstone.png"))
            EXPECT_FLOAT_EQ(stone->rotation(), m.shown) << "frame " << m.frame;
    }
}

TEST_F(Stage20Test, TheCanWatersTheGroundAtAnyPlaceOfItsHeight) {
    struct Case {
        Point drop;
        bool waters;
    };
    // Only the height counts: a drop from y 220 to 400 waters the ground, 219 and 401 do not, and
    // x may even be -20.
    for (const Case& c : {Case{{5, 220}, true}, Case{{635, 400}, true}, Case{{-20, 300}, true}, Case{{320, 219}, false},
                          Case{{320, 401}, false}}) {
        GameHarness fresh;
        fresh.bootIntoStage(20);
        pickUp(fresh, kCan);
        dropAt(fresh, c.drop);
        fresh.frames(kWatered);
        EXPECT_EQ(fresh.visible("Stage/hosu1.png"), c.waters) << c.drop.x << "," << c.drop.y;
        EXPECT_EQ(fresh.value("itemfullonoff"), c.waters ? 0 : 1) << c.drop.x << "," << c.drop.y;
    }
}

TEST_F(Stage20Test, TheWateringBringsUpTheHose) {
    pickUp(game, kCan);
    const long dropped = dropAt(game, kGround);
    ASSERT_TRUE(game.visible("ItemInven/item4.png"));
    EXPECT_FLOAT_EQ(game.shown("ItemInven/item4.png").position().x, 442);
    game.frames(33);
    EXPECT_TRUE(game.tracedAt(dropped + 33, "effect Sound/doggiwater.mp3"));
    ASSERT_TRUE(game.visible("Stage/waterbutgi.png"));
    EXPECT_FLOAT_EQ(game.shown("Stage/waterbutgi.png").position().x, 320);
    game.frames(24);
    EXPECT_FALSE(game.visible("Stage/hosu1.png"));
    game.frames(1);
    EXPECT_TRUE(game.visible("Stage/hosu1.png"));
    game.frames(kWatered - 59);
    game.tap(kStone1);
    EXPECT_FALSE(game.showing("GetItemPopup")) << "busy until the watering ends";
    game.frames(1);
    EXPECT_FALSE(game.visible("Stage/waterbutgi.png"));
    game.tap(kStone1);
    EXPECT_TRUE(game.showing("GetItemPopup"));
}

TEST_F(Stage20Test, OneStoneOnlyComesOffTheSwing) {
    for (Point first : {kStone1, kStone2}) {
        GameHarness fresh;
        fresh.bootIntoStage(20);
        pickUp(fresh, first);
        // The slot already holds the first stone, so a place that still answered would bring up
        // the popup for a full slot. Its absence shows that the other stone has stopped answering.
        fresh.tap(first.x == kStone1.x ? kStone2 : kStone1);
        EXPECT_FALSE(fresh.showing("GetItemPopup"));
        EXPECT_FALSE(fresh.showing("FullPopup")) << "the other stone is not even offered";
        EXPECT_EQ(fresh.sprites("Stage/swingstone.png").size(), 1u);
    }
}

TEST_F(Stage20Test, AStoneGoesIntoTheHoseOnlyOnceTheGroundIsWatered) {
    pickUp(game, kStone1);
    dropAt(game, kHose);
    // The can serves as a probe here: it is refused with the popup for a full slot only because
    // the stone is in the slot again.
    pickUp(game, kCan);
    EXPECT_TRUE(game.showing("FullPopup")) << "the stone came back to the slot";
    game.tap(kFullOk);
    EXPECT_FALSE(game.visible("Stage/hosu1.png"));
}

TEST_F(Stage20Test, TheStoneCallsUpTheSpiritAndTapsWaitForIt) {
    play.water();
    pickUp(game, kStone2);
    const long dropped = dropAt(game, kHose);
    game.frames(kStoneInHose);
    EXPECT_TRUE(game.tracedAt(dropped + kStoneInHose, "effect Sound/doggiwater.mp3"));
    EXPECT_TRUE(game.visible("Stage/hosu2.png"));
    game.frames(15);
    EXPECT_TRUE(game.visible("Stage/hosu1.png"));
    ASSERT_TRUE(game.visible("Stage/sin.png"));
    EXPECT_EQ(game.shown("Stage/sin.png").opacity(), 0);
    // 30 + 15 + 55 = 100, the first frame of the fading in. The opacity then grows by 5 a frame: 5
    // now, 250 at 149 and 255 at 150, when the gifts begin to answer.
    game.frames(55);
    EXPECT_TRUE(game.tracedAt(dropped + 100, "effect Sound/sansin.mp3"));
    EXPECT_EQ(game.shown("Stage/sonic3.png").opacity(), 5);
    game.frames(kSpiritThere - 101);
    game.tap(kGift9);
    game.tap(kMenuButton);
    EXPECT_FALSE(game.showing("GetItemPopup")) << "a tap while the spirit appears is ignored";
    EXPECT_FALSE(game.showing("MenuPopup"));
    game.frames(1);
    EXPECT_EQ(game.shown("Stage/sonic1.png").opacity(), 255);
    game.tap(kGift9);
    EXPECT_TRUE(game.tracedAt(game.frame(), "store okonoff 1"));
    EXPECT_EQ(game.value("getitemscnt"), 9);
}

TEST_F(Stage20Test, Gift9BringsOutTheHusbandOnceItsCardIsClosed) {
    play.callTheSpirit(kStone1);
    pickUp(game, kGift9);
    const long closed = game.frame();
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(closed + 1, "effect Sound/voicesansin.mp3"));
    EXPECT_EQ(game.shown("Stage/hosu1.png").opacity(), 250) << "the hose goes with the spirit";
    game.frames(kSpiritGone - 1);
    EXPECT_TRUE(game.tracedAt(closed + kSpiritGone, "store okonoff 0"));
    game.frames(17);
    EXPECT_FALSE(game.visible("Action/action4-1.png"));
    game.frames(1);
    ASSERT_TRUE(game.visible("Action/action4-1.png"));
    EXPECT_TRUE(game.shown("Action/action4-1.png").isFlippedX());
    EXPECT_FLOAT_EQ(game.shown("Action/action4-1.png").scale(), 0.66f);
    game.frames(30);
    EXPECT_TRUE(game.tracedAt(closed + kSpiritGone + 48, "effect Sound/sonicgong.mp3"));
    EXPECT_TRUE(game.shown("Action/action4-2.png").isFlippedX());
    game.frames(19);
    game.tap(kAir);
    EXPECT_TRUE(game.traceOf("effect Sound/moneyon").empty()) << "not ready yet";
    game.frames(1);
    EXPECT_TRUE(game.visible("Stage/tapplease.png"));
    // The hint changes between its two pictures every 15 frames for as long as no tap has started
    // the flight.
    game.frames(15);
    EXPECT_TRUE(game.visible("Stage/tapplease2.png"));
    game.frames(15);
    EXPECT_TRUE(game.visible("Stage/tapplease.png"));

    // The gift is no item to drag, and the coin does not answer it.
    game.down(kItemSlot);
    game.move(kCoin);
    EXPECT_FLOAT_EQ(game.shown("ItemInven/item9.png").position().y, 75);
    game.up(kCoin);
    game.frames(1);
    EXPECT_FALSE(game.visible("Action/action8-2.png"));
}

TEST_F(Stage20Test, EachTapTurnsTheFlightRound) {
    play.readyToFly(kStone1);
    game.tap(kAir);
    EXPECT_FALSE(game.visible("Stage/tapplease.png"));
    ASSERT_TRUE(game.visible("Action/action4-3.png"));
    EXPECT_TRUE(game.shown("Action/action4-3.png").isFlippedX());
    // Speed 0, 1, 1, 2, 2, 3: to the left 9 points in six frames.
    game.frames(6);
    // The 9 points bring him from x 245 to 236. The climb is steady at 3 points a frame: from y
    // 268 here, in frame 6, to 346 in frame 32 it is 78 points in 26 frames.
    EXPECT_FLOAT_EQ(game.shown("Action/action4-3.png").position().x, 236);
    EXPECT_FLOAT_EQ(game.shown("Action/action4-3.png").position().y, 268);
    game.tap(kStone2);
    EXPECT_FALSE(game.showing("GetItemPopup")) << "the tap also tries the room's places, in vain";
    EXPECT_FALSE(game.shown("Action/action4-3.png").isFlippedX());
    game.frames(2);
    EXPECT_FLOAT_EQ(game.shown("Action/action4-3.png").position().x, 237) << "the speed started again from 0";
    EXPECT_EQ(game.traceOf("effect Sound/moneyon").size(), 2u);
}

TEST_F(Stage20Test, TheFlightThroughTheGapClears) {
    play.readyToFly(kStone1);
    std::vector<int> turns;
    // The first 8 frames add up to 0+1+1+2+2+3+3+4 = 16 points to the left, from x 245 to 229. A
    // full stretch of 16 frames adds up to 64, so he swings between 229 and 293 and stays clear of
    // x 345, where the stone left on the swing would stop him.
    for (int at = 9; at < kAtTheTop; at += 16)
        turns.push_back(at);
    const long start = play.fly(turns, kAtTheTop - 1);
    EXPECT_FALSE(game.showing("ClearGameOverScene"));
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(start + kAtTheTop, "store whatgetmoney 3"));
    EXPECT_TRUE(game.tracedAt(start + kAtTheTop, "store cleargameover 1"));
    EXPECT_TRUE(game.traceOf("effect Sound/hit").empty());
    EXPECT_FALSE(game.visible("Stage/money.png"));
    EXPECT_FALSE(game.visible("Action/action4-3.png"));
    EXPECT_EQ(game.value("mystage"), 21);
}

TEST(Stage20Flight, EveryObstacleEndsTheFlight) {
    struct Case {
        const char* obstacle;
        Point stoneTaken;
        std::vector<int> tapsBefore;  // a tap before each of these flight frames
        int hitFrame;
        float hitX;
    };
    // Taps in every frame keep the speed at 0: he climbs straight up.
    const auto holdFrom = [](std::vector<int> taps, int from) {
        for (int f = from; f <= 200; ++f)
            taps.push_back(f);
        return taps;
    };
    // hitX follows from the frames flown before the steady tapping: 20 frames of growing speed add
    // up to 100, giving 245 - 100 = 145 or, turned right by the tap before frame 1, 345. 24 frames
    // add up to 144 and give 101. Without such tapping 32 frames add up to 256, and he is held at
    // the wall, at 0 or 490.
    const Case cases[] = {
        {"stone 1", kStone2, holdFrom({}, 21), 137, 145},
        {"left bar end", kStone1, holdFrom({}, 25), 168, 101},
        {"left wall", kStone2, {}, 32, 0},
        {"stone 2", kStone1, holdFrom({1}, 21), 137, 345},
        {"right bar end", kStone2, holdFrom({1}, 21), 168, 345},
        {"right wall", kStone1, {1}, 32, 490},
    };
    for (const Case& c : cases) {
        GameHarness game;
        game.bootIntoStage(20);
        Player play{game};
        // The stone taken sets how far he gets: on the same path at x 345 stone 2 stops him in
        // frame 137, but with stone 2 gone he climbs on to the bar in frame 168.
        play.readyToFly(c.stoneTaken);
        const long start = play.fly(c.tapsBefore, c.hitFrame);
        const long hit = start + c.hitFrame;
        EXPECT_TRUE(game.tracedAt(hit, "effect Sound/hit.mp3")) << c.obstacle;
        // Counted before the fall is run, because the landing plays the same sound again.
        EXPECT_EQ(game.traceOf("effect Sound/hit").size(), 1u) << c.obstacle;
        ASSERT_TRUE(game.visible("Action/action4-4.png")) << c.obstacle;
        EXPECT_FLOAT_EQ(game.shown("Action/action4-4.png").position().x, c.hitX) << c.obstacle;
        // The taps change nothing any more; he falls, lands and lies there.
        game.tap(kAir);
        game.frames(3);
        EXPECT_TRUE(game.tracedAt(hit + 3, "effect Sound/voicenolam.mp3")) << c.obstacle;
        // 200 is only an upper limit, as the fall lasts longer from higher up. From the left wall
        // the scene comes 46 + 70 = 116 frames after the hit.
        EXPECT_TRUE(game.runUntil("ClearGameOverScene", 200)) << c.obstacle;
        EXPECT_EQ(game.value("gameovercnt"), 1) << c.obstacle;
        EXPECT_EQ(game.value("whatgetmoney"), 0) << c.obstacle;
    }
}

TEST_F(Stage20Test, ACrashFallsToTheFloorAndLiesThere) {
    play.readyToFly(kStone1);
    // Left alone he drifts into the left wall in flight frame 32, at y 346.
    const long start = play.fly({}, 32);
    const long hit = start + 32;
    game.frames(1);
    EXPECT_FLOAT_EQ(game.shown("Action/action4-4.png").position().y, 358) << "knocked up a little first";
    game.frames(45);
    // The rest of the scene counts from the landing, not from the hit: he vanishes 20 frames after
    // it and the game over follows at 70.
    const long landed = hit + 46;
    EXPECT_TRUE(game.tracedAt(landed, "effect Sound/hit.mp3"));
    EXPECT_FLOAT_EQ(game.shown("Action/action4-4.png").position().y, 215);
    game.frames(3);
    EXPECT_TRUE(game.tracedAt(landed + 3, "effect Sound/voicenolam.mp3"));
    game.frames(16);
    EXPECT_TRUE(game.visible("Action/action4-4.png"));
    game.frames(1);
    EXPECT_FALSE(game.visible("Action/action4-4.png"));
    game.frames(49);
    EXPECT_FALSE(game.showing("ClearGameOverScene"));
    game.frames(1);
    EXPECT_TRUE(game.gameOverAt(landed + 70, 1));
    EXPECT_EQ(game.value("mystage"), 20);
}

TEST_F(Stage20Test, Gift7OnlyMakesHimJumpAtTheCoinThreeTimes) {
    play.callTheSpirit(kStone1);
    game.tap(kGift7);
    EXPECT_FALSE(game.visible("Stage/sonic1.png"));
    game.frames(100);
    EXPECT_EQ(game.shown("Stage/sin.png").opacity(), 255) << "nothing moves on while the card is open";
    game.tap(kGetItemOk);
    // The 100 frames with the card open do not count. These 50 run from its closing and stop one
    // frame before the spirit is gone.
    game.frames(kSpiritGone - 1);
    game.tap(kCoin);
    EXPECT_FALSE(game.visible("Action/action8-2.png")) << "busy until the spirit is gone";
    game.frames(1);
    EXPECT_EQ(game.value("okonoff"), 0);
    game.tap(kAir);
    EXPECT_TRUE(game.traceOf("effect Sound/moneyon").empty()) << "no flight with this gift";
    game.tap(kCoin);
    const long touched = game.frame();
    game.frames(1);
    ASSERT_TRUE(game.visible("Action/action8-2.png"));
    EXPECT_FLOAT_EQ(game.shown("Action/action8-2.png").position().y, 231);
    // A jump rises 5 points a frame for 14 frames and sinks just as fast: y is 236 at frame 48,
    // 256 at 52, 231 + 14 x 5 = 301 at 61 and 231 again at 75.
    game.frames(47);
    EXPECT_TRUE(game.tracedAt(touched + 48, "effect Sound/jump.mp3"));
    EXPECT_FLOAT_EQ(game.shown("Action/action8-2.png").position().y, 236);
    game.frames(3);
    ASSERT_TRUE(game.visible("Stage/sonicgong2.png"));
    EXPECT_FLOAT_EQ(game.shown("Stage/sonicgong2.png").position().x, 285);
    game.frames(1);
    EXPECT_FLOAT_EQ(game.shown("Stage/sonicgong2.png").position().x, 258);
    EXPECT_FLOAT_EQ(game.shown("Stage/sonicgong2.png").position().y, 256);
    game.frames(9);
    EXPECT_FLOAT_EQ(game.shown("Stage/sonicgong2.png").position().y, 301) << "the top of the jump";
    game.frames(14);
    EXPECT_FLOAT_EQ(game.shown("Action/action8-2.png").position().y, 231) << "landed";
    // The checks above have reached frame 75, so these 204 stop at 279, one frame short of the
    // game over.
    game.frames(280 - 75 - 1);
    for (int jump : {48, 102, 156})
        EXPECT_TRUE(game.tracedAt(touched + jump, "effect Sound/jump.mp3")) << jump;
    EXPECT_EQ(game.traceOf("effect Sound/jump").size(), 3u);
    EXPECT_FALSE(game.visible("Action/action8-2.png"));
    EXPECT_FALSE(game.showing("ClearGameOverScene"));
    game.frames(1);
    EXPECT_TRUE(game.gameOverAt(touched + 280, 2));
}

}  // namespace
