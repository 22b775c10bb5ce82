/*
 * Tests the shared base of the stages with two small rooms of its own and with stage 1. Covered
 * are the rectangle check, the fade-in, the menu button, carrying an item, the fading HUD and
 * scenes played from a cue table. The test rooms derive from StageFrame, describe their sprites in
 * tables and override a few hooks; the base calls these on touches, drops and frames. They are put
 * in place of a booted scene and need one frame before they run.
 */
#include "platform/Director.h"
#include "stage_framework/StageFrame.h"
#include "stage_framework/TouchRect.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TapPoints.h"
#include "ui/PressButtons.h"
#include "ui/SpriteTable.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

using namespace tap;

constexpr Point kBesideMenuButton{580, 900};

// The values are row numbers in kTwoItems, so both must keep the same order.
enum TwoItemRow { Key, Cup };

// The anchor in the middle puts the pictures' centres on kKey and kCup, the points around which
// touches are accepted.
constexpr SpriteLayout kTwoItems[] = {
    {{"Stage/money.png"}, {100, 300}, {0.5f, 0.5f}, 10},
    {{"Stage/can1.png"}, {500, 300}, {0.5f, 0.5f}, 10},
};
constexpr RoomSprites kTwoItemRoom[] = {{RoomPlace::AfterHud, kTwoItems}};

// A room with two items and one target, the way most stages carry things:
// only one item fits in the slot at a time.
class TwoItemRoom final : public StageFrame {
public:
    static constexpr Point kKey{100, 300};
    static constexpr Point kCup{500, 300};
    static constexpr Point kTarget{320, 700};

    TwoItemRoom() : StageFrame({.number = 3, .room = kTwoItemRoom}) {}
    bool init() { return initFrame(); }
    int itemsUsed = 0;

private:
    void stageTouchDown(Point p) override {
        // The item number also selects the slot picture, here ItemInven/item3.png. The sprite
        // passed along is hidden once the item is taken. With the slot full the base shows the
        // full card instead and leaves the sprite alone.
        if (near(p, kKey)) pickUp(3, &room(Key));
        if (near(p, kCup)) pickUp(7, &room(Cup));
    }
    void dropItem(Point p) override {
        // Returning without useItem() is how a room refuses a drop; the base then keeps the item
        // in the slot.
        if (!near(p, kTarget)) return;
        useItem();
        ++itemsUsed;
    }
    static bool near(Point p, Point centre) {
        // A square reaching 40 points to each side. Those of the key (x 60 to 140) and the cup (x
        // 460 to 540) do not meet, so one touch takes at most one item.
        return TouchArea{centre.x - 40, centre.x + 40, centre.y - 40, centre.y + 40}.contains(p);
    }
};

TEST(Collision, EdgesOfTheSecondRectangleMustFallInsideTheFirst) {
    struct Case {
        TouchRect a;
        TouchRect b;
        bool hit;
    };
    // On both axes an edge of b must lie within a, borders included. The check is therefore not
    // symmetric: a b that reaches past a on both sides misses, though swapping the two would hit.
    // The rows near INT_MAX need sums wider than 32 bits, for (INT_MAX - 5) + 10 does not fit into
    // an int.
    const std::vector<Case> cases{
        {{0, 0, 10, 10}, {5, 5, 10, 10}, true},
        {{0, 0, 10, 10}, {-5, -5, 30, 30}, false},  // reaches past a on both sides
        {{0, 0, 10, 10}, {10, 10, 5, 5}, true},     // edges touching count
        {{0, 0, 10, 10}, {11, 0, 5, 5}, false},
        {{0, 0, 10, 10}, {-5, 2, 5, 3}, true},      // right edge of b on a's left edge
        {{0, 0, 10, 10}, {2, -30, 3, 200}, false},  // through a from top to bottom
        {{0, 0, 640, 154}, {270, 150, 79, 85}, true},
        {{INT_MAX - 10, 0, 10, 10}, {INT_MAX - 5, 0, 10, 10}, true},  // far edge beyond the 32-bit range
        {{0, 0, 10, 10}, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, false},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {-10, -10, 5, 5}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(collision(c.a, c.b), c.hit)
            << "a (" << c.a.x << ", " << c.a.y << ", " << c.a.width << ", " << c.a.height << ") b (" << c.b.x << ", "
            << c.b.y << ", " << c.b.width << ", " << c.b.height << ")";
}

class StageFrameTest : public ::testing::Test {
protected:
    void SetUp() override { game.bootIntoStage(1); }

    // The result can be null when no such sprite exists, so tests assert on it before using it.
    const Sprite* heldItem(const char* file = "ItemInven/item15.png") const { return game.sprite(file); }

    // Takes item 15 in stage 1 and closes the card, which leaves the slot filled and the room
    // ready for touches.
    void carryCanOpener() {
        game.tap({70, 230});
        game.tap(kGetItemOk);
    }

    GameHarness game;
};

TEST_F(StageFrameTest, TheFadeCoverClearsInNineFrames) {
    // Falls by 30 a frame from 225. After 15 the next step would give -15, so it stops at 0 and
    // stays there.
    const std::vector<int> opacities{225, 195, 165, 135, 105, 75, 45, 15, 0, 0};
    for (std::size_t frame = 0; frame < opacities.size(); ++frame) {
        // The first value is checked before any further frame runs, as booting has already shown
        // the first one.
        if (frame > 0) game.frames(1);
        EXPECT_EQ(game.sprite("Intro/blackbackground.png")->opacity(), opacities[frame]) << "frame " << frame + 1;
    }
}

TEST_F(StageFrameTest, MenuPressSlideOffAndBack) {
    game.down(kMenuButton);
    EXPECT_TRUE(game.traced(std::to_string(game.frame()) + " effect Sound/menuclick.mp3"));
    ASSERT_TRUE(game.visible("Button/menucover.png"));
    EXPECT_FLOAT_EQ(game.sprite("Button/menucover.png")->position().x, 530);
    // Sliding off takes the pressed look away, and letting go there opens nothing.
    game.move(kBesideMenuButton);
    EXPECT_FALSE(game.visible("Button/menucover.png"));
    game.up(kBesideMenuButton);
    EXPECT_FALSE(game.showing("MenuPopup"));
    EXPECT_EQ(game.value("menuonoff"), 0);

    game.down(kMenuButton);
    // Sliding back onto the button makes the press valid again, so what counts is where the finger
    // is when it lets go.
    game.move(kBesideMenuButton);
    game.move({630, 1026});  // the far corner is still on the button
    EXPECT_TRUE(game.visible("Button/menucover.png"));
    game.up({630, 1026});
    EXPECT_FALSE(game.visible("Button/menucover.png"));
    EXPECT_TRUE(game.showing("MenuPopup"));
    EXPECT_TRUE(game.traced(std::to_string(game.frame()) + " add MenuPopup z=1000"));
    EXPECT_EQ(game.value("menuonoff"), 1);
}

TEST_F(StageFrameTest, ABusyRoomIgnoresEvenTheMenuButton) {
    carryCanOpener();
    game.down(kItemSlot);
    game.up({575, 245});  // the can: the cat starts its walk
    // Clears the sounds and stores of the pick-up and drop, so the empty trace below speaks for
    // the menu press alone.
    game.clearTrace();
    game.down(kMenuButton);
    EXPECT_TRUE(game.trace().empty());
    EXPECT_FALSE(game.visible("Button/menucover.png"));
    game.up(kMenuButton);
    EXPECT_FALSE(game.showing("MenuPopup"));
}

TEST_F(StageFrameTest, TheCarriedItemFloatsAboveTheFingerAndGoesBackToTheSlot) {
    game.down(kItemSlot);
    EXPECT_TRUE(game.traceOf("effect Sound/itemtouch").empty()) << "nothing carried, nothing to drag";

    carryCanOpener();
    ASSERT_TRUE(heldItem());
    EXPECT_FLOAT_EQ(heldItem()->position().x, 320);
    EXPECT_FLOAT_EQ(heldItem()->position().y, 75);
    game.down({220, -40});  // the slot has no bottom edge
    EXPECT_EQ(game.traceOf("effect Sound/itemtouch").size(), 1u);
    // Finger and expected item position. The item floats 70 points above the finger after the
    // fraction is cut off: 500.7 becomes 500 and then 570, and -3.5 becomes -3, not -4.
    const std::vector<std::pair<Point, Point>> moves{
        {{100.9f, 500.7f}, {100, 570}},  // cut toward zero
        {{300, 1100}, {300, 1170}},      // the lift stays near the top edge
        {{-3.5f, 10}, {-3, 80}},
    };
    for (const auto& [finger, item] : moves) {
        game.move(finger);
        EXPECT_FLOAT_EQ(heldItem()->position().x, item.x);
        EXPECT_FLOAT_EQ(heldItem()->position().y, item.y);
    }
    // Nothing takes the item here, so it returns to the slot.
    game.up({300, 1100});
    EXPECT_FLOAT_EQ(heldItem()->position().x, 320);
    EXPECT_FLOAT_EQ(heldItem()->position().y, 75);
}

TEST_F(StageFrameTest, TheHudIsTransparentTenFramesAfterTheOverlayOpens) {
    game.tap({240, 450});  // the wardrobe, too early
    game.frames(230);
    ASSERT_TRUE(game.showing("ClearGameOverScene"));
    // After nine of ten frames about a tenth of 255 is left, which is 25 as a whole number.
    game.frames(9);
    EXPECT_EQ(game.sprite("Button/menu.png")->opacity(), 25);
    game.frames(1);
    for (const char* file :
         {"Button/menu.png", "Stage/iteminventory.png", "Button/ingamestage.png", "Button/ingame1.png"})
        EXPECT_EQ(game.sprite(file)->opacity(), 0) << file;
}

class TwoItemRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.stored("effectsoundonoff", 1);
        game.boot();
        game.director().replaceScene(buildNode<TwoItemRoom>());
        game.frames(1);
        // The cast is unchecked, so it must come after the frame that makes TwoItemRoom the
        // running scene. The pointer is just borrowed and holds as long as that scene does.
        room = static_cast<TwoItemRoom*>(game.director().runningScene());
    }

    GameHarness game;
    TwoItemRoom* room = nullptr;
};

TEST_F(TwoItemRoomTest, APickUpWithFullHandsOpensTheFullCardAndLeavesBothItems) {
    game.tap(TwoItemRoom::kKey);
    EXPECT_EQ(game.value("itemfullonoff"), 1);
    EXPECT_EQ(game.value("getitemscnt"), 3);
    EXPECT_FALSE(game.visible("Stage/money.png"));
    game.tap(kGetItemOk);

    game.tap(TwoItemRoom::kCup);
    EXPECT_TRUE(game.showing("FullPopup"));
    EXPECT_TRUE(game.traced(std::to_string(game.frame()) + " add FullPopup z=1000"));
    EXPECT_TRUE(game.visible("Stage/can1.png"));
    EXPECT_TRUE(game.visible("ItemInven/item3.png"));
    // The refused cup must not overwrite the number of the item in the slot.
    EXPECT_EQ(game.value("getitemscnt"), 3);
    game.tap(kFullOk);
    EXPECT_FALSE(game.showing("FullPopup"));

    // Used on its target, the slot is free again for the second item.
    game.down(kItemSlot);
    game.move(TwoItemRoom::kTarget);
    game.up(TwoItemRoom::kTarget);
    EXPECT_EQ(room->itemsUsed, 1);
    EXPECT_EQ(game.value("itemfullonoff"), 0);
    game.tap(TwoItemRoom::kCup);
    EXPECT_TRUE(game.showing("GetItemPopup"));
    ASSERT_TRUE(game.visible("ItemInven/item7.png"));
    EXPECT_FLOAT_EQ(game.sprite("ItemInven/item7.png")->position().y, 75);
}

TEST_F(TwoItemRoomTest, AMenuPressHeldOverTheEndOpensNoMenu) {
    game.down(kMenuButton);
    // Ends the stage while the finger is still down. The pending press has to be dropped, or the
    // menu would open on top of the ending.
    room->cleargameoverFunction();
    game.up(kMenuButton);
    EXPECT_FALSE(game.showing("MenuPopup"));
    EXPECT_EQ(game.value("menuonoff"), 0);
    game.frames(200);
    game.director().touchDown(kMenuButton);
    // The one sound comes from the press before the end; the touch after it adds none.
    EXPECT_EQ(game.traceOf("effect Sound/menuclick").size(), 1u);
}

TEST_F(TwoItemRoomTest, TheUsualHudHasNoFloorLineAndFadesSixPieces) {
    // Stage 3 shows this line, and this room has the number 3 too, so the line does not come with
    // the number.
    EXPECT_FALSE(game.visible("Stage/line.png"));
    EXPECT_FLOAT_EQ(game.sprite("Button/ingamestage.png")->position().x, 37);
    EXPECT_EQ(game.sprite("Stage/iteminventory.png")->z(), 50);
    room->cleargameoverFunction();
    game.frames(10);
    for (const char* file :
         {"Stage/iteminventory.png", "Button/ingamestage.png", "Button/ingame3.png", "Button/menu.png"})
        EXPECT_EQ(game.sprite(file)->opacity(), 0) << file;
    // The background is not part of the HUD and keeps its full opacity.
    EXPECT_EQ(game.sprite("Intro/background.png")->opacity(), 255);
}

}  // namespace

namespace {

// The last value, false, keeps the lamp hidden until a cue shows it.
constexpr SpriteLayout kLamp[] = {{{"Stage/money.png"}, {100, 300}, {0, 0}, 10, false}};
constexpr SpriteLayout kRug[] = {{{"Stage/can1.png"}, {400, 300}, {0, 0}, 10}};
// The rug sits among the HUD, between the stage number and the menu button,
// so it is built, and counted, first.
constexpr RoomSprites kScriptedRoom[] = {
    {RoomPlace::AfterHud, kLamp},
    {RoomPlace::AfterStageNumber, kRug},
};
// Rows follow the order of building, not of the table above: the rug is built first and is 0, the
// lamp is 1. Cues name their sprites by these numbers.
enum BuiltRow { BuiltRug, BuiltLamp };

// Counts are frames since the touch. At 2 the knock sounds and the lamp appears, at 3 the rug
// silently changes its picture and jumps to (10, 20), and at 5 the stage ends with game over 7.
constexpr Cue kScene[] = {
    {2, &Sound::nocksound, BuiltLamp, {}, {}, Show::Shown},
    {3, nullptr, BuiltRug, {"Stage/can2.png"}, Point{10, 20}},
    {.at = 5, .gameOver = 7},
};

// A room whose whole life is one scripted scene, started by any touch.
class ScriptedRoom final : public StageFrame {
public:
    ScriptedRoom() : StageFrame({.number = 4, .heldItem = false, .room = kScriptedRoom}) {}
    bool init() { return initFrame(); }

private:
    void stageTouchDown(Point) override { startScene(1); }
    void motionFunction() override {
        // Before the touch no scene is running, and the cues must not play.
        if (scenePhase() != 1) return;
        // The count is raised before the cues are looked up, so the first frame after the touch
        // has count 1. The other way round the cues would come a frame late.
        stepScene();
        playCues(kScene);
    }
};

}  // namespace

TEST(StageKit, ACueTablePlaysAtItsCountsFromTheTouchThatStartsTheScene) {
    GameHarness game;
    game.bootIntoStage(1);
    game.director().replaceScene(buildNode<ScriptedRoom>());
    game.frames(1);
    game.tap({320, 600});
    // The tap runs no frame, so this is the frame of the touch from which the cues are counted.
    const long started = game.frame();
    game.frames(1);
    EXPECT_FALSE(game.visible("Stage/money.png"));
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(started + 2, "effect Sound/nock.mp3"));
    EXPECT_TRUE(game.visible("Stage/money.png"));
    game.frames(1);
    EXPECT_FLOAT_EQ(game.shown("Stage/can2.png").position().x, 10);
    // The rug keeps its anchor when its picture is exchanged.
    EXPECT_FLOAT_EQ(game.shown("Stage/can2.png").anchorPoint().x, 0);

    // A scene in play takes no touch, not even the menu's.
    game.tap(kMenuButton);
    EXPECT_TRUE(game.traceOf("effect Sound/menuclick").empty());
    // Frame 4 lies between the cues and must not end the scene yet; the next frame does.
    game.frames(1);
    EXPECT_FALSE(game.showing("ClearGameOverScene"));
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(started + 5, "store gameovercnt 7"));
    EXPECT_TRUE(game.tracedAt(started + 5, "add ClearGameOverScene z=1001"));
}
