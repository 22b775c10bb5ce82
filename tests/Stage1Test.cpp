/*
 * Plays stage 1 with taps, drags and counted frames and checks the pictures, the stored values and
 * the trace of events. The outcome hangs on the order of moves. Once the cat is fed and has
 * arrived, opening the wardrobe drives the mouse off and leads by way of the blanket to the money
 * and the clear; opened earlier, it runs the scare scene to game over 13. The helper feedTheCat
 * gives a test the first half of the winning line, and tests that need several runs boot a harness
 * for each. Touches take no frames, so waits add up exactly.
 */
#include "tests/support/GameHarness.h"
#include "tests/support/TapPoints.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace tap;

constexpr Point kCanOpener{70, 230};
constexpr Point kCan{575, 245};
constexpr Point kWardrobe{240, 450};
constexpr Point kBlanket{240, 720};
constexpr Point kMoney{240, 640};

// From the release of the can opener on the can.
constexpr int kCatCalls = 60;
constexpr int kCatArrives = 350;
constexpr int kFirstBite = kCatArrives + 43;
// From the touch on the wardrobe.
constexpr int kMouseGone = 222;
constexpr int kGameOver = 230;

class Stage1Test : public ::testing::Test {
protected:
    void SetUp() override { game.bootIntoStage(1); }

    // Picks the can opener up, closes the card and uses it on the can;
    // answers the frame of the release.
    long feedTheCat() {
        game.tap(kCanOpener);
        game.tap(kGetItemOk);
        game.down(kItemSlot);
        game.move(kCan);
        game.up(kCan);
        // The whole drag happens between two frames, so the frame answered is the one in which the
        // can opens and also the start of the cat's clock.
        return game.frame();
    }

    GameHarness game;
};

TEST_F(Stage1Test, TheRoomIsBuiltUnderTheFrameHud) {
    EXPECT_EQ(game.screen(), "Stage1");
    for (const char* file :
         {"Stage/line.png", "Stage/iteminventory.png", "Button/ingamestage.png", "Button/ingame1.png",
          "Button/menu.png", "Stage/wardrobe1.png", "Stage/canddage.png", "Stage/can1.png", "Stage/cat1.png"})
        EXPECT_TRUE(game.visible(file)) << file;
    EXPECT_FLOAT_EQ(game.shown("Button/ingamestage.png").position().x, 27);
    EXPECT_FLOAT_EQ(game.shown("Stage/line.png").position().y, 450);
    for (const char* file : {"Stage/money.png", "Stage/ebul1.png", "Stage/mouse1.png", "Action/action15.png"})
        EXPECT_FALSE(game.visible(file)) << file;
    EXPECT_FALSE(game.showing("DescriptionPopup"));
}

TEST_F(Stage1Test, WinningLineFeedTheCatThenOpenTheWardrobe) {
    const long dropped = feedTheCat();
    EXPECT_TRUE(game.tracedAt(dropped, "effect Sound/canddagi.mp3"));
    EXPECT_TRUE(game.visible("Stage/can2.png"));
    EXPECT_FALSE(game.visible("ItemInven/item15.png"));
    EXPECT_EQ(game.value("itemfullonoff"), 0) << "stage 1 never marks the slot full";

    // The cat waits, calls and walks in; the wardrobe cannot be opened meanwhile.
    game.frames(kCatCalls);
    EXPECT_TRUE(game.tracedAt(dropped + kCatCalls, "effect Sound/animalcat.mp3"));
    // 60 frames have passed, so 350 - 60 - 1 = 289 more stop at frame 349, the last one in which
    // the wardrobe does not answer.
    game.frames(kCatArrives - kCatCalls - 1);
    game.tap(kWardrobe);
    // The name is given without its ending and traceOf searches the whole trace, so an empty
    // answer means that the knock has not sounded at all up to now.
    EXPECT_TRUE(game.traceOf("effect Sound/nock").empty());
    game.frames(1);
    ASSERT_TRUE(game.visible("Stage/cat2.png"));
    EXPECT_FLOAT_EQ(game.shown("Stage/cat2.png").position().x, 393);
    game.frames(kFirstBite - kCatArrives);
    EXPECT_TRUE(game.tracedAt(dropped + kFirstBite, "effect Sound/eat.mp3"));
    EXPECT_TRUE(game.visible("Stage/cat3.png"));

    // With the cat eating, the mouse runs off instead of at the husband.
    game.tap(kWardrobe);
    const long opened = game.frame();
    EXPECT_TRUE(game.tracedAt(opened, "effect Sound/nock.mp3"));
    EXPECT_TRUE(game.visible("Stage/wardrobe2.png"));
    EXPECT_TRUE(game.visible("Stage/ebul1.png"));
    // With the cat there the mouse is heard 90 frames after the opening. In the losing scene it is
    // 70, which tells the two courses apart.
    game.frames(90);
    EXPECT_TRUE(game.tracedAt(opened + 90, "effect Sound/animalmouse.mp3"));
    game.frames(kMouseGone - 91);
    game.tap(kBlanket);
    EXPECT_TRUE(game.traceOf("effect Sound/ebul").empty()) << "the mouse is still on its way out";
    game.frames(1);
    EXPECT_FALSE(game.visible("Stage/mouse4.png"));

    // The money is under the blanket until it is pulled.
    game.tap(kMoney);
    EXPECT_FALSE(game.showing("ClearGameOverScene"));
    game.tap(kBlanket);
    EXPECT_TRUE(game.tracedAt(game.frame(), "effect Sound/ebul.mp3"));
    ASSERT_TRUE(game.visible("Stage/ebul2.png"));
    EXPECT_FLOAT_EQ(game.shown("Stage/ebul2.png").position().x, 48);
    game.tap(kMoney);
    EXPECT_TRUE(game.tracedAt(game.frame(), "store cleargameover 1"));
    EXPECT_TRUE(game.tracedAt(game.frame(), "add ClearGameOverScene z=1001"));
    EXPECT_FALSE(game.visible("Stage/money.png"));
    EXPECT_EQ(game.value("mystage"), 2);
}

TEST(Stage1LosingLine, AnyTouchOnTheWardrobeBeforeTheCatEatsEndsInGameOver13) {
    // The blanket and the money lie inside the closed wardrobe: touching
    // them early opens it just the same.
    for (Point touch : {kWardrobe, kBlanket, kMoney}) {
        // Each touch needs its own harness, because a run ends in the game over. All three points
        // lie inside the wardrobe's rectangle, x 128 to 354 and y 383 to 800.
        GameHarness game;
        game.bootIntoStage(1);
        game.tap(touch);
        const long opened = game.frame();
        EXPECT_TRUE(game.visible("Action/action15.png"));
        // The trace keeps the frame of each event, so these cues can all be compared in one pass
        // after the scene has run through.
        const std::vector<std::pair<int, std::string>> cues{
            {40, "effect Sound/nock.mp3"},        {70, "effect Sound/animalmouse.mp3"},
            {110, "effect Sound/voicenolam.mp3"}, {kGameOver, "store gameovercnt 13"},
            {kGameOver, "store cleargameover 2"}, {kGameOver, "add ClearGameOverScene z=1001"},
        };
        game.frames(kGameOver - 1);
        EXPECT_FALSE(game.showing("ClearGameOverScene"));
        game.frames(1);
        for (const auto& [frame, event] : cues)
            EXPECT_TRUE(game.tracedAt(opened + frame, event)) << event << " at y " << touch.y;
        EXPECT_TRUE(game.traceOf("effect Sound/ebul").empty());
        EXPECT_TRUE(game.visible("Stage/wardrobe2.png"));
        EXPECT_FALSE(game.visible("GameOver/gameover13.png")) << "the scream picture went at 180";
        EXPECT_EQ(game.value("mystage"), 1);
    }
}

TEST_F(Stage1Test, TheScareScenePlaysOutFrameByFrame) {
    game.tap(kWardrobe);
    // The picture of the scream stands for 70 frames, from 110 to 179, and the checks sit on both
    // sides of each change.
    game.frames(109);
    EXPECT_TRUE(game.visible("Stage/mouse2.png"));
    EXPECT_FALSE(game.visible("GameOver/gameover13.png"));
    game.frames(1);
    ASSERT_TRUE(game.visible("GameOver/gameover13.png"));
    EXPECT_FLOAT_EQ(game.shown("GameOver/gameover13.png").position().x, 461);
    game.frames(69);
    EXPECT_TRUE(game.visible("GameOver/gameover13.png"));
    game.frames(1);
    EXPECT_FALSE(game.visible("GameOver/gameover13.png"));

    // The scene cannot be interrupted, not even by the menu.
    game.tap(kMenuButton);
    game.tap(kCanOpener);
    // Frame 180 is still 50 frames before the game over at 230, so the scene goes on although the
    // picture has left.
    EXPECT_FALSE(game.showing("MenuPopup"));
    EXPECT_FALSE(game.showing("GetItemPopup"));
}

TEST_F(Stage1Test, CarryingTheCanOpenerDoesNotSaveAnEarlyWardrobe) {
    game.tap(kCanOpener);
    game.tap(kGetItemOk);
    // Having the can opener is not enough: the cat decides what the wardrobe does, and only a drop
    // on the can brings it in.
    game.tap(kWardrobe);
    const long opened = game.frame();
    game.frames(kGameOver);
    EXPECT_TRUE(game.tracedAt(opened + kGameOver, "store gameovercnt 13"));
}

TEST_F(Stage1Test, TheCanOpenerDroppedAnywhereButOnTheCanComesBack) {
    game.tap(kCanOpener);
    game.tap(kGetItemOk);
    game.down(kItemSlot);
    game.move({400, 300});
    game.up({400, 300});
    // A failed drop puts the item back at the height of the slot, y 75, and it can be dragged
    // again, as the second try shows.
    ASSERT_TRUE(game.visible("ItemInven/item15.png"));
    EXPECT_FLOAT_EQ(game.shown("ItemInven/item15.png").position().y, 75);
    EXPECT_TRUE(game.visible("Stage/can1.png"));
    EXPECT_TRUE(game.traceOf("effect Sound/canddagi").empty());
    game.down(kItemSlot);
    game.move(kCan);
    game.up(kCan);
    EXPECT_TRUE(game.visible("Stage/can2.png"));
}

TEST_F(Stage1Test, ThePulledBlanketAnswersOnce) {
    feedTheCat();
    // Waiting for the arrival is enough: opened here, 43 frames before the first bite, the
    // wardrobe already lets the mouse run off.
    game.frames(kCatArrives);
    game.tap(kWardrobe);
    game.frames(kMouseGone);
    game.tap(kBlanket);
    game.tap(kBlanket);
    EXPECT_EQ(game.traceOf("effect Sound/ebul").size(), 1u);
}

TEST_F(Stage1Test, TheCatStepsAndChewsInItsLoopsAndTheMouseRunsOff) {
    const long dropped = feedTheCat();
    struct Moment {
        int frame;
        const char* picture;
        Point position;
    };
    // From the drop: a stride of 30 frames changes legs at 15; once fed, the
    // cat bites every 44 frames and chews 22 frames after each bite.
    for (const Moment& m :
         {Moment{73, "Stage/cat1.png", {-161, 209}}, Moment{74, "Stage/cat2.png", {-159, 209}},
          Moment{89, "Stage/cat1.png", {-129, 209}}, Moment{kFirstBite + 21, "Stage/cat3.png", {393, 209}},
          Moment{kFirstBite + 22, "Stage/cat2.png", {393, 209}},
          Moment{kFirstBite + 44, "Stage/cat3.png", {393, 209}}}) {
        // The wait is what is still missing, for example 89 - 74 = 15, so the moments must be
        // listed in rising order. The walk is 2 points a frame: from x -159 at frame 74 to 393
        // takes 552 / 2 = 276 frames, which gives 350, the arrival. While the cat eats, x stays at
        // 393.
        game.frames(static_cast<int>(dropped + m.frame - game.frame()));
        const Sprite* cat = game.sprite(m.picture);
        ASSERT_TRUE(cat) << m.picture << " at frame " << m.frame;
        EXPECT_FLOAT_EQ(cat->position().x, m.position.x) << "frame " << m.frame;
        EXPECT_FLOAT_EQ(cat->anchorPoint().x, 0) << "frame " << m.frame;
    }

    game.tap(kWardrobe);
    const long opened = game.frame();
    // The mouse sinks 5 points a frame: y is 355 at 150, 350 at 151 and, 70 frames later, 350 - 70
    // x 5 = 0 at 221. One frame on, at kMouseGone, it has left.
    for (const Moment& m : {Moment{39, "Stage/mouse1.png", {149, 401}}, Moment{40, "Stage/mouse2.png", {148, 401}},
                            Moment{90, "Stage/mouse3.png", {148, 401}}, Moment{150, "Stage/mouse4.png", {153, 355}},
                            Moment{151, "Stage/mouse4.png", {153, 350}}, Moment{221, "Stage/mouse4.png", {153, 0}}}) {
        game.frames(static_cast<int>(opened + m.frame - game.frame()));
        const Sprite* mouse = game.sprite(m.picture);
        ASSERT_TRUE(mouse) << m.picture << " at frame " << m.frame;
        EXPECT_FLOAT_EQ(mouse->position().x, m.position.x) << "frame " << m.frame;
        EXPECT_FLOAT_EQ(mouse->position().y, m.position.y) << "frame " << m.frame;
        EXPECT_FLOAT_EQ(mouse->anchorPoint().x, 0) << "frame " << m.frame;
    }
}

// Every rectangle of the room takes a touch on its edges and none beside
// them, each in the state where it answers.
TEST(Stage1Rectangles, EachTakesItsEdgesAndNothingBeside) {
    // Each state after Start includes the moves of the one before it, so the set-up below goes
    // only as far as a case asks.
    enum class Reach { Start, CarryingCanOpener, CatEatingWardrobeOpen, BlanketDown };
    struct Case {
        Reach reach;
        Point touch;
        bool hits;
    };
    // Each rectangle is tried at the corner with its lowest x and y and at the one with its
    // highest, which both belong to it. Then follow a point one to the left and a point one above,
    // each with the other coordinate well inside, so that a single edge decides. The can opener
    // thus covers x 15 to 125 and y 175 to 285, while 14 and 286 miss.
    const std::vector<Case> cases{
        // The can opener and the wardrobe: picked up, opened.
        {Reach::Start, {15, 175}, true},
        {Reach::Start, {125, 285}, true},
        {Reach::Start, {14, 230}, false},
        {Reach::Start, {70, 286}, false},
        {Reach::Start, {128, 383}, true},
        {Reach::Start, {354, 800}, true},
        {Reach::Start, {127, 450}, false},
        {Reach::Start, {240, 801}, false},
        // The can, as the target of the dragged can opener.
        {Reach::CarryingCanOpener, {525, 170}, true},
        {Reach::CarryingCanOpener, {625, 320}, true},
        {Reach::CarryingCanOpener, {524, 245}, false},
        {Reach::CarryingCanOpener, {575, 321}, false},
        // The blanket, pulled down.
        {Reach::CatEatingWardrobeOpen, {140, 600}, true},
        {Reach::CatEatingWardrobeOpen, {340, 770}, true},
        {Reach::CatEatingWardrobeOpen, {139, 700}, false},
        {Reach::CatEatingWardrobeOpen, {240, 771}, false},
        // The money, taken.
        {Reach::BlanketDown, {192, 597}, true},
        {Reach::BlanketDown, {286, 681}, true},
        {Reach::BlanketDown, {191, 640}, false},
        {Reach::BlanketDown, {240, 682}, false},
    };
    for (const Case& c : cases) {
        GameHarness game;
        game.bootIntoStage(1);
        if (c.reach != Reach::Start) {
            game.tap(kCanOpener);
            game.tap(kGetItemOk);
        }
        if (c.reach == Reach::CatEatingWardrobeOpen || c.reach == Reach::BlanketDown) {
            game.down(kItemSlot);
            // No move is sent between the two touches: the place of the release alone decides the
            // target.
            game.up(kCan);
            // Both waits here get past a spell in which touches are refused. A tap sent sooner
            // would be lost, and the case would then test the wrong state.
            game.frames(kCatArrives);
            game.tap(kWardrobe);
            game.frames(kMouseGone);
        }
        if (c.reach == Reach::BlanketDown) game.tap(kBlanket);

        bool hit = false;
        switch (c.reach) {
        case Reach::Start:
            game.tap(c.touch);
            // A case in this state aims at the can opener or at the wardrobe, so either answer
            // counts; action15 appears when the wardrobe is opened without the cat.
            hit = game.showing("GetItemPopup") || game.visible("Action/action15.png");
            break;
        case Reach::CarryingCanOpener:
            game.down(kItemSlot);
            game.move(c.touch);
            game.up(c.touch);
            hit = game.visible("Stage/can2.png");
            break;
        case Reach::CatEatingWardrobeOpen:
            game.tap(c.touch);
            hit = game.visible("Stage/ebul2.png");
            break;
        case Reach::BlanketDown:
            game.tap(c.touch);
            hit = game.showing("ClearGameOverScene");
            break;
        }
        EXPECT_EQ(hit, c.hits) << "touch at (" << c.touch.x << ", " << c.touch.y << ")";
    }
}

TEST(Stage1FirstVisit, TheHowToPlayPopupCoversTheStageOnlyUntilItHasBeenSeen) {
    GameHarness game;
    // Storing the stage by hand and then calling boot and enterStage is the way in that shows the
    // popup; bootIntoStage, used for the second harness, enters without it.
    game.stored("mystage", 1);
    game.boot();
    game.enterStage(1);
    EXPECT_TRUE(game.showing("DescriptionPopup"));
    EXPECT_EQ(game.traceOf("add DescriptionPopup z=1001").size(), 1u);

    GameHarness later;
    later.bootIntoStage(1);
    EXPECT_FALSE(later.showing("DescriptionPopup"));
}

}  // namespace
