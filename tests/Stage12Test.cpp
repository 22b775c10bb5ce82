/*
 * Plays stage 12 in a GameHarness with taps, drops and counted frames, then checks sprites, stored
 * values and traced sounds at exact frames. Progress is a chain: item 21 on the figure uncovers
 * item 25 and the mantle, item 25 on the mantle makes the suit, and the suit opens the way to the
 * money. The fixture helpers replay that chain, so their order and waits matter. Frame numbers in
 * the tables count from the drop or touch that starts a scene. Tests that try several endings or
 * set-ups build a new harness for each case.
 */
#include "tests/support/GameHarness.h"
#include "tests/support/ItemMoves.h"
#include "tests/support/TapPoints.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace tap;

// Points to touch, not sprite positions. They lie well inside the touch areas: item 25 answers at
// x 357 to 494 and y 410 to 500, and its point is (420, 450).
constexpr Point kItem21{150, 350};
constexpr Point kFigure{450, 500};
constexpr Point kItem25{420, 450};
constexpr Point kMantle{550, 420};
constexpr Point kSuit{520, 430};
constexpr Point kHive{300, 850};
constexpr Point kMoney{560, 280};

// From the drop of item 21 on the figure, and of item 25 on the mantle.
constexpr int kFigureLeaves = 340;
// The suit's sprite is shown from frame 100, but it can be taken only when the magic hand is gone
// at frame 129.
constexpr int kSuitMade = 129;

class Stage12Test : public ::testing::Test {
protected:
    void SetUp() override { game.bootIntoStage(12); }

    // The wait covers the whole scene. Item 25 and the mantle are visible from frame 260, yet
    // touches are ignored up to frame 339, so a shorter wait would make the next pick-up fail.
    void sendTheFigureAway() {
        pickUp(game, kItem21);
        dropAt(game, kFigure);
        game.frames(kFigureLeaves);
    }

    // Needs the figure gone first, because item 25 and the mantle do not answer before that.
    void makeTheSuit() {
        sendTheFigureAway();
        pickUp(game, kItem25);
        dropAt(game, kMantle);
        game.frames(kSuitMade);
    }

    Point at(const char* file) const { return game.shown(file).position(); }

    // Turns an absolute frame into the number of frames still to run. The target must not lie
    // behind the current frame, so the tables that use this are sorted by frame.
    void runTo(long frame) { game.frames(static_cast<int>(frame - game.frame())); }

    GameHarness game;
};

TEST_F(Stage12Test, Item21MakesTheFigureThrowOffItsMantleAndLeave) {
    pickUp(game, kItem21);
    // Item 25 and the mantle are not there to be touched yet.
    for (Point early : {kItem25, kMantle})
        game.tap(early);
    // The slot already holds item 21, so a touchable item would answer with FullPopup rather than
    // GetItemPopup. Both must stay away to show that the touches had no effect.
    EXPECT_FALSE(game.showing("FullPopup"));
    EXPECT_FALSE(game.showing("GetItemPopup"));

    // The drop's own frame is the zero for the times below.
    const long dropped = dropAt(game, kFigure);
    EXPECT_EQ(game.value("itemfullonoff"), 0);
    EXPECT_FALSE(game.visible("ItemInven/item21.png"));
    EXPECT_FLOAT_EQ(at("Action/action17-1.png").x, 240);
    EXPECT_FLOAT_EQ(at("Action/action17-1.png").y, 154);

    struct Moment {
        int frame;
        const char* figure;
        Point figureAt;
        const char* actor;
    };
    // Rows sit on both sides of a change where the exact frame matters: mangto1 is still there at
    // 39 and mangto2 has replaced it at 40. Row 339 is the last frame of the scene.
    for (const Moment& m : {Moment{39, "Stage/mangto1.png", {390, 390}, "Action/action17-1.png"},
                            Moment{40, "Stage/mangto2.png", {374, 370}, "Action/action17-1.png"},
                            Moment{100, "Stage/mangto2.png", {374, 370}, "Action/action17-2.png"},
                            Moment{210, "Stage/mangto2.png", {374, 370}, "Action/action17-1.png"},
                            Moment{260, "Stage/mangto3.png", {394, 349}, "Action/action17-1.png"},
                            Moment{339, "Stage/mangto3.png", {394, 349}, "Action/action17-1.png"}}) {
        runTo(dropped + m.frame);
        SCOPED_TRACE(testing::Message() << "frame " << m.frame);
        EXPECT_FLOAT_EQ(at(m.figure).x, m.figureAt.x);
        EXPECT_FLOAT_EQ(at(m.figure).y, m.figureAt.y);
        EXPECT_TRUE(game.visible(m.actor));
        // The mantle and item 25 appear together with the figure's third picture, at frame 260.
        EXPECT_EQ(game.visible("Stage/mangto.png"), m.frame >= 260);
        EXPECT_EQ(game.visible("ItemInven/item25.png"), m.frame >= 260);
    }
    // The trace keeps past frames, so sounds can be checked after the scene has run beyond them.
    EXPECT_TRUE(game.tracedAt(dropped + 40, "effect Sound/hick.mp3"));
    EXPECT_TRUE(game.tracedAt(dropped + 100, "effect Sound/voicetemptation.mp3"));
    EXPECT_TRUE(game.tracedAt(dropped + 240, "effect Sound/angryherry.mp3"));

    // Busy to the last frame of the scene.
    game.tap(kItem25);
    EXPECT_FALSE(game.showing("GetItemPopup"));
    // From 339 to 340, the first frame that accepts a touch again.
    game.frames(1);
    EXPECT_FALSE(game.visible("Stage/mangto3.png"));
    EXPECT_FALSE(game.visible("Action/action17-1.png"));
    game.tap(kItem25);
    EXPECT_TRUE(game.showing("GetItemPopup"));
    // Despite its name, this value holds the number of the item taken, here 25, not a count.
    EXPECT_EQ(game.value("getitemscnt"), 25);
}

TEST_F(Stage12Test, TheMagicHandTurnsTheMantleIntoTheSuit) {
    sendTheFigureAway();
    pickUp(game, kItem25);
    // Over the figure's place and the mantle's at once: item 25 is for the mantle.
    const long dropped = dropAt(game, {550, 400});
    EXPECT_FALSE(game.visible("ItemInven/item25.png"));
    game.frames(1);
    EXPECT_FLOAT_EQ(at("Stage/magichand3.png").x, 142);
    EXPECT_FLOAT_EQ(at("Stage/magichand3.png").y, 68);

    struct Moment {
        int frame;
        const char* mantle;
        Point mantleAt;
    };
    // From frame 80 the five pung pictures take four frames apiece: 80, 84, 88, 92 and 96. The
    // fifth still stands at 99, and the suit replaces it at 100 in a different place.
    for (const Moment& m : {Moment{79, "Stage/mangto.png", {499, 351}}, Moment{80, "Stage/pung1.png", {483, 348}},
                            Moment{84, "Stage/pung2.png", {483, 348}}, Moment{88, "Stage/pung3.png", {483, 348}},
                            Moment{92, "Stage/pung4.png", {483, 348}}, Moment{96, "Stage/pung5.png", {483, 348}},
                            Moment{99, "Stage/pung5.png", {483, 348}}, Moment{100, "Stage/beeot.png", {468, 363}}}) {
        runTo(dropped + m.frame);
        SCOPED_TRACE(testing::Message() << "frame " << m.frame);
        EXPECT_FLOAT_EQ(at(m.mantle).x, m.mantleAt.x);
        EXPECT_FLOAT_EQ(at(m.mantle).y, m.mantleAt.y);
    }
    EXPECT_TRUE(game.tracedAt(dropped + 40, "effect Sound/wardrobemove.mp3"));
    EXPECT_TRUE(game.tracedAt(dropped + 80, "effect Sound/beeotpung.mp3"));

    // Frame 128, one before the end: the hand is still shown and the tap on the suit must be
    // ignored.
    runTo(dropped + kSuitMade - 1);
    EXPECT_TRUE(game.visible("Stage/magichand3.png"));
    // The suit lying in the room: the money waits until he wears it.
    game.tap(kSuit);
    EXPECT_FALSE(game.showing("GetItemPopup"));
    game.frames(1);
    EXPECT_FALSE(game.visible("Stage/magichand3.png"));
    game.tap(kMoney);
    // Long enough for a walker or the bee to show up if the tap on the money had started anything.
    game.frames(200);
    EXPECT_FALSE(game.visible("Action/action1.png"));
    EXPECT_FALSE(game.visible("Stage/bee.png"));
    game.tap(kSuit);
    EXPECT_EQ(game.value("getitemscnt"), 22);
    EXPECT_FALSE(game.visible("Stage/beeot.png"));
}

TEST_F(Stage12Test, InTheSuitTheBeeLooksHimOverAndHeTakesTheMoney) {
    makeTheSuit();
    pickUp(game, kSuit);
    game.tap(kMoney);
    // Read right after the tap, before another frame runs, so the husband is still at his starting
    // x of -200.
    const long touched = game.frame();
    EXPECT_FLOAT_EQ(at("Action/action19.png").x, -200);

    struct Moment {
        int frame;
        Point husband;
        // When false the bee must be hidden, and beeAt is not looked at.
        bool bee;
        Point beeAt;
    };
    // The husband moves 3 a frame: -200 + 3 * 67 = 1 at frame 67, when the bee appears. He stops
    // at 205 on frame 135 while the bee moves 5 a frame, from 800 to 800 - 5 * 80 = 400 at frame
    // 214. It is gone at 263, when he walks on, and he halts at 304 on frame 295.
    for (const Moment& m :
         {Moment{66, {-2, 216}, false, {}}, Moment{67, {1, 216}, true, {250, 800}},
          Moment{134, {202, 216}, true, {250, 800}}, Moment{135, {205, 216}, true, {250, 795}},
          Moment{214, {205, 216}, true, {250, 400}}, Moment{262, {205, 216}, true, {250, 400}},
          Moment{263, {208, 216}, false, {}}, Moment{295, {304, 216}, false, {}}, Moment{343, {304, 216}, false, {}}}) {
        runTo(touched + m.frame);
        SCOPED_TRACE(testing::Message() << "frame " << m.frame);
        EXPECT_FLOAT_EQ(at("Action/action19.png").x, m.husband.x);
        EXPECT_FLOAT_EQ(at("Action/action19.png").y, m.husband.y);
        // An assert, so that a missing bee ends the test before its position is read.
        ASSERT_EQ(game.visible("Stage/bee.png"), m.bee);
        if (m.bee) {
            EXPECT_FLOAT_EQ(at("Stage/bee.png").x, m.beeAt.x);
            EXPECT_FLOAT_EQ(at("Stage/bee.png").y, m.beeAt.y);
        }
    }
    EXPECT_TRUE(game.tracedAt(touched + 135, "effect Sound/bee.mp3"));
    runTo(touched + 344);
    EXPECT_FALSE(game.visible("Action/action19.png"));
    EXPECT_FALSE(game.visible("Stage/money.png"));
    runTo(touched + 381);
    EXPECT_FALSE(game.showing("ClearGameOverScene"));
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(touched + 382, "store cleargameover 1"));
    // This is the sound that follows a sting, so an empty trace shows he was not stung.
    EXPECT_TRUE(game.traceOf("effect Sound/voicenolam").empty());
    EXPECT_EQ(game.value("whatgetmoney"), 0);
    EXPECT_EQ(game.value("mystage"), 13);
}

// Every other way to the money ends with the bee's sting, game over 15.
TEST(Stage12Sting, EachUnprotectedWayEndsInGameOver15AtItsFrame) {
    // NothingOn touches the money at once. The other two first send the figure away; then
    // InTheMantle puts on item 24, while Item25OnTheHive drops item 25 on the hive and does not
    // touch the money.
    enum class Way { NothingOn, InTheMantle, Item25OnTheHive };
    struct Case {
        Way way;
        const char* walker;  // null: nobody walks
        // Frames from the touch or the drop.
        int beeTurns;
        Point beeTurnedAt;
        int stings;
        int gameOver;
    };
    // In every row the game over comes 99 frames after the sting: 203 to 302, 221 to 320, 176 to
    // 275. In the first row the bee turns and stings on the same frame.
    const Case cases[] = {
        {Way::NothingOn, "Action/action1.png", 203, {250, 450}, 203, 302},
        {Way::InTheMantle, "Action/action18.png", 202, {255, 334}, 221, 320},
        {Way::Item25OnTheHive, nullptr, 137, {245, 590}, 176, 275},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "way " << static_cast<int>(c.way));
        // A case ends in game over, so the next one needs a new game.
        GameHarness game;
        game.bootIntoStage(12);
        if (c.way != Way::NothingOn) {
            pickUp(game, kItem21);
            dropAt(game, kFigure);
            game.frames(kFigureLeaves);
        }
        const char* bee = "Stage/bee.png";
        if (c.way == Way::InTheMantle) {
            pickUp(game, kMantle);
            EXPECT_EQ(game.value("getitemscnt"), 24);
            // Worn: the slot is full, and the mantle cannot be dragged.
            game.tap(kItem25);
            EXPECT_TRUE(game.showing("FullPopup"));
            game.tap(kFullOk);
            EXPECT_TRUE(game.visible("ItemInven/item25.png"));
            // Dragging item 21 earlier left its own itemtouch sound in the trace. Without
            // clearing, the check below would find that one.
            game.clearTrace();
            dropAt(game, kHive);
            EXPECT_TRUE(game.traceOf("effect Sound/itemtouch").empty());
            // 75 is the resting height in the slot, so the mantle has not moved.
            EXPECT_FLOAT_EQ(game.shown("ItemInven/item24.png").position().y, 75);
            bee = "Stage/bee2.png";
        }
        if (c.way == Way::Item25OnTheHive) {
            pickUp(game, kItem25);
            dropAt(game, kHive);
            EXPECT_TRUE(game.visible("Stage/magichand1.png"));
            bee = "Stage/bee2.png";
        } else {
            game.tap(kMoney);
        }
        // Zero for the case's frame numbers, taken right after the tap on the money or the drop on
        // the hive.
        const long start = game.frame();
        game.frames(c.beeTurns);
        EXPECT_FLOAT_EQ(game.shown(bee).position().x, c.beeTurnedAt.x);
        EXPECT_FLOAT_EQ(game.shown(bee).position().y, c.beeTurnedAt.y);
        // 19 frames for the mantle, 39 for the hive, and none with nothing on.
        game.frames(c.stings - c.beeTurns);
        const Point stingAt = game.shown(bee).position();
        game.frames(1);
        EXPECT_FLOAT_EQ(game.shown(bee).position().x, stingAt.x) << "it stays on him";
        // One frame was already run after the sting, hence the -1; the steps add up to exactly
        // gameOver.
        game.frames(c.gameOver - c.stings - 1);
        EXPECT_TRUE(game.tracedAt(start + c.stings + 19, "effect Sound/voicenolam.mp3"));
        EXPECT_TRUE(game.gameOverAt(start + c.gameOver, 15));
        EXPECT_EQ(game.traceOf("store gameovercnt").size(), 1u);
        EXPECT_FALSE(game.visible(bee));
        if (c.walker) {
            EXPECT_FALSE(game.visible(c.walker));
        }
        EXPECT_FALSE(game.visible("Stage/magichand1.png"));
        EXPECT_TRUE(game.visible("Stage/money.png"));
    }
}

TEST_F(Stage12Test, Item21LetGoOffTheFigureComesBackAndItGoesToTheFigureOverTheMantle) {
    pickUp(game, kItem21);
    // The first two points miss the figure narrowly, on the left and above; the hive is far off.
    // One pick-up serves all the drops, because the item returns to the slot after a miss.
    for (Point off : {Point{389, 500}, Point{450, 339}, kHive}) {
        dropAt(game, off);
        EXPECT_FLOAT_EQ(game.shown("ItemInven/item21.png").position().y, 75);
        EXPECT_FALSE(game.visible("Action/action17-1.png"));
    }
    // Where the figure's place and the mantle's overlap, item 21 is the figure's.
    dropAt(game, {550, 400});
    EXPECT_TRUE(game.visible("Action/action17-1.png"));
}

// Touches on an edge count and touches one unit outside do not: x 80 takes item 21, x 79 takes
// nothing.
TEST(Stage12Rectangles, EachTakesItsEdgesAndNothingBeside) {
    // How far the stage is played before the touch, since the items become available step by step.
    enum class Reach { Start, FigureGone, SuitMade };
    struct Case {
        Reach reach;
        Point touch;
        int item;  // what the touch picks up, 0 nothing
    };
    const std::vector<Case> cases{
        {Reach::Start, {80, 280}, 21},       {Reach::Start, {230, 420}, 21},      {Reach::Start, {79, 350}, 0},
        {Reach::Start, {150, 421}, 0},       {Reach::FigureGone, {357, 410}, 25}, {Reach::FigureGone, {494, 500}, 25},
        {Reach::FigureGone, {356, 450}, 0},  {Reach::FigureGone, {420, 501}, 0},  {Reach::FigureGone, {499, 350}, 24},
        {Reach::FigureGone, {609, 506}, 24}, {Reach::FigureGone, {610, 420}, 0},  {Reach::FigureGone, {550, 349}, 0},
        {Reach::SuitMade, {468, 363}, 22},   {Reach::SuitMade, {640, 504}, 22},   {Reach::SuitMade, {467, 430}, 0},
        {Reach::SuitMade, {520, 505}, 0},
    };
    for (const Case& c : cases) {
        GameHarness game;
        game.bootIntoStage(12);
        auto take = [&](Point item, Point target, int frames) {
            pickUp(game, item);
            dropAt(game, target);
            game.frames(frames);
        };
        // SuitMade runs both steps, as the suit cannot be made while the figure is there.
        if (c.reach != Reach::Start) take(kItem21, kFigure, kFigureLeaves);
        if (c.reach == Reach::SuitMade) take(kItem25, kMantle, kSuitMade);
        game.tap(c.touch);
        // The item number is read only if the popup opened. Otherwise the result is 0, so a number
        // left from an earlier pick-up cannot pass for a hit.
        const bool took = game.showing("GetItemPopup");
        EXPECT_EQ(took ? game.value("getitemscnt") : 0, c.item)
            << "touch at (" << c.touch.x << ", " << c.touch.y << ")";
    }
}

}  // namespace
