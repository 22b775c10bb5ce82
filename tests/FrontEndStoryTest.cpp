/*
 * Runs the story screen frame by frame in a GameHarness, as the first showing after boot and as a
 * replay opened from the stage grid, and checks pictures, sounds and stored values against exact
 * frame numbers. The stored storycnt decides between the two: zero gives a showing that cannot be
 * left, writes 1 in its last frame and leads to the title, while a non-zero mark gives a replay
 * that returns to the grid. Touches and keys act between frames, so a change of screen shows only
 * after one more frame.
 */
#include "backends/headless/MemoryStore.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

// A point inside the skip button: the tests below take x 430 as its left edge and {630, 1026} as
// still inside.
constexpr Point kSkip{530, 996};
// On a first launch the logo hands over in frame 70: the story runs from 71.
constexpr long kStoryStarts = 71;
// Its last frame is its 1,076th; the next screen runs in the 1,077th.
constexpr long kStoryLastFrame = kStoryStarts + 1075;

// A replay, reached as the player does: the story button of the grid.
void replayStory(GameHarness& game) {
    // The ASSERT_ macros leave by a plain return, so this helper has to stay void. When it
    // succeeds, the story's first frame has just run.
    ASSERT_TRUE(game.playToStageGrid(1));
    game.tap({190, 990});
    ASSERT_TRUE(game.runUntil("StoryScene", 38));
}

}  // namespace

TEST(StoryScene, TheFirstShowingPlaysTheWholeScriptAndLeadsToTheTitle) {
    GameHarness game;
    game.boot();
    ASSERT_TRUE(game.runUntil("StoryScene", 71));
    EXPECT_TRUE(game.traced("71 screen StoryScene"));
    // From frame 71 this runs 1146 - 71 = 1075 frames, so storycnt is already 1 while the screen
    // is still the story.
    game.frames(static_cast<int>(kStoryLastFrame - game.frame()));
    EXPECT_EQ(game.screen(), "StoryScene");
    EXPECT_EQ(game.value("storycnt"), 1);
    game.frames(1);
    EXPECT_EQ(game.screen(), "IntroScene");

    std::vector<std::string> effects;
    // Each trace line begins with its frame number, and stol stops at the space after it. Frame
    // 1147, just run, belongs to the title, so its sounds are left out.
    for (const std::string& line : game.traceOf("effect"))
        if (std::stol(line) < kStoryLastFrame + 1) effects.push_back(line);
    EXPECT_EQ(effects, (std::vector<std::string>{
                           "140 effect Sound/hick.mp3", "190 effect Sound/hick.mp3", "210 effect Sound/hick.mp3",
                           "220 effect Sound/hick.mp3", "425 effect Sound/nock.mp3", "524 effect Sound/binil.mp3",
                           "564 effect Sound/binil.mp3", "565 effect Sound/doorhandle.mp3",
                           "604 effect Sound/binil.mp3", "644 effect Sound/binil.mp3", "655 effect Sound/ggiik.mp3",
                           "684 effect Sound/binil.mp3", "724 effect Sound/binil.mp3", "815 effect Sound/hick.mp3",
                           "895 effect Sound/nock.mp3", "955 effect Sound/wh.mp3"}));
    EXPECT_TRUE(game.traced("1146 store storycnt 1"));
    EXPECT_TRUE(game.traceOf("music").empty());
}

TEST(StoryScene, TheActorsChangeAsTheScriptSays) {
    GameHarness game;
    game.boot();
    struct Moment {
        long frame;
        const char* file;
        Point position;
    };
    // Rows must stay in frame order, since the loop runs only the difference to the next one: 139
    // to 140 is one frame, and the two rows for 895 are read from the same frame.
    const std::vector<Moment> timeline{
        {139, "Intro/storywife1.png", {134, 30}},
        {140, "Intro/storywife2.png", {233, 30}},
        {190, "Intro/storywife3.png", {233, 30}},
        {270, "Intro/storywife1.png", {134, 30}},
        {366, "Intro/storywife4.png", {177, 339}},
        {425, "Stage/wardrobe4.png", {30, 366}},
        {465, "Intro/storywife5.png", {119, 286}},
        {514, "Intro/storywife6.png", {119, 286}},  // fidgets between two pictures
        {524, "Intro/storywife5.png", {119, 286}},
        {565, "Intro/storydoor2.png", {400, 394}},
        {595, "Intro/storydoor1.png", {400, 394}},
        {655, "Intro/storydoor3.png", {400, 394}},
        {815, "Intro/storywife7.png", {119, 286}},
        {895, "Intro/storywife8.png", {184, 311}},
        {895, "Stage/wardrobe1.png", {30, 366}},
        {956, "Intro/storywife9.png", {184, 311}},
        {973, "Intro/storywife10.png", {184, 311}},
        {991, "Intro/storywife9.png", {184, 311}},
        {1078, "Intro/storywife10.png", {184, 311}},
        {1096, "Intro/storywife8.png", {184, 311}},
        {kStoryLastFrame, "Intro/storywife8.png", {184, 311}},
    };
    for (const Moment& m : timeline) {
        game.frames(static_cast<int>(m.frame - game.frame()));
        const Sprite* sprite = game.sprite(m.file);
        ASSERT_NE(sprite, nullptr) << m.file << " at " << m.frame;
        EXPECT_EQ(sprite->position().x, m.position.x) << m.file << " at " << m.frame;
        EXPECT_EQ(sprite->position().y, m.position.y) << m.file << " at " << m.frame;
        EXPECT_EQ(sprite->anchorPoint().x, 0) << m.file << " at " << m.frame;
    }
}

TEST(StoryScene, TheOpenDoorFadesInOverFiftyOneFrames) {
    GameHarness game;
    game.boot();
    // The opacity grows by 5 a frame: 734 still has 0, 735 shows 5, 784 shows 50 * 5 = 250, and
    // 785 reaches 255 after 51 steps, where it stays.
    for (auto [frame, opacity] :
         std::vector<std::pair<long, int>>{{734, 0}, {735, 5}, {784, 250}, {785, 255}, {900, 255}}) {
        game.frames(static_cast<int>(frame - game.frame()));
        EXPECT_EQ(game.sprite("Intro/storydoor4.png")->opacity(), opacity) << "frame " << frame;
    }
}

TEST(StoryScene, TheFirstShowingHasNoWayOut) {
    GameHarness game;
    game.boot();
    game.frames(100);
    EXPECT_FALSE(game.visible("Button/skipbutton.png"));
    // A press where a replay has its button must do nothing. The back key is ignored too:
    // backbuttoncnt stays 0, where leaving a replay by that key sets it to 3.
    game.down(kSkip);
    EXPECT_FALSE(game.visible("Button/skipbuttoncover.png"));
    game.up(kSkip);
    game.back();
    game.frames(1);
    EXPECT_EQ(game.screen(), "StoryScene");
    EXPECT_TRUE(game.traceOf("effect Sound/menuclick").empty());
    EXPECT_EQ(game.value("backbuttoncnt"), 0);
}

TEST(StoryScene, LeavingTheAppDuringTheFirstShowingShowsItAgainNextTime) {
    // Declared outside the block so that it outlives the first game, which ends with the block.
    // storycnt is not written before frame 1146, so leaving after 900 frames keeps it at 0.
    MemoryStore kept;
    {
        GameHarness game(&kept);
        game.boot();
        game.frames(900);
        game.background();
    }
    GameHarness next(&kept);
    next.boot();
    EXPECT_EQ(next.value("storycnt"), 0);
    ASSERT_TRUE(next.runUntil("StoryScene", 71));
    EXPECT_TRUE(next.visible("Intro/storywife1.png"));
}

TEST(StoryScene, AReplayShowsTheSkipButtonAndTheSkipLeadsBackToTheGrid) {
    GameHarness game;
    replayStory(game);
    const long started = game.frame();
    EXPECT_TRUE(game.traced(std::to_string(started - 1) + " music stop"));
    EXPECT_TRUE(game.visible("Button/skipbutton.png"));

    // Slid off and released outside: the story goes on.
    game.down(kSkip);
    const Sprite* pressed = game.sprite("Button/skipbuttoncover.png");
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(pressed->position().x, 430);
    // One to the left of the button's edge at 430.
    game.move({429, 996});
    EXPECT_FALSE(game.visible("Button/skipbuttoncover.png"));
    game.up({429, 996});
    game.frames(1);
    EXPECT_EQ(game.screen(), "StoryScene");

    // Released inside at its edge: the grid at once, no fade.
    game.clearTrace();
    game.down(kSkip);
    game.up({630, 1026});
    game.frames(1);
    EXPECT_EQ(game.screen(), "SelectScene");
    EXPECT_EQ(game.traceOf("store"), std::vector<std::string>{});
    // The release is handled before the next frame runs, so the click carries the number of the
    // frame before the grid's first.
    EXPECT_EQ(game.traceOf("effect"),
              std::vector<std::string>{std::to_string(game.frame() - 1) + " effect Sound/menuclick.mp3"});
}

TEST(StoryScene, TheSkipButtonFollowsTheDeviceLanguage) {
    for (auto [language, prefix] : {std::pair{Language::Korean, "kor"}, std::pair{Language::Japanese, "jap"}}) {
        GameHarness game;
        game.language(language);
        replayStory(game);
        const std::string p = prefix;
        EXPECT_TRUE(game.visible("Button/" + p + "skipbutton.png")) << p;
        game.down(kSkip);
        EXPECT_TRUE(game.visible("Button/" + p + "skipbuttoncover.png")) << p;
    }
}

// A damaged "seen" mark is still a mark: the story stays skippable and goes
// back to the grid, as the logo screen has already taken it as seen.
TEST(StoryScene, AnyNonZeroSeenMarkMakesAReplay) {
    GameHarness game;
    ASSERT_TRUE(game.playToStageGrid(1));
    game.stored("storycnt", 7);
    game.tap({190, 990});
    ASSERT_TRUE(game.runUntil("StoryScene", 38));
    EXPECT_TRUE(game.visible("Button/skipbutton.png"));
    // 1075 frames reach the story's last one and one more runs the grid. The 7 must survive, as a
    // replay does not write storycnt.
    game.frames(1076);
    EXPECT_EQ(game.screen(), "SelectScene");
    EXPECT_EQ(game.value("storycnt"), 7);
}

TEST(StoryScene, TheBackKeyLeavesAReplayAndTheGridDoesNotTakeTheSameRelease) {
    GameHarness game;
    replayStory(game);
    game.frames(10);
    game.back();
    // The lock is set as soon as the key is handled. Three frames pass before the back key works
    // again: the grid's first and the two run further down.
    EXPECT_EQ(game.value("backbuttoncnt"), 3);
    game.frames(1);
    EXPECT_EQ(game.screen(), "SelectScene");
    EXPECT_FALSE(game.showing("BackButtonPopup"));
    // The grid counts the lock down; then the back key asks whether to quit.
    game.back();
    EXPECT_FALSE(game.showing("BackButtonPopup"));
    game.frames(2);
    game.back();
    EXPECT_TRUE(game.showing("BackButtonPopup"));
}

TEST(StoryScene, AReplayPlayedToTheEndReturnsToTheGrid) {
    GameHarness game;
    replayStory(game);
    const long started = game.frame();
    game.frames(1075);
    EXPECT_EQ(game.screen(), "StoryScene");
    game.frames(1);
    EXPECT_EQ(game.screen(), "SelectScene");
    EXPECT_TRUE(game.traced(std::to_string(started + 1076) + " screen SelectScene"));
    EXPECT_TRUE(game.traceOf("store storycnt").empty());
}
