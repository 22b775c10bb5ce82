// Plays the real desktop game in a real window (under a virtual display):
// the mouse and the keyboard go through SDL's own event queue and the
// window's letterboxing, exactly as a player's would.

#include "backends/sqlite/SqliteStore.h"
#include "desktop/DesktopGame.h"
#include "platform/Sprite.h"
#include "script/ScriptRunner.h"
#include "tests/sdl/SdlFixtures.h"
#include "tests/sdl/smoke/Player.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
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

// The stash program started with these arguments, its standard error in
// errors if one is named; its process id.
pid_t startStash(std::vector<std::string> args, const std::filesystem::path& errors = {}) {
    args.insert(args.begin(), STASH_BINARY);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!errors.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, STASH_BINARY, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Asks a running stash to stop as a desktop session would; its exit status,
// or -1 when it did not end by itself.
int stopStash(pid_t child) {
    kill(child, SIGTERM);
    int status = 0;
    for (int waited = 0; waited < 100; ++waited) {
        if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        usleep(100 * 1000);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return -1;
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

TEST_F(DesktopSmokeTest, ASecondCopyOnTheSameSavedGameSaysTheGameIsRunningThereAndLeavesItAlone) {
    const std::string assets = assetFolder(m_emptyAssets).string(), data = m_data.path().string();
    const pid_t first = startStash({"--assets", assets, "--data", data});
    // The first copy has the saved game once it is past its start-up.
    sleep(3);
    const std::string command = std::string(STASH_BINARY) + " --assets " + assets + " --data " + data + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    for (char buffer[512]; fgets(buffer, sizeof buffer, pipe);)
        output += buffer;
    const int status = pclose(pipe);
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_NE(output.find("already running there"), std::string::npos) << output;

    EXPECT_EQ(stopStash(first), 0);
    std::string error;
    auto store = SqliteStore::open(m_data.path() / "save.sqlite", error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->read("mystage"), 1);
}

// Pipes and devices under the names of pictures and sounds: opening a pipe
// would wait for ever (the window frozen on the logo, the sound thread stuck
// so that even SIGTERM no longer ends the game), and /dev/zero never ends.
TEST_F(DesktopSmokeTest, PipesAndDevicesInThePackAreLeftOutAndTheGameStillStops) {
    const std::filesystem::path real = assetFolder(m_emptyAssets);
    if (real == m_emptyAssets.path()) GTEST_SKIP() << "no generated pack to copy";
    TempFolder pack("stash-smoke-hostile-pack");
    std::filesystem::copy(real, pack.path(), std::filesystem::copy_options::recursive);
    for (const char* file : {"Intro/Logo.png", "Sound/backmainandroid.mp3", "Sound/buttontouch.mp3"}) {
        std::filesystem::remove(pack.path() / file);
        ASSERT_EQ(mkfifo((pack.path() / file).c_str(), 0600), 0) << file;
    }
    for (const char* file : {"Intro/background.png", "Sound/buttonup.mp3"}) {
        std::filesystem::remove(pack.path() / file);
        std::filesystem::create_symlink("/dev/zero", pack.path() / file);
    }
    const std::filesystem::path warnings = m_data.path() / "warnings.txt";
    const pid_t game = startStash({"--assets", pack.path().string(), "--data", m_data.path().string()}, warnings);
    // Long enough for the logo to have led to the title, which plays music.
    sleep(4);
    int status = 0;
    EXPECT_EQ(waitpid(game, &status, WNOHANG), 0) << "stash ended on its own";
    EXPECT_EQ(stopStash(game), 0) << "stash did not end cleanly on SIGTERM";

    std::string error;
    auto store = SqliteStore::open(m_data.path() / "save.sqlite", error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->read("mystage"), 1) << "the title was never reached";
    std::ifstream in(warnings);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    for (const char* file : {"Intro/Logo.png", "Intro/background.png", "Sound/backmainandroid.mp3"}) {
        const std::string warning = std::string(file) + " is not a plain file";
        EXPECT_NE(text.find(warning), std::string::npos) << file << "\n" << text;
        EXPECT_EQ(text.find(warning), text.rfind(warning)) << "more than one warning for " << file;
    }
}

}  // namespace
