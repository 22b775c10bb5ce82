/*
 * Plays stage 18 with taps, drags and counted frames, then checks the pictures, the stored values
 * and the trace of events. The play is a chain: the clippers cut the hair, the haircut leaves a
 * lock, the lock in the hose raises the spirit, and the spirit offers two gifts of which one can
 * be taken. The fixture's helpers build on each other along that chain, so a test can start from
 * the step it needs. Gift 7 on the head leads to a clear, gift 8 to a game over. Touches take no
 * frames, so waits simply add up.
 */
#include "tests/support/GameHarness.h"
#include "tests/support/ItemMoves.h"
#include "tests/support/TapPoints.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace tap;

constexpr Point kClippers{580, 300};
constexpr Point kLock{120, 250};
constexpr Point kGift8{300, 300};
constexpr Point kGift7{530, 340};
constexpr Point kCoin{570, 860};
constexpr Point kHead{90, 600};
constexpr Point kHose{400, 400};

// From the clippers' drop on the head; from the lock's drop into the hose.
constexpr int kHaircutEnds = 310;
// These three count from the same drop, so a test gets the wait between two events by subtraction:
// 133 - 83 = 50 frames from the first rise to the offer.
constexpr int kLockInHose = 63;
constexpr int kSpiritRises = 83;
constexpr int kGiftsOffered = 133;
// From the gift's card closing.
constexpr int kSpiritGone = 51;

class Stage18Test : public ::testing::Test {
protected:
    void SetUp() override { game.bootIntoStage(18); }

    // Waits out all 310 frames, since the haircut takes no touch before it ends and the lock is
    // there to be picked up only afterwards.
    void cutTheHair() {
        pickUp(game, kClippers);
        dropAt(game, kHead);
        game.frames(kHaircutEnds);
    }
    void callTheSpirit() {
        cutTheHair();
        pickUp(game, kLock);
        dropAt(game, kHose);
        game.frames(kGiftsOffered);
    }
    // Takes a gift, lets the spirit go and puts the gift on the head;
    // answers the frame of the touch on the coin.
    long wearAndTouchTheCoin(Point gift) {
        // The order matters: pickUp also closes the gift's card, and the 51 frames in which the
        // spirit fades count from there. Dropping the gift sooner would fall into the time when
        // touches are ignored.
        callTheSpirit();
        pickUp(game, gift);
        game.frames(kSpiritGone);
        dropAt(game, kHead);
        // The coin is tapped in the same frame as the drop on the head, so the frame answered
        // dates the hairdo too.
        game.tap(kCoin);
        return game.frame();
    }

    GameHarness game;
};

TEST_F(Stage18Test, TheRoomUnderTheFrameHud) {
    EXPECT_FLOAT_EQ(game.shown("Stage/line.png").position().y, 350);
    EXPECT_FLOAT_EQ(game.shown("Button/ingamestage.png").position().x, 47);
    // A picture at opacity 0 still counts as visible for the harness. The spirit and both gifts
    // stand in the room from the start, and only their opacity tells that they cannot be seen yet.
    for (const char* file : {"Stage/sin.png", "Stage/sonic1.png", "Stage/sonic2.png"}) {
        ASSERT_TRUE(game.visible(file)) << file;
        EXPECT_EQ(game.shown(file).opacity(), 0) << file;
    }
    EXPECT_FALSE(game.visible("ItemInven/item6.png"));
    EXPECT_TRUE(game.visible("Action/action5-1.png"));
}

TEST_F(Stage18Test, TheHaircutLeavesALockAndTakesNoTouch) {
    pickUp(game, kClippers);
    const long dropped = dropAt(game, kHead);
    EXPECT_TRUE(game.tracedAt(dropped, "store itemfullonoff 0"));
    struct Moment {
        int frame;
        const char* picture;
    };
    // Frames 19 and 20, like 309 and 310, are neighbours, which pins a picture change to a single
    // frame. Keep the list in rising order, because the loop can only run forward.
    for (const Moment& m : {Moment{19, "Action/action5-1.png"}, Moment{20, "Action/action5-3.png"},
                            Moment{40, "Action/action5-2.png"}, Moment{260, "Action/action5-3.png"},
                            Moment{309, "Action/action5-2.png"}, Moment{310, "Action/action5-4.png"}}) {
        game.frames(static_cast<int>(dropped + m.frame - game.frame()));
        EXPECT_TRUE(game.visible(m.picture)) << m.frame;
        if (m.frame < kHaircutEnds) {
            game.tap(kMenuButton);
            EXPECT_FALSE(game.showing("MenuPopup")) << m.frame;
        }
    }
    EXPECT_TRUE(game.tracedAt(dropped + 10, "effect Sound/hairtrimmer.mp3"));
    ASSERT_TRUE(game.visible("ItemInven/item6.png"));
    EXPECT_FLOAT_EQ(game.shown("ItemInven/item6.png").position().x, 62);
    pickUp(game, kLock);
    // The value is the number of the item taken last, not a count: the lock is the second item
    // picked up and gives 6.
    EXPECT_EQ(game.value("getitemscnt"), 6);
}

TEST_F(Stage18Test, TheLockSinksIntoTheHoseAndTheSpiritRises) {
    cutTheHair();
    pickUp(game, kLock);
    const long dropped = dropAt(game, kHose);
    ASSERT_TRUE(game.visible("ItemInven/item6.png"));
    EXPECT_FLOAT_EQ(game.shown("ItemInven/item6.png").position().x, 363);
    game.frames(19);
    EXPECT_FLOAT_EQ(game.shown("ItemInven/item6.png").position().y, 440);
    game.frames(1);
    EXPECT_FLOAT_EQ(game.shown("ItemInven/item6.png").position().y, 435);
    game.frames(kLockInHose - 20);
    EXPECT_TRUE(game.tracedAt(dropped + kLockInHose, "effect Sound/sonichairhosu.mp3"));
    EXPECT_FALSE(game.visible("ItemInven/item6.png"));
    EXPECT_TRUE(game.visible("Stage/hosu2.png"));

    // The hose gulps for 20 frames; the spirit starts to rise in the frame
    // the hose is back to rest.
    game.frames(kSpiritRises - kLockInHose);
    EXPECT_TRUE(game.tracedAt(dropped + kSpiritRises, "effect Sound/sansin.mp3"));
    EXPECT_TRUE(game.visible("Stage/hosu1.png"));
    // The opacity grows by 5 a frame from here: 5 at frame 83, 250 at 132 and 255 at 133, the
    // first frame in which a gift can be taken. Fading away runs the same 51 steps backwards.
    EXPECT_EQ(game.shown("Stage/sin.png").opacity(), 5);

    // A tap on a gift while the spirit rises is ignored, as is the menu.
    game.frames(kGiftsOffered - kSpiritRises - 1);
    EXPECT_EQ(game.shown("Stage/sonic1.png").opacity(), 250);
    game.tap(kGift7);
    game.tap(kMenuButton);
    EXPECT_FALSE(game.showing("GetItemPopup"));
    EXPECT_FALSE(game.showing("MenuPopup"));
    game.frames(1);
    EXPECT_EQ(game.shown("Stage/sonic2.png").opacity(), 255);
    game.tap(kGift7);
    EXPECT_TRUE(game.showing("GetItemPopup"));
}

TEST_F(Stage18Test, TheSpiritWaitsForTheGiftsCardThenFadesAway) {
    callTheSpirit();
    game.tap(kGift8);
    EXPECT_TRUE(game.tracedAt(game.frame(), "store okonoff 1"));
    EXPECT_EQ(game.value("getitemscnt"), 8);
    EXPECT_FALSE(game.visible("Stage/sonic2.png"));
    game.frames(100);
    EXPECT_EQ(game.shown("Stage/sin.png").opacity(), 255) << "nothing moves on while the card is open";
    game.tap(kGetItemOk);
    const long closed = game.frame();
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(closed + 1, "effect Sound/voicesansin.mp3"));
    EXPECT_EQ(game.shown("Stage/sonic1.png").opacity(), 250);
    // One frame has passed since the card closed, so this stops at closed + 50, with one step of
    // the fading still to go.
    game.frames(kSpiritGone - 2);
    game.tap(kMenuButton);
    EXPECT_FALSE(game.showing("MenuPopup")) << "busy until the spirit is gone";
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(closed + kSpiritGone, "store okonoff 0"));
    game.tap(kGift7);
    EXPECT_FALSE(game.showing("GetItemPopup")) << "the other gift went with the spirit";
    game.tap(kMenuButton);
    EXPECT_TRUE(game.showing("MenuPopup"));
}

TEST_F(Stage18Test, EachItemWorksOnlyOnItsTarget) {
    struct Case {
        const char* name;
        int stepsBefore;  // 1: the haircut done, 2: the gifts offered
        Point item;
        Point wrongTarget;
        const char* carried;
    };
    const Case cases[] = {
        {"clippers into the hose", 0, kClippers, kHose, "ItemInven/item12.png"},
        {"lock on the head", 1, kLock, kHead, "ItemInven/item6.png"},
        {"item 8 into the hose", 2, kGift8, kHose, "ItemInven/item8.png"},
        {"item 7 into the hose", 2, kGift7, kHose, "ItemInven/item7.png"},
        {"item 7 on the coin", 2, kGift7, kCoin, "ItemInven/item7.png"},
    };
    for (const Case& c : cases) {
        GameHarness fresh;
        fresh.bootIntoStage(18);
        // The wait after each pickUp matters only for the gifts, whose closed card starts the
        // spirit's fading; for the clippers and the lock it merely passes time.
        const auto takeAndUse = [&fresh](Point item, Point target, int frames) {
            pickUp(fresh, item);
            fresh.frames(kSpiritGone);
            dropAt(fresh, target);
            fresh.frames(frames);
        };
        // The steps add up: a case with 2 runs the haircut as well, because without it there is no
        // lock.
        if (c.stepsBefore >= 1) takeAndUse(kClippers, kHead, kHaircutEnds);
        if (c.stepsBefore >= 2) takeAndUse(kLock, kHose, kGiftsOffered);
        takeAndUse(c.item, c.wrongTarget, 1);
        ASSERT_TRUE(fresh.visible(c.carried)) << c.name;
        EXPECT_FLOAT_EQ(fresh.shown(c.carried).position().y, 75) << c.name;
        EXPECT_EQ(fresh.value("itemfullonoff"), 1) << c.name;
        EXPECT_TRUE(fresh.traceOf("effect Sound/sonichair.mp3").empty()) << c.name;
        fresh.tap(kCoin);
        // 200 frames are more than either ending needs after the touch on the coin: 183 with item
        // 7, 140 with item 8.
        fresh.frames(200);
        EXPECT_EQ(fresh.value("cleargameover"), 0) << c.name << ": the coin waits for a hairdo";
    }
}

TEST_F(Stage18Test, Item7RollsHimIntoABallThatLeapsToTheCoin) {
    const long touched = wearAndTouchTheCoin(kGift7);
    EXPECT_TRUE(game.traced(std::to_string(touched) + " effect Sound/sonichair.mp3"));
    ASSERT_TRUE(game.visible("Stage/sonicgong1.png"));
    EXPECT_FLOAT_EQ(game.shown("Stage/sonicgong1.png").anchorPoint().x, 0.5f);
    game.frames(10);
    // The speed went 0, 0, 0, 0, 0, 3, 3, 3, 3, 3 in the first ten frames.
    EXPECT_FLOAT_EQ(game.shown("Stage/sonicgong1.png").rotation(), 15);
    game.frames(183 - 10);
    std::vector<std::string> gongs;
    // A trace line begins with its frame number, which std::stol reads up to the first character
    // that is no digit. Subtracting the touch makes it comparable with the list below.
    for (const std::string& line : game.traceOf("effect Sound/sonicgong"))
        gongs.push_back(std::to_string(std::stol(line) - touched));
    // The first gap is 20 frames, the others 7. A further gong at 127 would lengthen the list and
    // fail the test.
    const std::vector<std::string> expected{"30", "50", "57", "64", "71", "78", "85", "92", "99", "106", "113", "120"};
    EXPECT_EQ(gongs, expected) << "quicker with the spin, silent once he leaps";
    EXPECT_TRUE(game.tracedAt(touched + 115, "effect Sound/nuclesmove2.mp3"));
    EXPECT_TRUE(game.tracedAt(touched + 143, "effect Sound/soniceat.mp3"));
    EXPECT_TRUE(game.tracedAt(touched + 183, "store whatgetmoney 2"));
    EXPECT_TRUE(game.tracedAt(touched + 183, "store cleargameover 1"));
    EXPECT_FALSE(game.visible("Stage/money.png"));
    EXPECT_EQ(game.value("mystage"), 19);
}

TEST_F(Stage18Test, Item8MakesARunnerWhoSmashesTheMoundAndIsGone) {
    const long touched = wearAndTouchTheCoin(kGift8);
    EXPECT_TRUE(game.visible("Stage/sonicgong3.png"));
    game.frames(15);
    ASSERT_TRUE(game.visible("Stage/sonicnucles.png"));
    EXPECT_FLOAT_EQ(game.shown("Stage/sonicnucles.png").position().y, 578);
    game.frames(13);
    EXPECT_TRUE(game.tracedAt(touched + 1, "effect Sound/jump.mp3"));
    EXPECT_TRUE(game.tracedAt(touched + 16, "effect Sound/nuclesmove.mp3"));
    EXPECT_TRUE(game.tracedAt(touched + 28, "effect Sound/allpipebreak.mp3"));
    ASSERT_TRUE(game.visible("Stage/mount2.png"));
    EXPECT_FLOAT_EQ(game.shown("Stage/mount2.png").position().x, 214);
    EXPECT_FLOAT_EQ(game.shown("Stage/mount2.png").position().y, 370) << "it flies up first";
    // 15 + 13 + 111 = 139, one frame short of the game over.
    game.frames(111);
    EXPECT_FALSE(game.showing("ClearGameOverScene"));
    game.frames(1);
    EXPECT_TRUE(game.gameOverAt(touched + 140, 16));
    EXPECT_LT(game.shown("Stage/mount2.png").position().y, -500) << "fallen out of the room";
}

}  // namespace
