// Records a game played in the real window (SDL events pushed into the real
// loop under a virtual display), then plays the recording back with
// stash-play and in the window: both must give the game the recording saw.

#include "backends/sqlite/SqliteStore.h"
#include "desktop/DesktopGame.h"
#include "platform/DisplayObserver.h"
#include "script/ScriptInput.h"
#include "tests/sdl/SdlFixtures.h"
#include "tests/sdl/smoke/Player.h"

#include <SDL2/SDL.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

// The display part of the trace, stamped like stash-play's.
class DisplayTrace final : public DisplayObserver {
public:
    explicit DisplayTrace(const Director& director) : m_director(director) {}
    void screenStarted(const std::string& name) override { line("screen " + name); }
    void popupAdded(const std::string& name, int z) override { line("add " + name + " z=" + std::to_string(z)); }
    void popupRemoved(const std::string& name) override { line("remove " + name); }
    void applicationEnded() override { line("quit"); }
    std::vector<std::string> lines;

private:
    void line(const std::string& text) { lines.push_back(std::to_string(m_director.framesRun()) + ' ' + text); }
    const Director& m_director;
};

bool isDisplayLine(const std::string& line) {
    std::istringstream words(line);
    std::string frame, kind;
    words >> frame >> kind;
    return kind == "screen" || kind == "add" || kind == "remove" || kind == "quit";
}

std::string runCommand(const std::string& command, int& status) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    if (!pipe) return output;
    for (char buffer[512]; fgets(buffer, sizeof buffer, pipe);)
        output += buffer;
    status = WEXITSTATUS(pclose(pipe));
    return output;
}

Recorder::SavedValues savedValues(const std::filesystem::path& file) {
    std::string error;
    auto store = SqliteStore::open(file, error);
    EXPECT_TRUE(store) << error;
    return store ? store->entries() : Recorder::SavedValues{};
}

class RecordReplaySmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
        // A replay without --data, and F12, must not reach the machine's real folders.
        setenv("XDG_DATA_HOME", m_home.path().c_str(), 1);
        setenv("XDG_PICTURES_DIR", m_pictures.path().c_str(), 1);
        std::string error;
        auto store = SqliteStore::open(m_data.path() / "save.sqlite", error);
        ASSERT_TRUE(store) << error;
        store->write("storycnt", 1);
        store->write("mystage", 2);
        store->write("tutorialcnt", 1);
    }
    DesktopOptions options() const {
        DesktopOptions options;
        options.assets = STASH_ASSET_DIR;
        options.language = Language::Other;
        return options;
    }
    std::filesystem::path recording() const { return m_scripts.path() / "game.play"; }

    TempFolder m_data{"stash-record-data"};
    TempFolder m_home{"stash-record-home"};
    TempFolder m_pictures{"stash-record-pictures"};
    TempFolder m_scripts{"stash-record-scripts"};
};

TEST_F(RecordReplaySmokeTest, ARecordedGamePlaysTheSameInStashPlayAndInTheWindow) {
    std::vector<std::string> played;
    long recordedFrames = 0;
    {
        DesktopOptions recordOptions = options();
        recordOptions.dataFolder = m_data.path();
        recordOptions.record = recording();
        std::string error;
        auto game = DesktopGame::open(recordOptions, error);
        ASSERT_TRUE(game) << error;
        DisplayTrace trace(game->director());
        game->director().setObserver(&trace);
        Player player(*game);

        ASSERT_TRUE(player.playUntil([&] { return player.running("IntroScene"); }, 600));
        player.frames(200);
        // The overlay is on for the rest of the game: it must change nothing.
        player.key(SDL_SCANCODE_F3);
        EXPECT_TRUE(game->touchOverlay().isOn());
        player.tap({300, 140});
        ASSERT_TRUE(player.playUntil([&] { return player.running("SelectScene"); }, 300));
        player.frames(60);
        player.tap({440, 990});  // settings
        player.frames(40);
        player.tap({200, 690});  // the music switch
        player.frames(20);
        player.tap({498, 785});  // close
        player.frames(40);
        player.key(SDL_SCANCODE_ESCAPE);
        player.frames(30);
        player.tap({493, 659});  // close the quit popup
        player.frames(30);
        player.tap({80, 750});  // stage 1 chosen,
        player.frames(10);
        player.tap({80, 750});  // then confirmed
        ASSERT_TRUE(player.playUntil([&] { return player.running("StageEntryScene"); }, 200));
        // Caught at once in stage 1: the results overlay draws its luck from the clock.
        ASSERT_TRUE(player.playUntil([&] { return player.running("Stage1"); }, 400));
        player.tap({240, 450});
        ASSERT_TRUE(player.playUntil([&] { return isOnDisplay(game->director(), "ClearGameOverScene"); }, 400));
        player.frames(130);
        player.key(SDL_SCANCODE_F12);
        ASSERT_FALSE(game->lastScreenshot().empty());
        EXPECT_EQ(game->lastScreenshot().parent_path(), m_pictures.path());
        DrawnFrame shot(game->lastScreenshot());
        EXPECT_EQ(shot.width(), 640);
        EXPECT_EQ(shot.height(), 1136);

        recordedFrames = game->director().framesRun();
        game->director().setObserver(nullptr);
        // The first screen starts while the game opens, before anyone can watch.
        played = trace.lines;
        played.insert(played.begin(), "0 screen LogoScene");
    }
    ASSERT_GE(played.size(), 8u);
    // The clock the results overlay asked for is in the recording, after the launch.
    std::ifstream recorded(recording());
    std::vector<std::string> clockLines;
    for (std::string line; std::getline(recorded, line);)
        if (line.rfind("time ", 0) == 0) clockLines.push_back(line);
    EXPECT_GE(clockLines.size(), 2u);

    // stash-play gives the same display and leaves the same saved game.
    const std::filesystem::path replayedStore = m_scripts.path() / "replayed.sqlite";
    int status = -1;
    const std::string output = runCommand(std::string(STASH_PLAY) + " --assets " + STASH_ASSET_DIR + " --store " +
                                              replayedStore.string() + " " + recording().string(),
                                          status);
    EXPECT_EQ(status, 0) << output;
    std::vector<std::string> headless;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (isDisplayLine(line)) headless.push_back(line);
    EXPECT_EQ(headless, played);
    EXPECT_EQ(savedValues(replayedStore), savedValues(m_data.path() / "save.sqlite"));

    // The window plays it back the same way, on a saved game of its own.
    DesktopOptions replayOptions = options();
    replayOptions.replay = recording();
    std::string error;
    auto game = DesktopGame::open(replayOptions, error);
    ASSERT_TRUE(game) << error;
    DisplayTrace trace(game->director());
    game->director().setObserver(&trace);
    Player player(*game);
    ASSERT_TRUE(player.playUntil([&] { return game->replay()->isOver(); }, 3000));
    EXPECT_FALSE(game->replay()->failure());
    game->director().setObserver(nullptr);
    EXPECT_EQ(trace.lines, played);
    EXPECT_EQ(game->director().framesRun(), recordedFrames);
    EXPECT_FALSE(std::filesystem::exists(m_home.path() / "stash" / "save.sqlite"));
}

TEST_F(RecordReplaySmokeTest, AFailedCheckInAReplayIsShownAndMakesTheExitStatus) {
    const std::filesystem::path script = m_scripts.path() / "failing.play";
    std::ofstream(script) << "set storycnt 1\nboot\nwait IntroScene 400\nexpect storycnt 2\nframes 100\n";
    DesktopOptions replayOptions = options();
    replayOptions.replay = script;
    std::string error;
    auto game = DesktopGame::open(replayOptions, error);
    ASSERT_TRUE(game) << error;
    Player player(*game);
    ASSERT_TRUE(player.playUntil([&] { return game->replay()->isOver(); }, 1000));
    ASSERT_TRUE(game->replay()->failure());
    EXPECT_EQ(*game->replay()->failure(), "line 4: expect storycnt: stored 1, expected 2");
    EXPECT_NE(std::string(SDL_GetWindowTitle(game->window())).find("replay failed"), std::string::npos);
    // The game stays up for a look; closing the window reports the failure.
    player.frames(10);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(game->run(), 1);
}

TEST_F(RecordReplaySmokeTest, AWalkthroughHurriesToItsStageThenPlaysItToTheResults) {
    DesktopOptions solveOptions = options();
    solveOptions.solve = 23;
    solveOptions.playthrough = STASH_PLAYTHROUGH;
    std::string error;
    auto game = DesktopGame::open(solveOptions, error);
    ASSERT_TRUE(game) << error;
    Player player(*game);
    // The logo, the title and the grid go by in the first pass of the loop;
    // the stage's card and the stage itself play in real time.
    ASSERT_TRUE(game->update());
    EXPECT_TRUE(player.running("StageEntryScene"));
    EXPECT_GT(game->director().framesRun(), 200);
    ASSERT_TRUE(player.playUntil([&] { return game->replay()->isOver(); }, 1000));
    EXPECT_FALSE(game->replay()->failure());
    EXPECT_TRUE(isOnDisplay(game->director(), "ClearGameOverScene"));
    EXPECT_FALSE(std::filesystem::exists(m_home.path() / "stash" / "save.sqlite")) << "a walkthrough keeps no game";
}

// On the player's own saved game (--data) a walkthrough, which starts by
// setting its stage as the highest and the sounds on, plays on a copy: the
// saved game keeps its values, and only a higher stage reached is added.
TEST_F(RecordReplaySmokeTest, AWalkthroughOnTheSavedGameNeverLowersWhatItKeeps) {
    struct Case {
        int keptStage;
        int stageAfter;
    };
    for (const Case& c : std::vector<Case>{{25, 25}, {2, 4}}) {
        SCOPED_TRACE(c.keptStage);
        {
            std::string error;
            auto store = SqliteStore::open(m_data.path() / "save.sqlite", error);
            ASSERT_TRUE(store) << error;
            store->write("mystage", c.keptStage);
            store->write("effectsoundonoff", 0);
            store->write("backgroundsoundonoff", 0);
        }
        DesktopOptions solveOptions = options();
        solveOptions.solve = 3;
        solveOptions.playthrough = STASH_PLAYTHROUGH;
        solveOptions.dataFolder = m_data.path();
        std::string error;
        auto game = DesktopGame::open(solveOptions, error);
        ASSERT_TRUE(game) << error;
        Player player(*game);
        ASSERT_TRUE(player.playUntil([&] { return game->replay()->isOver(); }, 3000));
        EXPECT_FALSE(game->replay()->failure());
        EXPECT_EQ(game->store().read("mystage"), 4) << "the walkthrough plays as it would anywhere";
        game.reset();
        const Recorder::SavedValues kept = savedValues(m_data.path() / "save.sqlite");
        const std::map<std::string, int> values(kept.begin(), kept.end());
        EXPECT_EQ(values.at("mystage"), c.stageAfter);
        EXPECT_EQ(values.at("effectsoundonoff"), 0);
        EXPECT_EQ(values.at("backgroundsoundonoff"), 0);
        EXPECT_EQ(values.at("storycnt"), 1);
    }
}

}  // namespace
