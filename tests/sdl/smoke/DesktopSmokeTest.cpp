// Plays the real desktop game in a real window (under a virtual display):
// the mouse and the keyboard go through SDL's own event queue and the
// window's letterboxing, exactly as a player's would.

#include "desktop/DesktopGame.h"
#include "platform/Sprite.h"
#include "platform/sqlite/SqliteStore.h"
#include "script/ScriptRunner.h"
#include "tests/sdl/SdlFixtures.h"
#include "tests/sdl/smoke/Player.h"

#include <SDL2/SDL.h>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const Sprite* findSprite(const Node& node, const std::string& file) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->file() == file) return sprite;
    for (const auto& child : node.children())
        if (const Sprite* found = findSprite(*child, file)) return found;
    return nullptr;
}

std::filesystem::path assetFolder(const TempFolder& fallback) {
    std::error_code ec;
    return std::filesystem::is_directory(STASH_ASSET_DIR, ec) ? std::filesystem::path(STASH_ASSET_DIR)
                                                              : fallback.path();
}

// A player who has seen the opening story already.
void storySeen(const std::filesystem::path& data) {
    std::string error;
    auto store = SqliteStore::open(data / "save.sqlite", error);
    ASSERT_TRUE(store) << error;
    store->write("storycnt", 1);
}

class DesktopSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
        storySeen(m_data.path());
    }
    TempFolder m_emptyAssets{"stash-smoke-assets"};
    TempFolder m_data{"stash-smoke-data"};
};

TEST_F(DesktopSmokeTest, FromTheLogoThroughTheTitleToTheStageGridAndItsQuitPopup) {
    DesktopOptions options;
    options.assets = assetFolder(m_emptyAssets);
    options.dataFolder = m_data.path();
    options.language = Language::Other;
    std::string error;
    auto game = DesktopGame::open(options, error);
    ASSERT_TRUE(game) << error;
    Player player(*game);
    Director& director = game->director();

    // The start button has risen to its place on the title screen.
    ASSERT_TRUE(player.playUntil(
        [&] {
            const Scene* scene = director.runningScene();
            const Sprite* start = scene ? findSprite(*scene, "Button/startbutton.png") : nullptr;
            return player.running("IntroScene") && start && start->position().y == 90;
        },
        600));
    EXPECT_GT(director.framesRun(), 100);

    player.mouse(SDL_MOUSEBUTTONDOWN, {300, 140});
    const Sprite* pressed = findSprite(*director.runningScene(), "Button/startbuttoncover.png");
    ASSERT_NE(pressed, nullptr);
    EXPECT_TRUE(pressed->isVisible());
    player.mouse(SDL_MOUSEBUTTONUP, {300, 140});
    ASSERT_TRUE(player.playUntil([&] { return player.running("SelectScene"); }, 200));

    player.key(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(isOnDisplay(director, "BackButtonPopup"));
    player.playUntil([] { return false; }, 30);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(game->update());
}

TEST_F(DesktopSmokeTest, ProgramRunsUntilAskedToStopAndExitsCleanly) {
    // SDL turns the stop request into the window's close; a hang-up does
    // the same. Either way the saved game is closed properly: its journal
    // is folded in and removed.
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const std::string assets = assetFolder(m_emptyAssets).string(), data = m_data.path().string();
        std::vector<std::string> args{STASH_BINARY, "--assets", assets, "--data", data};
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, STASH_BINARY, nullptr, nullptr, argv.data(), environ), 0);

        sleep(3);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "stash ended on its own";
        kill(child, signal);
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_TRUE(std::filesystem::exists(m_data.path() / "save.sqlite"));
        EXPECT_FALSE(std::filesystem::exists(m_data.path() / "save.sqlite-wal"));
        std::string error;
        auto store = SqliteStore::open(m_data.path() / "save.sqlite", error);
        ASSERT_TRUE(store) << error;
        // The title has been reached and has opened stage 1.
        EXPECT_EQ(store->read("mystage"), 1);
    }
}

TEST_F(DesktopSmokeTest, WithoutASoundDeviceOnlyTheGamesOwnLineIsPrinted) {
    // SDL's own choice of sound driver, as a player's machine has it: on one
    // without a sound card the sound library would print its own complaints.
    const std::string command = std::string("env -u SDL_AUDIODRIVER timeout -s TERM 3 ") + STASH_BINARY + " --assets " +
                                STASH_ASSET_DIR + " --data " + m_data.path().string() + " 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<std::string> lines;
    for (char buffer[512]; fgets(buffer, sizeof buffer, pipe);)
        lines.emplace_back(buffer);
    pclose(pipe);
    for (const std::string& line : lines)
        EXPECT_EQ(line.rfind("stash: ", 0), 0u) << line;
    EXPECT_LE(lines.size(), 1u);
}

}  // namespace
