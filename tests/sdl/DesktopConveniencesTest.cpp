// The desktop game's tools for players, testers and the art team: the
// recording's script text, the replay's meaning next to stash-play's, the
// touch overlay's pixels and where screenshots go.

#include "app/Application.h"
#include "backends/headless/HeadlessPlatform.h"
#include "backends/sdl/SdlRenderer.h"
#include "desktop/DesktopGame.h"
#include "desktop/FrameLog.h"
#include "desktop/Recorder.h"
#include "desktop/Replay.h"
#include "desktop/Screenshots.h"
#include "desktop/TouchOverlay.h"
#include "focus/FocusCursor.h"
#include "script/ScriptRunner.h"
#include "script/ScriptText.h"
#include "tests/sdl/SdlFixtures.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {

// A file that can't be opened gives an empty text, so a missing recording shows up as a failed
// comparison.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The recorder counts the director's frames itself: the test never tells it how many have run. A
// "frames" line comes out just before the next thing written, or at the end.
TEST(RecorderTest, WritesTheStartInputAndAnswersBetweenTheFramesTheyCameIn) {
    TempFolder folder("stash-recorder");
    const std::filesystem::path file = folder.path() / "game.play";
    Director director;
    std::string error;
    auto recorder = Recorder::open(file, director, error);
    ASSERT_TRUE(recorder) << error;
    // The key "two words" has no line in the expected text: a script line is split at its spaces,
    // so such a key couldn't be read back.
    recorder->start(Language::Korean, 1234, {{"mystage", 3}, {"two words", 1}, {"storycnt", -1}});
    for (int i = 0; i < 5; ++i)
        director.runFrame();
    recorder->input(ScriptCommand::Kind::Down, {1.5f, 2.25f});
    // The float nearest to 100.123456 is written as 100.123459. Nine significant digits are enough
    // to bring any float back unchanged.
    recorder->input(ScriptCommand::Kind::Move, {100.123456f, 0});
    // Asked inside frame 6: set before the script runs it.
    recorder->frameStarting();
    director.runFrame();
    // Asked between frameStarting() and frameEnded(), so "time 1240" goes before the "frames 1" of
    // the frame that asked. A replay then has the answer ready when that frame runs.
    recorder->timeAnswered(1240);
    // The same language as at the start, so it adds no line. The Japanese answer below is a change
    // and is written, after the frame because it came after frameEnded().
    recorder->languageAnswered(Language::Korean);
    recorder->frameEnded();
    recorder->input(ScriptCommand::Kind::Up, {100.123456f, 0});
    recorder->languageAnswered(Language::Japanese);
    recorder->input(ScriptCommand::Kind::Back);
    recorder->input(ScriptCommand::Kind::Background);
    recorder->input(ScriptCommand::Kind::Foreground);
    for (int i = 0; i < 3; ++i)
        director.runFrame();
    // Writes the three frames that no input has followed yet; without it the recording would end
    // at "foreground".
    recorder->finish();

    EXPECT_EQ(fileText(file),
              "# A game recorded by stash --record: play it with stash-play or stash --replay.\n"
              "lang ko\ntime 1234\nset mystage 3\nset storycnt -1\nboot\n"
              "frames 5\ndown 1.5 2.25\nmove 100.123459 0\ntime 1240\n"
              "frames 1\nup 100.123459 0\nlang ja\nback\nbackground\nforeground\nframes 3\n");
    // The script reader takes every point back as the very number the game got.
    std::ifstream in(file);
    const Script script = parseScript(in);
    ASSERT_FALSE(script.error);
    // Command 7 is the move: lang, time, two sets, boot, frames and down come before it, and the
    // leading remark doesn't count as a command.
    EXPECT_EQ(script.commands[7].points, (std::vector<float>{100.123456f, 0}));
}

TEST(RecorderTest, AFileThatCannotBeWrittenIsRefused) {
    Director director;
    std::string error;
    EXPECT_FALSE(Recorder::open("/nonexistent/folder/game.play", director, error));
    EXPECT_NE(error.find("/nonexistent/folder/game.play"), std::string::npos);
}

// The window's own input, as the loop hands it to the game, in a recording.
TEST(DesktopRecordingTest, WindowInputIsWrittenAfterTheFramesRunBeforeIt) {
    // The last argument 0 keeps a driver already chosen in the environment; the dummy one only
    // fills the gap, so the test can run without a display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TempFolder folder("stash-recording");
    DesktopOptions options;
    options.assets = STASH_ASSET_DIR;
    options.dataFolder = folder.path();
    options.language = Language::Japanese;
    options.record = folder.path() / "game.play";
    std::string error;
    auto game = DesktopGame::open(options, error);
    ASSERT_TRUE(game) << error;
    // Events pushed together are all handled before the frames that are due.
    const auto push = [&](SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&event);
    };
    // Takes the frame count before the update, because input is handled ahead of the frames that
    // are due. That count is where the recording must place the input, however many frames the
    // same update goes on to run.
    const auto handled = [&] {
        const long stamp = game->director().framesRun();
        game->update();
        return stamp;
    };
    // The ASSERT leaves only this lambda, not the test.
    const auto playTo = [&](long frame) {
        while (game->director().framesRun() < frame) {
            ASSERT_TRUE(game->update());
            game->waitForNextFrame();
        }
    };
    const auto windowEvent = [&](SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(game->window());
        event.window.event = id;
        push(event);
    };
    playTo(3);
    int x = 0, y = 0;
    // The game counts y from the bottom and the window from the top. Game y 200 becomes 1136 - 200
    // - 0.5 = 935.5, the middle of pixel row 935, which is then scaled to the window's real size.
    SDL_RenderLogicalToWindow(game->renderer(), 100, kDesignSize.height - 200 - 0.5f, &x, &y);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = SDL_GetWindowID(game->window());
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = x, press.button.y = y;
    push(press);
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    push(release);
    const long touched = handled();
    // Four more frames at least, so that the touch and the later input are parted by a "frames"
    // line of their own.
    playTo(touched + 4);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    SDL_Event back{};
    back.type = SDL_KEYUP;
    back.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    push(back);
    const long keyed = handled();
    const long ran = game->director().framesRun();
    // Closes the game, and the recording with it, before the file is read.
    game.reset();

    std::ifstream in(options.record);
    const Script script = parseScript(in);
    ASSERT_FALSE(script.error);
    std::vector<std::string> lines;
    for (const ScriptCommand& command : script.commands)
        lines.push_back(formatCommand(command));
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "lang ja");
    EXPECT_EQ(lines[1].substr(0, 5), "time ");
    const auto boot = std::find(lines.begin(), lines.end(), "boot");
    ASSERT_NE(boot, lines.end());
    // Some window systems hide and show a new window before its first frame:
    // that is recorded too, and left aside here.
    const auto firstFrames =
        std::find_if(boot, lines.end(), [](const std::string& line) { return line.rfind("frames ", 0) == 0; });
    const std::vector<std::string> input(firstFrames, lines.end());
    // Seven lines are certain: frames, down, up, frames, background, foreground, back. An eighth
    // "frames" comes only if the last update ran frames after the back key, which depends on the
    // clock.
    ASSERT_EQ(input.size(), ran > keyed ? 8u : 7u) << formatScript(script.commands);
    EXPECT_EQ(input[0], "frames " + std::to_string(touched));
    EXPECT_EQ(input[1].substr(0, 5), "down ");
    EXPECT_EQ(input[2].substr(0, 3), "up ");
    EXPECT_EQ(input[3], "frames " + std::to_string(keyed - touched));
    EXPECT_EQ(input[4], "background");
    EXPECT_EQ(input[5], "foreground");
    EXPECT_EQ(input[6], "back");
    if (ran > keyed) {
        EXPECT_EQ(input[7], "frames " + std::to_string(ran - keyed));
    }
    // The command after the first "frames" is the press, and points[1] is its y. The window has
    // whole pixels only, so 200 may come back a little off.
    EXPECT_NEAR(script.commands[std::size_t(firstFrames - lines.begin()) + 1].points[1], 200, 2);
}

// What the two players are compared by: how many frames the game ran, and the text of the failure,
// empty when the script passed.
struct Outcome {
    long frames = 0;
    std::string failure;
};

Outcome playedByStashPlay(const std::string& text) {
    std::istringstream in(text);
    const Script script = parseScript(in);
    std::ostringstream out, err;
    ScriptRunner runner(STASH_ASSET_DIR, nullptr, out, err);
    // Shots change nothing in the game; the window passes over them.
    runner.setShotFunction([](const Node&, AssetFolder&, const std::string&, std::string&) { return true; });
    runner.run(script);
    std::string failure = err.str();
    // The runner ends its message with a line break and Replay::failure() has none, so it is
    // dropped before the two are compared.
    if (!failure.empty()) failure.pop_back();
    return {runner.headless().director().framesRun(), failure};
}

// Plays the script through the desktop's Replay but on the headless platform, so no window or real
// time is involved. Each playFrame() moves on by one step until it returns false, either at the
// script's end or at its first failure; isOver() must hold in both cases.
Outcome playedByReplay(const std::string& text) {
    std::istringstream in(text);
    Replay replay(parseScript(in), "test");
    HeadlessPlatform platform(STASH_ASSET_DIR);
    Application application;
    SdlDevice device(Language::Other);
    FocusCursor focus(platform.director());
    const ReplayTarget target{platform.director(), platform.rawStore(), device, application, focus};
    while (replay.playFrame(target)) {
    }
    EXPECT_TRUE(replay.isOver());
    return {platform.director().framesRun(), replay.failure().value_or("")};
}

TEST(ReplayTest, PlaysAScriptToTheFramesAndFailuresOfStashPlay) {
    // The third and fourth scripts fail on purpose and have frames left after the failing line.
    // The frame counts agree only if both players stop at the same place. The last one has "frames
    // 0", which must not cost a frame.
    const std::vector<std::string> scripts{
        "set storycnt 1\nboot\nwait IntroScene 400\nframes 100\ntap 300 140\nwait SelectScene\nframes 3\n",
        "set storycnt 1\nboot\nframes 150\nback\nframes 5\nwait BackButtonPopup 5\ndrag 1 1 5 5\n"
        "background\nframes 20\nforeground\nwait BackButtonPopup 1\ndump\nget storycnt\nshot x.png\nframes 3\n",
        "boot\nwait NoSuchScreen 25\nframes 5\n",
        "set storycnt 1\nboot\nframes 10\nexpect storycnt 2\nframes 10\n",
        "set storycnt 1\nboot\nframes 0\nwait LogoScene\nexpect storycnt 1\n",
    };
    for (const std::string& script : scripts) {
        const Outcome expected = playedByStashPlay(script);
        const Outcome replayed = playedByReplay(script);
        EXPECT_EQ(replayed.frames, expected.frames) << script;
        EXPECT_EQ(replayed.failure, expected.failure) << script;
    }
    // The loop above shows only that the two players agree; this pins down the wording itself.
    EXPECT_EQ(playedByReplay("boot\nwait NoSuchScreen 25\n").failure,
              "line 2: wait NoSuchScreen: not on display after 25 frames");
}

TEST(ReplayTest, ABadScriptIsRefusedWithItsLine) {
    TempFolder folder("stash-replay");
    const std::filesystem::path file = folder.path() / "bad.play";
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // it is loaded.
    std::ofstream(file) << "boot\nframes ten\n";
    std::string error;
    EXPECT_FALSE(Replay::load(file, error));
    EXPECT_EQ(error, file.string() + " line 2: 'ten' is not a whole number");
    EXPECT_FALSE(Replay::load(folder.path() / "missing.play", error));
}

// As stash-play: a device or pipe is no script, and a line past the limit
// is a bad one, read no further (a file with no line ends would take all
// the memory).
TEST(ReplayTest, ADeviceAPipeOrAnOverlongLineIsRefused) {
    TempFolder folder("stash-replay-hostile");
    const std::filesystem::path pipe = folder.path() / "script.fifo", longLine = folder.path() / "long.play";
    // A pipe that nobody writes to would hold up an ordinary open for reading, so this test would
    // hang if the kind of file weren't checked first.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::ofstream(longLine) << "boot\n" << std::string(100000, 'x') << "\n";
    const std::vector<std::pair<std::filesystem::path, std::string>> cases{
        {"/dev/zero", "cannot read the script /dev/zero: it is not a plain file"},
        {pipe, "cannot read the script " + pipe.string() + ": it is not a plain file"},
        {longLine, longLine.string() + " line 2: the line is longer than 4096 characters"},
    };
    for (const auto& [file, message] : cases) {
        std::string error;
        EXPECT_FALSE(Replay::load(file, error)) << file;
        // Finding the message at position 0 means the error starts with it; more text may follow.
        EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    }
}

TEST(FrameLogTest, ALogThatCannotBeWrittenSaysSoOnceAndFinishesFalse) {
    std::string error;
    // /dev/full can be opened, but every write to it fails for lack of space. So open() succeeds
    // and the failure comes only when lines are written out.
    auto log = FrameLog::open("/dev/full", error);
    ASSERT_TRUE(log) << error;
    ::testing::internal::CaptureStderr();
    // More lines than the buffer holds, so the writes themselves fail.
    for (long frame = 0; frame < 5000; ++frame)
        log->pass({frame, 1, 2, 3, true});
    EXPECT_FALSE(log->finish());
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    // One line break in the captured text means one warning, however many of the 5000 lines were
    // lost.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_NE(warnings.find("the frame log /dev/full cannot be written (No space left on device)"), std::string::npos)
        << warnings;

    TempFolder folder("stash-frame-log");
    auto kept = FrameLog::open(folder.path() / "frames.txt", error);
    kept->pass({1, 1, 2, 3, false});
    EXPECT_TRUE(kept->finish());
}

// The title screen with its start button risen, drawn with and without the overlay.
class TouchOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_platform.rawStore().write("storycnt", 1);
        m_application.applicationDidFinishLaunching();
        // Long enough to reach the title and let its button rise. If another screen is up, the
        // ASSERT below fails in SetUp and gtest skips the test's body.
        for (int i = 0; i < 300; ++i)
            m_platform.director().runFrame();
        ASSERT_EQ(m_platform.director().runningScene()->className(), "IntroScene");
    }
    void TearDown() override {
        for (SDL_Surface* surface : m_surfaces)
            SDL_FreeSurface(surface);
    }
    // Each call paints the same scene on a surface of its own, so a test can compare pictures with
    // and without the overlay. The surfaces stay alive until TearDown. The pointer is in game
    // points, with y counted from the bottom.
    SDL_Surface* draw(const TouchOverlay* overlay, std::optional<Point> pointer = std::nullopt) {
        // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which pixel()
        // relies on.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, int(kDesignSize.width), int(kDesignSize.height), 32,
                                                              SDL_PIXELFORMAT_RGBA32);
        m_surfaces.push_back(surface);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        {
            // The inner block ends the drawing object's life before the SDL renderer it uses is
            // destroyed.
            SdlRenderer drawing(renderer, m_platform.assets());
            drawing.drawFrame(*m_platform.director().runningScene());
            if (overlay) overlay->draw(renderer, *m_platform.director().runningScene(), pointer);
            SDL_RenderPresent(renderer);
        }
        SDL_DestroyRenderer(renderer);
        return surface;
    }
    static Colour pixel(SDL_Surface* surface, int column, int row) {
        // Rows are pitch bytes apart, which may be more than four times the width, and are counted
        // from the top.
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch + column * 4;
        return {p[0], p[1], p[2]};
    }

    HeadlessPlatform m_platform{STASH_ASSET_DIR};
    Application m_application;
    std::vector<SDL_Surface*> m_surfaces;
};

// The start button's area: x 120 to 520, y 90 to 190, so rows 946 to 1046.
constexpr int kStartLeft = 120, kStartRow = 1000, kInsideColumn = 300;

TEST_F(TouchOverlayTest, DrawsTheScreensAreasAndFillsTheOneUnderThePointer) {
    SDL_Surface* plain = draw(nullptr);
    TouchOverlay overlay;
    // Game point 300, 140 is row 1136 - 140 = 996, inside the start button, so even a pointer on
    // an area must leave no mark while the overlay is off.
    SDL_Surface* off = draw(&overlay, Point{300, 140});
    EXPECT_EQ(std::memcmp(plain->pixels, off->pixels, std::size_t(plain->pitch) * plain->h), 0);

    overlay.toggle();
    ASSERT_TRUE(overlay.isOn());
    // x 600 is right of the button's edge at 520: the outline must show, but the inside must keep
    // its plain colour.
    SDL_Surface* elsewhere = draw(&overlay, Point{600, 600});
    EXPECT_EQ(pixel(elsewhere, kStartLeft, kStartRow), kGreen);
    EXPECT_EQ(pixel(elsewhere, kInsideColumn, kStartRow), pixel(plain, kInsideColumn, kStartRow));

    SDL_Surface* over = draw(&overlay, Point{300, 140});
    const Colour before = pixel(plain, kInsideColumn, kStartRow), filled = pixel(over, kInsideColumn, kStartRow);
    // The fill is a see-through green: green goes up, red does not, and the outline keeps its full
    // colour.
    EXPECT_GT(filled.g, before.g);
    EXPECT_LE(filled.r, before.r);
    EXPECT_EQ(pixel(over, kStartLeft, kStartRow), kGreen);
}

TEST_F(TouchOverlayTest, APopupsAreasShowAndOnlyThePopupOnTopIsFilled) {
    m_platform.director().backKeyReleased();
    // The popup is there only after the frame that follows the back key.
    m_platform.director().runFrame();
    ASSERT_TRUE(isOnDisplay(m_platform.director(), "BackButtonPopup"));
    TouchOverlay overlay;
    overlay.toggle();
    SDL_Surface* plain = draw(nullptr);
    // The popup's close button: x 453 to 533, y 619 to 699.
    SDL_Surface* over = draw(&overlay, Point{300, 140});
    // x 453 is the popup's left edge, and y 650 lies between 619 and 699. The title's outline must
    // be drawn as well, though its area is covered by the popup's turn.
    EXPECT_EQ(pixel(over, 453, 1136 - 650), kGreen);
    EXPECT_EQ(pixel(over, kStartLeft, kStartRow), kGreen);
    // The popup takes the touch, not the title screen under it.
    EXPECT_EQ(pixel(over, kInsideColumn, kStartRow), pixel(plain, kInsideColumn, kStartRow));
    // On the red of the close disc, between the arms of its white cross.
    SDL_Surface* onClose = draw(&overlay, Point{493, 677});
    // The centre of the area is 493, 659; y 677 is 18 points above it.
    EXPECT_GT(pixel(onClose, 493, 1136 - 677).g, pixel(plain, 493, 1136 - 677).g);
}

class ScreenshotFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The environment belongs to the whole process, so the old values are put aside. They are
        // copied as strings because setenv() may overwrite what getenv() points to. A variable
        // that wasn't set is kept as nullopt, so TearDown removes it again and doesn't leave it
        // empty.
        for (const char* name : {"XDG_PICTURES_DIR", "XDG_CONFIG_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        unsetenv("XDG_PICTURES_DIR");
        setenv("XDG_CONFIG_HOME", (m_home.path() / "config").c_str(), 1);
        setenv("HOME", m_home.path().c_str(), 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : m_saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    std::filesystem::path made(const std::string& folder) {
        std::filesystem::create_directories(m_home.path() / folder);
        return m_home.path() / folder;
    }
    TempFolder m_home{"stash-shots"};
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST_F(ScreenshotFolderTest, PicturesGoWhereTheUserKeepsThemElseToTheDataFolder) {
    const std::filesystem::path data = made("data");
    // The steps build on each other: each adds a folder or a setting that must win over the ones
    // before it, so their order matters.
    EXPECT_EQ(picturesFolder(data), data) << "no ~/Pictures yet";
    const std::filesystem::path pictures = made("Pictures");
    EXPECT_EQ(picturesFolder(data), pictures);
    // The folder settings name another one, as a desktop in another language does.
    const std::filesystem::path shots = made("Bilder");
    std::filesystem::create_directories(m_home.path() / "config");
    std::ofstream(m_home.path() / "config" / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // Pictures still exists here, so the settings file must win over it, with its $HOME filled in.
    EXPECT_EQ(picturesFolder(data), shots);
    // The environment wins; a folder that is not there does not count.
    setenv("XDG_PICTURES_DIR", (m_home.path() / "missing").c_str(), 1);
    // A missing folder in the variable falls through to the settings file, not straight to the
    // data folder.
    EXPECT_EQ(picturesFolder(data), shots);
    const std::filesystem::path chosen = made("chosen");
    setenv("XDG_PICTURES_DIR", chosen.c_str(), 1);
    EXPECT_EQ(picturesFolder(data), chosen);
}

TEST_F(ScreenshotFolderTest, NamesCarryTheDateAndTimeAndNeverOverwrite) {
    setenv("TZ", "UTC", 1);
    // Makes the C library read the new zone, so the local time in the name is UTC on any machine.
    tzset();
    const std::filesystem::path folder = made("shots");
    const std::time_t when = 1767225599;  // 2025-12-31 23:59:59 UTC
    EXPECT_EQ(screenshotPath(folder, when), folder / "stash-2025-12-31-235959.png");
    std::ofstream(folder / "stash-2025-12-31-235959.png") << "x";
    std::ofstream(folder / "stash-2025-12-31-235959-2.png") << "x";
    // The plain name and "-2" are both taken, so the next is "-3": the count starts at 2, the
    // plain name being the first.
    EXPECT_EQ(screenshotPath(folder, when), folder / "stash-2025-12-31-235959-3.png");
}

}  // namespace
