#include "tests/support/GameHarness.h"
#include "tests/support/TapPoints.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace tap;

// Anywhere in the room flaps.
constexpr Point kSky{320, 600};

constexpr const char* kFace = "Stage/nampyunface.png";
constexpr const char* kKnockedOutFace = "Stage/nampyunface3.png";
constexpr const char* kHit = "effect Sound/hit.mp3";
constexpr const char* kWings = "effect Sound/birdwing.mp3";
constexpr const char* kVoice = "effect Sound/voicenolam.mp3";

// A player who flaps whenever the face has sunk below a height: below the
// first one until a frame of the flight, below the second from then on. A
// height above the ceiling keeps him at the top; one below the ground lets
// him fall from the first flap.
struct Pilot {
    int switchFrame = 0;
    int firstHeight = 0;
    int secondHeight = 0;
};

// How a flight ended, counted in frames from the first flap.
struct Flight {
    int knockedOut = 0;
    int cleared = 0;
};

// The frames from the landing to the HUD fade and to the game over.
constexpr int kHudFadeAfterLanding = 46;
constexpr int kGameOverAfterLanding = 96;

class PipeStageTest : public testing::Test {
protected:
    void SetUp() override {
        game.stored("storycnt", 1);
        game.stored("mystage", 17);
        game.stored("effectsoundonoff", 1);
        game.stored("tutorialcnt", 1);
        game.boot();
    }

    void enter(int stage) {
        game.clearTrace();
        game.stored("cleargameover", 0);
        game.enterStage(stage);
    }

    // The first flap, then the pilot's until the face is knocked out or the
    // coin is caught. The game's frame of the first flight frame is start().
    Flight fly(const Pilot& pilot, int limit = 1200) {
        game.tap(kSky);
        m_start = game.frame() + 1;
        long lastFlap = m_start;
        for (int frame = 1; frame <= limit; ++frame) {
            game.frames(1);
            if (count(kHit) > 0) return {frame, 0};
            if (game.value("cleargameover") == 1) return {0, frame};
            const int height = static_cast<int>(faceAt().y);
            const int below = frame < pilot.switchFrame ? pilot.firstHeight : pilot.secondHeight;
            // A finger needs a few frames between two taps.
            if (height < below && game.frame() + 1 - lastFlap >= 3) {
                game.tap(kSky);
                lastFlap = game.frame() + 1;
            }
        }
        return {};
    }

    // The game's frame of the flight's frame n.
    long flightFrame(int n) const { return m_start + n - 1; }

    Point faceAt() const {
        for (const char* file : {kFace, kKnockedOutFace})
            if (const Sprite* face = game.sprite(file)) return face->position();
        return {-1, -1};
    }

    Point at(const char* file) const {
        const Sprite* sprite = game.sprite(file);
        return sprite ? sprite->position() : Point{-1, -1};
    }

    int count(const std::string& prefix) const { return static_cast<int>(game.traceOf(prefix).size()); }

    void runTo(long frame) { game.frames(static_cast<int>(frame - game.frame())); }

    GameHarness game;
    long m_start = 0;
};

// Only the ground stops a single flap.
constexpr Pilot kOneFlap{0, 0, -1000};
// Flapping whenever he sinks below the top keeps him under the ceiling.
constexpr Pilot kAtTheTop{0, 0, 2000};

}  // namespace

TEST_F(PipeStageTest, TheFlightWaitsWithTheFaceBobbingAndTheSignBlinking) {
    for (int stage : {11, 17}) {
        SCOPED_TRACE(testing::Message() << "stage " << stage);
        enter(stage);
        // The face bobs half as far as its count, cut toward zero, while
        // nothing else moves; the sign changes every 15 frames.
        struct Moment {
            int frame;
            float faceY;
            const char* sign;
        };
        const Moment moments[] = {
            {1, 545, "Stage/tapplease.png"},   {2, 546, "Stage/tapplease.png"},  {15, 552, "Stage/tapplease2.png"},
            {29, 559, "Stage/tapplease2.png"}, {30, 559, "Stage/tapplease.png"}, {32, 558, "Stage/tapplease.png"},
            {45, 552, "Stage/tapplease2.png"}, {60, 545, "Stage/tapplease.png"}, {61, 544, "Stage/tapplease.png"},
            {89, 530, "Stage/tapplease2.png"}, {90, 531, "Stage/tapplease.png"}, {150, 559, "Stage/tapplease.png"},
        };
        int frame = 1;
        for (const Moment& m : moments) {
            game.frames(m.frame - frame);
            frame = m.frame;
            EXPECT_EQ(faceAt().x, 80) << "frame " << frame;
            EXPECT_EQ(faceAt().y, m.faceY) << "frame " << frame;
            EXPECT_TRUE(game.visible(m.sign)) << "frame " << frame;
            EXPECT_EQ(game.shown(m.sign).anchorPoint().x, 0.5f);
            EXPECT_EQ(game.shown(m.sign).position().x, 320);
        }
        EXPECT_EQ(game.sprites("Stage/pipe1.png").size(), stage == 11 ? 1u : 4u);
        EXPECT_EQ(at("Stage/money.png").x, stage == 11 ? 924 : 2024);
    }
}

TEST_F(PipeStageTest, TheRoomsStandAsLaidOut) {
    enter(11);
    EXPECT_EQ(game.shown("Button/ingamestage.png").position().x, 42);
    EXPECT_TRUE(game.visible("Button/ingame11.png"));
    EXPECT_EQ(game.shown("Stage/pipe2.png").position().y, 736);
    EXPECT_EQ(game.shown("Stage/pipe1.png").z(), 1);
    EXPECT_EQ(game.shown("Intro/adsblack.png").position().y, 1036);
    EXPECT_EQ(game.sprites("Intro/background.png").size(), 1u);
    EXPECT_EQ(game.sprite("Stage/hint1-1.png"), nullptr);
    EXPECT_EQ(game.sprite("Stage/line.png"), nullptr);

    enter(17);
    EXPECT_EQ(game.shown("Button/ingamestage.png").position().x, 47);
    EXPECT_TRUE(game.visible("Button/ingame17.png"));
    // The top strip covers where the short upper pipes end, but not the
    // first pair drawn over it.
    std::vector<const Sprite*> strips = game.sprites("Intro/background.png");
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(strips[1]->position().y, 1029);
    EXPECT_EQ(strips[1]->z(), 2);
    for (const Sprite* pipe : game.sprites("Stage/pipe2.png"))
        EXPECT_EQ(pipe->z(), pipe->position().x == 1870 ? 3 : 1) << pipe->position().x;
}

TEST_F(PipeStageTest, AFlapLiftsAndGravityPullsHarderUntilItsCap) {
    for (int stage : {11, 17}) {
        SCOPED_TRACE(testing::Message() << "stage " << stage);
        enter(stage);
        game.frames(20);
        game.tap(kSky);
        EXPECT_TRUE(game.tracedAt(game.frame(), kWings));
        EXPECT_FALSE(game.visible("Stage/tapplease.png"));
        // From his rest height, whatever the bob showed: 545 + 12, + 11, ...
        // up to the top and down again, 18 a frame from the 46th on.
        const std::vector<std::pair<int, float>> path{
            {1, 557},  {2, 568},  {3, 579},  {10, 635}, {19, 659}, {20, 658},
            {40, 510}, {45, 432}, {46, 414}, {47, 396}, {60, 162},
        };
        int frame = 0;
        for (const auto& [n, y] : path) {
            game.frames(n - frame);
            frame = n;
            EXPECT_EQ(faceAt().y, y) << "flight frame " << n;
        }
        // The sign stays away and the pipes have come 120 points closer.
        game.frames(15);
        EXPECT_FALSE(game.visible("Stage/tapplease.png"));
        EXPECT_FALSE(game.visible("Stage/tapplease2.png"));
        EXPECT_EQ(count(kWings), 1);
    }
}

TEST_F(PipeStageTest, PipesAndCoinComeInTwoPointsAFrame) {
    enter(17);
    game.tap(kSky);
    game.frames(1);
    // The coin's picture stands 20 points left of its rectangle.
    EXPECT_EQ(at("Stage/money.png").x, 2024 - 2 - 20);
    game.frames(9);
    std::vector<float> xs;
    for (const Sprite* pipe : game.sprites("Stage/pipe1.png"))
        xs.push_back(pipe->position().x);
    EXPECT_EQ(xs, (std::vector<float>{1850, 750, 1050, 1350}));
    EXPECT_EQ(at("Stage/money.png").x, 2024 - 20 - 20);
}

TEST_F(PipeStageTest, EachFlightIsWonByCatchingTheCoinAtTheGap) {
    struct Case {
        int stage;
        Pilot pilot;
        int caughtAt;
    };
    const Case cases[] = {
        // Hovering in the gap of the one pair.
        {11, {0, 0, 510}, 383},
        // A little lower: at 383 and 384 the face (y 555, then 563) reaches
        // past the coin above and below, which is no touch; at 570 it is.
        {11, {0, 0, 495}, 385},
        // Over the first three pairs at the top, then down into the last gap.
        {17, {720, 2000, 500}, 933},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        enter(c.stage);
        const Flight flight = fly(c.pilot);
        EXPECT_EQ(flight.knockedOut, 0);
        EXPECT_EQ(flight.cleared, c.caughtAt);
        EXPECT_TRUE(game.tracedAt(flightFrame(c.caughtAt), "store cleargameover 1"));
        EXPECT_TRUE(game.tracedAt(flightFrame(c.caughtAt), "add ClearGameOverScene z=1001"));
        EXPECT_FALSE(game.visible(kFace));
        EXPECT_FALSE(game.visible("Stage/money.png"));
        // The pipes stop where they were; the HUD fades at once.
        const float pipeX = at("Stage/pipe1.png").x;
        game.frames(10);
        EXPECT_EQ(at("Stage/pipe1.png").x, pipeX);
        EXPECT_EQ(game.sprite("Button/menu.png")->opacity(), 0);
        EXPECT_EQ(game.shown("Stage/iteminventory.png").opacity(), 255);
        game.frames(200);
        EXPECT_EQ(count("store cleargameover"), 1);
        EXPECT_EQ(count(kHit), 0);
        EXPECT_EQ(game.value("gameovercnt"), 0);
    }
}

TEST_F(PipeStageTest, EveryObstacleHeCanReachKnocksHimOut) {
    struct Case {
        int stage;
        const char* obstacle;
        Pilot pilot;
        int knockedOutAt;
        // The face after the knock: the bounce has begun, or he lies.
        float faceY;
    };
    const Case cases[] = {
        {11, "ground", kOneFlap, 61, 154},
        {11, "lower pipe", {0, 0, 400}, 306, 423 + 12},
        // The ceiling lies inside the upper pipe: no way over it.
        {11, "upper pipe from the ceiling", kAtTheTop, 306, 1136 + 12},
        {17, "ground", kOneFlap, 61, 154},
        {17, "second lower pipe", {0, 0, 400}, 306, 423 + 12},
        {17, "second upper pipe", {0, 0, 700}, 306, 734 + 12},
        // Over the second pair at the top, then down too slowly.
        {17, "third upper pipe", {420, 2000, 420}, 456, 895 + 12},
        {17, "fourth upper pipe", {570, 2000, 420}, 606, 895 + 12},
        // Over three pairs at the top: the first pair reaches it.
        {17, "first upper pipe at the ceiling", kAtTheTop, 856, 1030 + 12},
        {17, "first lower pipe", {720, 2000, 300}, 856, 376 + 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " " << c.obstacle);
        enter(c.stage);
        const Flight flight = fly(c.pilot);
        EXPECT_EQ(flight.knockedOut, c.knockedOutAt);
        EXPECT_EQ(faceAt().y, c.faceY);
        EXPECT_TRUE(game.visible(kKnockedOutFace));
        EXPECT_EQ(game.shown(kKnockedOutFace).anchorPoint().x, 0);
        EXPECT_EQ(game.shown(kKnockedOutFace).anchorPoint().y, 0);
        EXPECT_EQ(game.value("cleargameover"), 0);
    }
}

TEST_F(PipeStageTest, AtTheCeilingFlapsHoldHimThere) {
    struct Case {
        int stage;
        float top;
    };
    for (const Case c : {Case{11, 1136}, Case{17, 1030}}) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        enter(c.stage);
        // A flap every 19 frames is just often enough.
        for (int flap = 0; flap < 15; ++flap) {
            game.tap(kSky);
            game.frames(19);
        }
        EXPECT_EQ(faceAt().y, c.top);
        EXPECT_EQ(count(kHit), 0);
        game.tap(kSky);
        game.frames(1);
        EXPECT_EQ(faceAt().y, c.top);
    }
}

TEST_F(PipeStageTest, FlyingIntoTheGroundLiesDownAtOnceAndTheGameIsLostLater) {
    struct Case {
        int stage;
        int voiceAfter;
        int hintCount;
    };
    // The cry comes a frame later where it is counted before the frame's
    // work; only stage 17 counts its game overs.
    for (const Case c : {Case{11, 4, 0}, Case{17, 3, 1}}) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        enter(c.stage);
        game.stored("stage1hintcnt", 0);
        const Flight flight = fly(kOneFlap);
        const long knock = flightFrame(flight.knockedOut);
        // The knock and the landing in one frame: two bangs, one cry.
        EXPECT_EQ(count(kHit), 2);
        EXPECT_EQ(faceAt().y, 154);
        runTo(knock + 20);
        EXPECT_TRUE(game.tracedAt(knock + c.voiceAfter, kVoice));
        EXPECT_EQ(count(kVoice), 1);

        runTo(knock + kHudFadeAfterLanding - 1);
        EXPECT_EQ(game.shown("Button/menu.png").opacity(), 255);
        game.frames(1);
        const std::string number = "Button/ingame" + std::to_string(c.stage) + ".png";
        for (const std::string& piece : {std::string(kKnockedOutFace), std::string("Button/ingamestage.png"), number,
                                         std::string("Button/menu.png")})
            EXPECT_EQ(game.shown(piece).opacity(), 225) << piece;
        game.frames(9);
        EXPECT_EQ(game.sprite("Button/menu.png")->opacity(), 0);
        EXPECT_EQ(game.shown("Stage/iteminventory.png").opacity(), 255);

        runTo(knock + kGameOverAfterLanding - 1);
        EXPECT_FALSE(game.showing("ClearGameOverScene"));
        game.frames(1);
        const std::vector<std::string> stores = game.traceOf("store");
        const std::vector<std::string> expected = [&] {
            std::vector<std::string> lines;
            const std::string frame = std::to_string(knock + kGameOverAfterLanding) + " ";
            if (c.hintCount) lines.push_back(frame + "store stage1hintcnt 1");
            lines.push_back(frame + "store gameovercnt 6");
            lines.push_back(frame + "store cleargameover 2");
            return lines;
        }();
        ASSERT_GE(stores.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(stores.begin(), stores.begin() + static_cast<long>(expected.size())),
                  expected);
        EXPECT_TRUE(game.tracedAt(knock + kGameOverAfterLanding, "store cleargameover 2"));
        EXPECT_TRUE(game.showing("ClearGameOverScene"));
        EXPECT_EQ(game.value("stage1hintcnt"), c.hintCount);
        game.frames(200);
        EXPECT_EQ(count("store cleargameover"), 1);
    }
}

TEST_F(PipeStageTest, FromTheGroundHeLiesDownAtOnceOrAfterOneBounce) {
    struct Case {
        int secondFlap;
        int knockedOutAt;
        // 153 and below lie down in the knock's frame; 154 bounces first.
        int landsAfter;
    };
    const Case cases[] = {
        {36, 97, 0},   // at y 153
        {13, 78, 37},  // at y 154: up to 166, then down again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "second flap " << c.secondFlap);
        enter(11);
        game.tap(kSky);
        game.frames(c.secondFlap - 1);
        game.tap(kSky);
        game.frames(c.knockedOutAt - c.secondFlap + 1);
        const long knock = game.frame();
        EXPECT_TRUE(game.tracedAt(knock, kHit));
        runTo(knock + c.landsAfter);
        EXPECT_EQ(count(kHit), 2);
        EXPECT_TRUE(game.tracedAt(knock + c.landsAfter, kHit));
        EXPECT_EQ(faceAt().y, 154);
        runTo(knock + c.landsAfter + kGameOverAfterLanding);
        EXPECT_TRUE(game.tracedAt(knock + c.landsAfter + kGameOverAfterLanding, "store gameovercnt 6"));
    }
}

TEST_F(PipeStageTest, APipeKnocksHimUpThenDownWhileThePipesShake) {
    struct Case {
        int stage;
        int voiceAfter;
    };
    for (const Case c : {Case{11, 4}, Case{17, 3}}) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        enter(c.stage);
        const Flight flight = fly({0, 0, 400});
        ASSERT_EQ(flight.knockedOut, 306);
        const long knock = game.frame();
        // The pipe he hit: at 770 - 2 x 306 in both rooms.
        const auto pipeAt = [&] {
            for (const Sprite* pipe : game.sprites("Stage/pipe1.png"))
                if (pipe->position().x < 300) return pipe->position();
            return Point{-1, -1};
        };
        for (int frame = 0; frame <= 8; ++frame) {
            const float offset = frame % 2 == 0 ? 3.0f : -3.0f;
            EXPECT_EQ(pipeAt().x, 158 - offset) << "frame " << frame;
            EXPECT_EQ(pipeAt().y, (c.stage == 11 ? 10 : 60) + offset) << "frame " << frame;
            EXPECT_EQ(at("Stage/iteminventory.png").x, offset) << "frame " << frame;
            EXPECT_EQ(at("Stage/iteminventory.png").y, -offset) << "frame " << frame;
            game.frames(1);
        }
        EXPECT_EQ(pipeAt().x, 158);
        EXPECT_EQ(at("Stage/iteminventory.png").x, 0);

        // Up from 423 by 12, 11, ... and down onto the ground 52 frames on.
        runTo(knock + 51);
        EXPECT_GT(faceAt().y, 154);
        EXPECT_EQ(count(kHit), 1);
        game.frames(1);
        EXPECT_TRUE(game.tracedAt(knock + 52, kHit));
        EXPECT_EQ(faceAt().y, 154);
        // The pipes stay where they stopped.
        game.frames(30);
        EXPECT_EQ(pipeAt().x, 158);
        EXPECT_EQ(at("Stage/iteminventory.png").x, 0);
        // A cry after the knock and one after the landing.
        EXPECT_TRUE(game.tracedAt(knock + c.voiceAfter, kVoice));
        EXPECT_TRUE(game.tracedAt(knock + 52 + c.voiceAfter, kVoice));
        EXPECT_EQ(count(kVoice), 2);
        runTo(knock + 52 + kGameOverAfterLanding);
        EXPECT_TRUE(game.tracedAt(knock + 52 + kGameOverAfterLanding, "store gameovercnt 6"));
    }
}

TEST_F(PipeStageTest, ATapWhileKnockedOutOrLyingDoesNothing) {
    for (int stage : {11, 17}) {
        SCOPED_TRACE(testing::Message() << "stage " << stage);
        enter(stage);
        fly({0, 0, 400});
        const long knock = game.frame();
        const int flaps = count(kWings);
        // Taps during the bounce: the fall goes on as if untouched.
        for (int frame = 1; frame <= 51; ++frame) {
            game.tap(kSky);
            game.frames(1);
        }
        EXPECT_EQ(count(kHit), 1);
        game.frames(1);
        EXPECT_TRUE(game.tracedAt(knock + 52, kHit));
        EXPECT_EQ(faceAt().y, 154);
        // Taps while he lies: the count to game over is not delayed.
        for (int frame = 0; frame < 40; ++frame) {
            game.tap(kSky);
            game.frames(1);
        }
        EXPECT_EQ(count(kWings), flaps);
        EXPECT_EQ(game.sprites("Stage/tapplease.png").size(), 0u);
        runTo(knock + 52 + kGameOverAfterLanding);
        EXPECT_TRUE(game.tracedAt(knock + 52 + kGameOverAfterLanding, "store cleargameover 2"));
    }
}

TEST_F(PipeStageTest, TheMenuButtonLiftsInFlightWithoutWingsAndTheFlightGoesOnUnderTheMenu) {
    enter(11);
    // Before the first flap the menu button starts nothing.
    game.tap(kMenuButton);
    ASSERT_TRUE(game.showing("MenuPopup"));
    game.frames(5);
    EXPECT_EQ(count(kWings), 0);
    EXPECT_TRUE(game.visible("Stage/tapplease.png"));

    enter(11);
    game.tap(kSky);
    game.frames(30);
    const float before = faceAt().y;  // 617, falling by 8 a frame
    game.down(kMenuButton);
    game.frames(1);
    EXPECT_EQ(faceAt().y, before + 12);
    game.up(kMenuButton);
    EXPECT_TRUE(game.tracedAt(game.frame(), "store menuonoff 1"));
    ASSERT_TRUE(game.showing("MenuPopup"));
    EXPECT_EQ(count(kWings), 1);
    EXPECT_EQ(count("effect Sound/menuclick.mp3"), 1);
    // Under the menu he goes on falling into the ground.
    game.frames(80);
    EXPECT_EQ(count(kHit), 2);
    EXPECT_EQ(faceAt().y, 154);
}

TEST_F(PipeStageTest, TheHintOverTheSecondPairShowsAfterTwoLostAttempts) {
    struct Case {
        int lostBefore;
        bool shown;
    };
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(testing::Message() << "lost before " << c.lostBefore);
        game.stored("stage1hintcnt", c.lostBefore);
        enter(17);
        EXPECT_EQ(game.visible("Stage/hint1-1.png"), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(at("Stage/hint1-1.png").x, 770);
        EXPECT_EQ(at("Stage/hint1-1.png").y, 900);
        // It rides with the second pair and blinks every ten frames.
        game.tap(kSky);
        game.frames(9);
        EXPECT_EQ(at("Stage/hint1-1.png").x, 770 - 18);
        game.frames(1);
        EXPECT_EQ(at("Stage/hint1-2.png").x, 770 - 20);
        EXPECT_EQ(game.shown("Stage/hint1-2.png").anchorPoint().x, 0);
        game.frames(10);
        EXPECT_EQ(at("Stage/hint1-1.png").x, 770 - 40);
        // It fades with the HUD.
        game.frames(60);
        game.frames(100);
        const Sprite* hint = game.sprite("Stage/hint1-1.png");
        if (!hint) hint = game.sprite("Stage/hint1-2.png");
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->opacity(), 0);
    }
}
