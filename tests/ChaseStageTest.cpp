#include "stages/ChaseStage.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TapPoints.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace tap;

constexpr Point kLeftButton{112, 75};
constexpr Point kUpButton{320, 75};
constexpr Point kRightButton{528, 75};
constexpr Point kMenuCoin{163, 785};

constexpr const char* kStage2Face = "Stage/nampyunface.png";
constexpr const char* kStage2CrashFace = "Stage/nampyunface3.png";
constexpr const char* kStage10Face = "Stage/nampyunface2.png";
constexpr const char* kHit = "effect Sound/hit.mp3";

struct Leg {
    Point button;
    int frames;
};

class ChaseStageTest : public testing::Test {
protected:
    void SetUp() override {
        game.stored("mystage", 10);
        game.stored("effectsoundonoff", 1);
        game.stored("backgroundsoundonoff", 1);
        game.boot();
    }

    void hold(Point button, int frames) {
        game.down(button);
        game.frames(frames);
        game.up(button);
    }

    void play(const std::vector<Leg>& legs) {
        for (const Leg& leg : legs)
            hold(leg.button, leg.frames);
    }

    Point at(const char* file) const {
        const Sprite* sprite = game.sprite(file);
        return sprite ? sprite->position() : Point{-1, -1};
    }

    std::string stamped(long frame, const char* text) const { return std::to_string(frame) + " " + text; }

    void runTo(long frame) { game.frames(static_cast<int>(frame - game.frame())); }

    int count(const std::string& prefix) const { return static_cast<int>(game.traceOf(prefix).size()); }

    GameHarness game;
};

// The way through each maze, held leg by leg as a player would: every leg
// ends inside the window the maze leaves for that turn.
const std::vector<Leg> kStage2Route{
    {kUpButton, 100},     // bottom edge 375: between the first two walls
    {kRightButton, 125},  // x 520: past the end of the long wall above
    {kUpButton, 193},     // bottom edge 761: under the top wall
    {kLeftButton, 245},   // x 30: below the opening at the left
};
const std::vector<Leg> kStage10Route{
    {kLeftButton, 93},    // x 306
    {kUpButton, 69},      // y 407
    {kRightButton, 95},   // x 591
    {kUpButton, 80},      // y 647
    {kLeftButton, 191},   // x 18
    {kUpButton, 48},      // y 791
    {kRightButton, 101},  // x 321: under the 30-point gap
};

}  // namespace

TEST_F(ChaseStageTest, RoutesThroughEachMazeReachTheTopLineWithoutTouchingAWall) {
    struct Case {
        int stage;
        const std::vector<Leg>& route;
        const char* face;
        Point routeEnd;
        // Frames up from the end of the route until the top line is crossed.
        int climb;
        const char* goal;
    };
    const Case cases[] = {
        {2, kStage2Route, kStage2Face, {30, 761}, 30, "Stage/money.png"},           // y 821
        {10, kStage10Route, kStage10Face, {321, 791}, 43, "Stage/moneymouse.png"},  // y 920
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        game.clearTrace();
        game.enterStage(c.stage);
        play(c.route);
        EXPECT_EQ(at(c.face).x, c.routeEnd.x);
        EXPECT_EQ(at(c.face).y, c.routeEnd.y);

        game.down(kUpButton);
        game.frames(c.climb - 1);
        EXPECT_TRUE(game.visible(c.goal));
        game.frames(1);
        game.up(kUpButton);
        EXPECT_FALSE(game.visible(c.goal));
        EXPECT_EQ(count(kHit), 0);
    }
}

TEST_F(ChaseStageTest, Stage2ClearsOnceAtTheTopLine) {
    game.enterStage(2);
    play(kStage2Route);
    game.down(kUpButton);
    game.frames(29);
    EXPECT_FALSE(game.showing("ClearGameOverScene"));
    game.frames(1);
    EXPECT_TRUE(game.showing("ClearGameOverScene"));
    EXPECT_TRUE(game.tracedAt(game.frame(), "store cleargameover 1"));
    EXPECT_FALSE(game.visible(kStage2Face));

    // The finger still held carries the hidden face on, but the stage is won
    // only once and never crashes afterwards.
    game.frames(200);
    game.up(kUpButton);
    EXPECT_EQ(count("store cleargameover"), 1);
    EXPECT_EQ(count(kHit), 0);
    EXPECT_EQ(game.value("cleargameover"), 1);
}

TEST_F(ChaseStageTest, Stage10TrapScaresPausesTheMusicAndEndsInGameOverFive) {
    game.enterStage(10);
    play(kStage10Route);
    game.down(kUpButton);
    game.frames(43);
    const long crossed = game.frame();

    game.frames(2);
    EXPECT_FALSE(game.tracedAt(crossed + 2, "effect Sound/scream.mp3"));
    // The move buttons are dead while the trap plays; the finger can still
    // be lifted and put down without effect.
    game.up(kUpButton);
    const float stoppedAt = at(kStage10Face).y;
    game.down(kRightButton);
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(crossed + 3, "effect Sound/scream.mp3"));
    EXPECT_EQ(count("effect Sound/buttontouch.mp3"), 8);
    EXPECT_EQ(at(kStage10Face).y, stoppedAt);

    game.frames(4);
    EXPECT_FALSE(game.visible("Stage/crazywife.png"));
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(crossed + 8, "music pause"));
    EXPECT_TRUE(game.visible("Stage/crazywife.png"));

    game.frames(69);
    EXPECT_TRUE(game.visible("Stage/crazywife.png"));
    EXPECT_EQ(count("music resume"), 0);
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(crossed + 78, "music resume"));
    EXPECT_FALSE(game.visible("Stage/crazywife.png"));

    game.frames(39);
    EXPECT_FALSE(game.showing("ClearGameOverScene"));
    game.frames(1);
    EXPECT_TRUE(game.showing("ClearGameOverScene"));
    EXPECT_TRUE(game.gameOverAt(crossed + 118, 5));
    game.frames(100);
    EXPECT_EQ(count("store cleargameover"), 1);
    EXPECT_EQ(count("music pause"), 1);
}

TEST_F(ChaseStageTest, FirstCrashFromTheStart) {
    struct Case {
        int stage;
        Point button;
        int framesToCrash;
        const char* crashFace;
        Point crashAt;
    };
    const Case cases[] = {
        // The face's top edge meets the wall above at 510.
        {2, kUpButton, 125, kStage2CrashFace, {270, 425}},
        // Its right edge meets the lower right wall at 420.
        {2, kRightButton, 36, kStage2CrashFace, {342, 175}},
        {2, kLeftButton, 25, kStage2CrashFace, {220, 175}},
        {10, kUpButton, 17, kStage10Face, {585, 251}},
        {10, kRightButton, 10, kStage10Face, {615, 200}},
        {10, kLeftButton, 105, kStage10Face, {270, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " button x " << c.button.x);
        game.clearTrace();
        game.enterStage(c.stage);
        game.down(c.button);
        game.frames(c.framesToCrash - 1);
        EXPECT_EQ(count(kHit), 0);
        game.frames(1);
        EXPECT_TRUE(game.tracedAt(game.frame(), kHit));
        EXPECT_EQ(count(kHit), 1);
        // The held finger moves the crashed face no further.
        game.frames(20);
        game.up(c.button);
        EXPECT_EQ(at(c.crashFace).x, c.crashAt.x);
        EXPECT_EQ(at(c.crashFace).y, c.crashAt.y);
        EXPECT_EQ(count(kHit), 1);
    }
}

TEST_F(ChaseStageTest, CrashShakesTheMazeKnocksHimOutAndEndsInGameOverSix) {
    struct Case {
        int stage;
        const char* background;
        const char* face;
        const char* number;
        int framesToCrash;
        int voiceFrame;
    };
    const Case cases[] = {
        {2, "Intro/mousebackground1.png", kStage2CrashFace, "Button/ingame2.png", 36, 8},
        {10, "Intro/mousebackground2.png", kStage10Face, "Button/ingame10.png", 10, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        game.clearTrace();
        game.enterStage(c.stage);
        hold(kRightButton, c.framesToCrash);
        const long crash = game.frame();

        // Frame 0 of the crash is already shaken.
        for (int frame = 0; frame <= 8; ++frame) {
            const float offset = frame % 2 == 0 ? -5.0f : 5.0f;
            EXPECT_EQ(at(c.background).x, offset) << "frame " << frame;
            EXPECT_EQ(at(c.background).y, -offset) << "frame " << frame;
            game.frames(1);
        }
        EXPECT_EQ(at(c.background).x, 0);
        EXPECT_EQ(at(c.background).y, 0);

        // Nothing answers a touch while he comes round, not even the menu.
        game.tap(kMenuButton);
        game.tap(kLeftButton);
        EXPECT_FALSE(game.showing("MenuPopup"));

        runTo(crash + 14);
        EXPECT_TRUE(game.tracedAt(crash + c.voiceFrame, "effect Sound/voicenolam.mp3"));
        EXPECT_EQ(count("effect Sound/voicenolam.mp3"), 1);

        // The move buttons and the face fade with the HUD; the bar behind
        // them stays.
        runTo(crash + 40);
        EXPECT_EQ(game.shown("Stage/movebutton.png").opacity(), 225);
        runTo(crash + 49);
        for (const char* piece :
             {"Stage/movebutton.png", c.face, "Button/ingamestage.png", c.number, "Button/menu.png"})
            EXPECT_EQ(game.sprite(piece)->opacity(), 0) << piece;
        EXPECT_EQ(game.shown("Stage/iteminventory.png").opacity(), 255);

        runTo(crash + 88);
        EXPECT_FALSE(game.showing("ClearGameOverScene"));
        game.frames(1);
        EXPECT_TRUE(game.showing("ClearGameOverScene"));
        EXPECT_TRUE(game.gameOverAt(crash + 89, 6));
        EXPECT_EQ(count("effect Sound/buttontouch.mp3"), 1);
        EXPECT_EQ(count("effect Sound/menuclick.mp3"), 0);
        game.frames(100);
        EXPECT_EQ(count("store cleargameover"), 1);
    }
}

TEST_F(ChaseStageTest, MoveButtonsMirrorTheFace) {
    struct Step {
        Point button;
        bool mirrored;
    };
    struct Case {
        int stage;
        const char* face;
        bool mirroredAtStart;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {10, kStage10Face, true, {{kUpButton, true}, {kRightButton, false}, {kUpButton, false}, {kLeftButton, true}}},
        {2, kStage2Face, false, {{kLeftButton, true}, {kUpButton, true}, {kRightButton, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        game.enterStage(c.stage);
        EXPECT_EQ(game.sprite(c.face)->isFlippedX(), c.mirroredAtStart);
        for (const Step& step : c.steps) {
            game.tap(step.button);
            EXPECT_EQ(game.sprite(c.face)->isFlippedX(), step.mirrored) << "button x " << step.button.x;
        }
    }
}

TEST_F(ChaseStageTest, Stage2CrashFaceLooksTheWayHeWasGoing) {
    struct Case {
        std::vector<Leg> legs;
        bool mirrored;
    };
    const Case cases[] = {
        {{{kLeftButton, 25}}, true},
        // Turned left, then crashed going up: the new picture faces front.
        {{{kLeftButton, 2}, {kUpButton, 125}}, false},
        {{{kRightButton, 36}}, false},
    };
    for (const Case& c : cases) {
        game.enterStage(2);
        play(c.legs);
        const Sprite* face = game.sprite(kStage2CrashFace);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->isFlippedX(), c.mirrored);
        EXPECT_EQ(face->anchorPoint().x, 0);
        EXPECT_EQ(face->anchorPoint().y, 0);
    }
}

TEST_F(ChaseStageTest, HeldButtonKeepsItsDirectionWhileTheFingerSlides) {
    game.enterStage(10);
    game.down(kLeftButton);
    game.frames(5);
    game.move(kRightButton);
    game.frames(5);
    game.move({320, 600});
    game.frames(5);
    EXPECT_EQ(at(kStage10Face).x, 585 - 15 * 3);
    const Sprite* cover = game.sprite("Stage/movebuttoncover.png");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->position().x, 64);
    EXPECT_EQ(cover->position().y, 11);

    // Lifted anywhere, the face stops and the button looks released.
    game.up({320, 600});
    game.frames(5);
    EXPECT_EQ(at(kStage10Face).x, 585 - 15 * 3);
    EXPECT_FALSE(game.visible("Stage/movebuttoncover.png"));
    EXPECT_EQ(count("effect Sound/buttontouch.mp3"), 1);
}

TEST_F(ChaseStageTest, MenuCoinClearsStage10WithoutMovingTheFace) {
    // A coin taken in an earlier attempt does not count.
    game.stored("menumoney", 1);
    game.enterStage(10);
    game.frames(5);
    EXPECT_FALSE(game.showing("ClearGameOverScene"));

    game.tap(kMenuButton);
    ASSERT_TRUE(game.showing("MenuPopup"));
    game.tap(kMenuCoin);
    game.frames(1);
    EXPECT_TRUE(game.showing("ClearGameOverScene"));
    EXPECT_EQ(game.value("cleargameover"), 1);
    EXPECT_EQ(game.value("menumoney"), 0);
    EXPECT_EQ(at(kStage10Face).x, 585);
    EXPECT_EQ(at(kStage10Face).y, 200);
    game.frames(100);
    EXPECT_EQ(count("store cleargameover"), 1);
}

TEST_F(ChaseStageTest, ACrashRightAfterTheMenuCoinLeavesTheClearAlone) {
    game.enterStage(10);
    game.frames(5);
    game.tap(kMenuButton);
    game.tap(kMenuCoin);
    // In the same moment the finger lands on the right button: he runs into
    // the wall while the clear is on its way.
    game.down(kRightButton);
    game.frames(150);
    EXPECT_EQ(game.traceOf("add ClearGameOverScene").size(), 1u);
    EXPECT_EQ(game.value("cleargameover"), 1);
    EXPECT_EQ(count("store cleargameover"), 1);
}

namespace {

constexpr SpriteLayout kCornerSprites[] = {
    {{"Stage/money.png"}, {33, 910}, {0, 0}, 5},
    {{"Stage/nampyunface.png"}, {0, 175}, {0, 0}, 9},
    {{"Stage/movebutton.png"}, {0, 0}, {0, 0}, 60},
};
constexpr RoomSprites kCornerRoom[] = {{RoomPlace::AfterHud, kCornerSprites}};

// The first maze with the face pressed into the corner of its left wall
// block and the screen's left edge.
class CornerChase final : public ChaseStage {
public:
    CornerChase()
        : ChaseStage({
              .frame = {.number = 2,
                        .titleX = 35,
                        .background = "Intro/mousebackground1.png",
                        .heldItem = false,
                        .menuCoverZ = 110,
                        .room = kCornerRoom},
              .faceBox = {0, 175, 79, 85},
              .step = 2,
              .walls = kStage2Walls,
              .topLine = 819,
              .crashFace = "Stage/nampyunface3.png",
              .crashVoiceFrame = 8,
          }) {}
};

}  // namespace

TEST_F(ChaseStageTest, CrashIntoTwoWallsAtOnceSoundsTwice) {
    game.director().replaceScene(buildNode<CornerChase>());
    game.frames(1);
    EXPECT_EQ(game.traceOf(kHit), (std::vector<std::string>{stamped(1, kHit), stamped(1, kHit)}));
    game.frames(100);
    EXPECT_EQ(count(kHit), 2);
    EXPECT_EQ(count("effect Sound/voicenolam.mp3"), 1);
    EXPECT_EQ(count("store cleargameover"), 1);
}
