/*
 * Tests the desktop game from outside: its event loop, the saved game's folder, command-line
 * options and the language setting. The fixture tests open a real game under SDL's dummy drivers,
 * put a recording scene in its director, push made-up SDL events and then look at what the scene
 * noted or how many frames ran. Other tests start the built program through a pipe and check its
 * exit status and its output. The rest call the option parser, the opening code and the device
 * directly. Environment variables are shared by the whole process, so what one test sets is
 * inherited by later tests and by the programs they start.
 */
#include "backends/sdl/ViewMapping.h"
#include "desktop/DesktopGame.h"
#include "desktop/DesktopOptions.h"
#include "desktop/PlayerHand.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "tests/sdl/SdlFixtures.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A screen that writes down every touch and back key it gets.
class InputRecorder final : public Scene {
public:
    // note() returns nothing, so the comma operator supplies the true that the down listener has
    // to return. The listeners capture this, so the recorder must stay at one address for as long
    // as the scene lives.
    InputRecorder() {
        setTouchListener({[this](Point p) { return note("down", p), true; }, [this](Point p) { note("move", p); },
                          [this](Point p) { note("up", p); }});
        setBackKeyListener([this] { events.push_back("back"); });
    }
    std::vector<std::string> events;

private:
    // Positions are cut to whole numbers, not rounded: 319.8 is written as 319. Checks on a
    // converted coordinate therefore need a small tolerance.
    void note(const char* kind, Point p) {
        events.push_back(std::string(kind) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    }
};

// A fresh game with empty notes for each test, because GoogleTest builds a new fixture object
// every time. Helpers that push an event also run one pass of the loop, so a test can check the
// result straight after the call.
class DesktopGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment, so a run can still
        // be pointed at a real display. Both must be set before the game is opened.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        DesktopOptions options;
        options.assets = m_assets.path();
        options.dataFolder = m_data.path();
        std::string error;
        m_game = DesktopGame::open(options, error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null m_game.
        ASSERT_TRUE(m_game) << error;
        auto recorder = std::make_unique<InputRecorder>();
        // The raw pointer has to be taken before the move, which leaves the local unique_ptr
        // empty. From then on the scene belongs to the director.
        m_recorder = recorder.get();
        m_game->director().replaceScene(std::move(recorder));
        runFrames(1);
    }

    // Real time: the game keeps its own pace of sixty frames a second.
    void runFrames(long count) {
        // The goal is a frame count, not a number of passes, since a pass may run no frame. With
        // 10 frames run and a count of 3, the loop ends at 13. Never call this while the game is
        // in the background: the count stands still there and the loop would not end.
        const long until = m_game->director().framesRun() + count;
        while (m_game->director().framesRun() < until) {
            ASSERT_TRUE(m_game->update());
            m_game->waitForNextFrame();
        }
    }
    // SDL copies the event into its queue, so the local one may go away. The single update() that
    // follows handles it, and its result is dropped here; a test that needs the result has to push
    // and update by itself.
    void push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&event);
        m_game->update();
    }
    // This only reports a change and does not make one. A test that resizes calls
    // SDL_SetWindowSize first and then sends the matching event, with width and height in data1
    // and data2.
    void window(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(m_game->window());
        event.window.event = id;
        event.window.data1 = data1, event.window.data2 = data2;
        push(event);
    }
    // Positions are in design units, so a test can use the same numbers at any window size.
    // Negative values or values past the design width land in the strips beside it.
    void mouse(Uint32 type, float designX, float designY, Uint8 button = SDL_BUTTON_LEFT) {
        push(mouseEventAt(*m_game, type, {designX, designY}, button));
    }
    // Only the scancode is filled in and the key symbol stays zero, so these tests rely on keys
    // being told apart by scancode.
    void key(Uint32 type, SDL_Scancode code) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = SDL_GetWindowID(m_game->window());
        event.key.keysym.scancode = code;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        push(event);
    }

    // Members are destroyed in reverse order, so the game is gone before the two folders it was
    // given.
    TempFolder m_assets{"stash-desktop-assets"};
    TempFolder m_data{"stash-desktop-data"};
    std::unique_ptr<DesktopGame> m_game;
    InputRecorder* m_recorder = nullptr;
};

TEST_F(DesktopGameTest, LeftMouseIsTheSingleTouchAndPressesInAStripAreNone) {
    // A wide window: strips left and right of the design area.
    SDL_SetWindowSize(m_game->window(), 1000, 700);
    window(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 700);
    runFrames(1);

    mouse(SDL_MOUSEBUTTONDOWN, -30, 500);  // the left strip
    mouse(SDL_MOUSEBUTTONUP, -30, 500);
    mouse(SDL_MOUSEBUTTONDOWN, 320, 568, SDL_BUTTON_RIGHT);
    // A finger in the middle of the window, as SDL gives finger positions from 0 to 1. The place
    // would be a good one, so a note here could only mean that finger events are taken as touches
    // too.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = 0.5f, finger.tfinger.y = 0.5f;
    push(finger);
    EXPECT_TRUE(m_recorder->events.empty());

    // Held, dragged into the strip and let go there: still one whole touch,
    // kept on the design area's edge.
    mouse(SDL_MOUSEBUTTONDOWN, 320, 568);
    mouse(SDL_MOUSEMOTION, 330, 560);
    mouse(SDL_MOUSEMOTION, 700, 560);
    mouse(SDL_MOUSEBUTTONUP, 700, 560);
    // Down, two moves and up make four notes. This must be a fatal check because the lines below
    // index into the list.
    ASSERT_EQ(m_recorder->events.size(), 4u);
    const std::vector<std::string> seen = m_recorder->events;
    EXPECT_EQ(seen[0].substr(0, 5), "down ");
    // stoi stops at the comma, so "320,568" gives 320. The tolerance of 2 allows for the way
    // through window pixels and back, and for the cut to whole numbers.
    EXPECT_NEAR(std::stoi(seen[0].substr(5)), 320, 2);
    // The pointer was at x 700, past the design area, and the note must hold the edge at 640. The
    // comma in the expected text keeps a longer number such as 6400 from matching.
    EXPECT_EQ(seen[2].substr(0, 9), "move 640,");
    EXPECT_EQ(seen[3].substr(0, 7), "up 640,");
}

TEST_F(DesktopGameTest, APressAfterTheWaitWasWokenIsHandledInTheNextPass) {
    // Something other than input ends the wait early, as a picture decoded
    // ahead does; a press that comes after it must not wait a pass more.
    ASSERT_TRUE(m_game->update());  // the frame that was due: the wait has time
    SDL_Event wake{};
    // A freshly registered user event type, so that the wait ends for something that is neither
    // mouse nor key.
    wake.type = SDL_RegisterEvents(1);
    SDL_PushEvent(&wake);
    m_game->waitForNextFrame();
    // mouse() runs exactly one pass, so the press must be noted in that pass for the check below
    // to hold.
    mouse(SDL_MOUSEBUTTONDOWN, 320, 568);
    ASSERT_EQ(m_recorder->events.size(), 1u);
    EXPECT_EQ(m_recorder->events[0].substr(0, 5), "down ");
}

TEST_F(DesktopGameTest, EscapeBackspaceAndPhoneBackAreBackKeyReleases) {
    key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(m_recorder->events.empty());
    // Four releases but three notes: the A key is there to show that an ordinary key gives no
    // back. The Escape press above gave none either, so holding a key down cannot count twice.
    for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_AC_BACK, SDL_SCANCODE_A})
        key(SDL_KEYUP, code);
    EXPECT_EQ(m_recorder->events, (std::vector<std::string>{"back", "back", "back"}));
}

TEST_F(DesktopGameTest, HiddenWindowRunsNoFramesAndComesBackWithoutABurst) {
    // One way of leaving and coming back. The window event ids count only where the type is
    // SDL_WINDOWEVENT; the app lifecycle events carry none, hence SDL_WINDOWEVENT_NONE.
    struct Away {
        const char* name;
        Uint32 leaveType;
        SDL_WindowEventID leave;
        Uint32 returnType;
        SDL_WindowEventID back;
    };
    const std::vector<Away> cases{
        {"hidden and shown", SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN},
        {"minimised and restored", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT,
         SDL_WINDOWEVENT_RESTORED},
        {"phone app lifecycle", SDL_APP_DIDENTERBACKGROUND, SDL_WINDOWEVENT_NONE, SDL_APP_DIDENTERFOREGROUND,
         SDL_WINDOWEVENT_NONE},
    };
    for (const Away& c : cases) {
        SCOPED_TRACE(c.name);
        auto send = [&](Uint32 type, SDL_WindowEventID id) {
            if (type == SDL_WINDOWEVENT) return window(id);
            SDL_Event event{};
            event.type = type;
            push(event);
        };
        send(c.leaveType, c.leave);
        EXPECT_TRUE(m_game->inBackground());
        const long before = m_game->director().framesRun();
        // Passes are counted by hand here, since runFrames() waits for frames that must not come.
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(m_game->update());
            m_game->waitForNextFrame();
        }
        EXPECT_EQ(m_game->director().framesRun(), before);
        // A quarter of a second away is not made up for on return.
        SDL_Delay(250);
        send(c.returnType, c.back);
        EXPECT_FALSE(m_game->inBackground());
        // At sixty frames a second, 250 ms would be about 15 frames. At most one may have run, the
        // one that falls due in the pass handling the return.
        EXPECT_LE(m_game->director().framesRun() - before, 1);
        // Shows that frames really flow again, and leaves the game in the foreground for the next
        // case.
        runFrames(2);
    }
}

TEST_F(DesktopGameTest, ClosingTheWindowOrQuittingTheGameEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Pushed directly and not through push(), which would use up the pass whose result is being
    // tested.
    SDL_PushEvent(&quit);
    EXPECT_FALSE(m_game->update());
}

TEST_F(DesktopGameTest, GameThatQuitsEndsTheLoop) {
    m_game->director().end();
    EXPECT_FALSE(m_game->update());
}

TEST_F(DesktopGameTest, OddWindowSizesKeepTheGameGoingAndTheWindowAtItsSmallest) {
    // Sizes below the smallest in both directions, in height only, in width only, and a window
    // with no area at all, where a scale worked out from the size would have nothing to work with.
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1, 1}, {3000, 40}, {40, 3000}, {0, 0}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        SDL_SetWindowSize(m_game->window(), width, height);
        window(SDL_WINDOWEVENT_SIZE_CHANGED, width, height);
        runFrames(2);
        // Read back from SDL, because the size asked for is not the size expected: the window must
        // have stayed at or above the smallest.
        int w = 0, h = 0;
        SDL_GetWindowSize(m_game->window(), &w, &h);
        EXPECT_GE(w, smallestWindowSize().width);
        EXPECT_GE(h, smallestWindowSize().height);
    }
    // Resizing alone must not turn into touches or back keys.
    EXPECT_TRUE(m_recorder->events.empty());
}

TEST_F(DesktopGameTest, AStillScreenIsNotDrawnAgainAndAChangeShowsWithTheNextFrame) {
    auto* sprite = m_recorder->addChild(Sprite::create("missing.png"));
    // Two frames give the new sprite time to be shown; the three after it change nothing, so the
    // last of them must not draw.
    runFrames(2);
    runFrames(3);
    EXPECT_FALSE(m_game->lastPass().drawn);
    sprite->setPosition(100, 100);
    runFrames(1);
    // lastPass() speaks of one pass only. runFrames() stops after the pass that reached its count,
    // so this is the pass that ran the frame after the move.
    EXPECT_TRUE(m_game->lastPass().drawn);
    runFrames(1);
    EXPECT_FALSE(m_game->lastPass().drawn);
    // The window shown again needs its picture back, changed or not.
    window(SDL_WINDOWEVENT_EXPOSED);
    // window() has already run the pass that handled the event, so no further frame is needed
    // before looking.
    EXPECT_TRUE(m_game->lastPass().drawn);
}

TEST_F(DesktopGameTest, FullScreenKeyTogglesAndTheGameGoesOn) {
    // Pressed twice, with frames in between, so the game has to keep running after each switch.
    // The key must not reach the scene as a back key.
    key(SDL_KEYDOWN, SDL_SCANCODE_F11);
    runFrames(2);
    key(SDL_KEYDOWN, SDL_SCANCODE_F11);
    runFrames(2);
    EXPECT_TRUE(m_recorder->events.empty());
}

TEST(DesktopProgramTest, WithoutADisplayItSaysSoInOneLineAndFails) {
    // SDL_VIDEODRIVER is removed as well as the display variables, because the fixture sets it to
    // dummy in this process and the child would inherit it and find a display after all. 2>&1
    // brings the error text into the pipe.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") + STASH_BINARY +
                                " --data /nonexistent/never 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    // fgets takes at most 255 characters at a time. A longer line comes in pieces and is joined
    // again here, so counting newlines still counts lines.
    for (char buffer[256]; fgets(buffer, sizeof buffer, pipe);)
        output += buffer;
    // pclose waits for the program to end and returns a wait status, from which WEXITSTATUS takes
    // the exit code.
    const int status = pclose(pipe);
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_NE(output.find("no display"), std::string::npos) << output;
}

// Before any window: a script that cannot be played is stash-play's bad
// script, status 2 and one line naming why (or the line).
TEST(DesktopProgramTest, AReplayOfADeviceOrAnOverlongLineIsABadScript) {
    TempFolder folder("stash-bad-replay");
    const std::filesystem::path longLine = folder.path() / "long.play";
    std::ofstream(longLine) << "boot\n" << std::string(5000, '9') << "\n";
    // The second message leaves out the folder, since the output is only searched for it and the
    // temporary path differs. /dev/zero never ends, so it has to be turned down before anyone
    // tries to read it through.
    for (const auto& [script, message] : std::vector<std::pair<std::string, std::string>>{
             {"/dev/zero", "/dev/zero: it is not a plain file"},
             {longLine.string(), "long.play line 2: the line is longer than 4096 characters"}}) {
        FILE* pipe = popen((std::string(STASH_BINARY) + " --replay " + script + " 2>&1").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        for (char buffer[256]; fgets(buffer, sizeof buffer, pipe);)
            output += buffer;
        EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 2) << output;
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
        EXPECT_NE(output.find(message), std::string::npos) << output;
    }
}

// The saved game's folder by the XDG base directory rules (an empty or
// relative XDG_DATA_HOME is ignored), and a game that finds no folder to
// keep it in plays without keeping, saying why in one line.
TEST(DesktopProgramTest, TheSavedGameGoesWhereTheXdgRulesSayOrIsNotKept) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TempFolder home("stash-xdg-home"), data("stash-xdg-data");
    // A plain file used as the home: no folder can be created beneath it, whatever rights the user
    // running the test has.
    const std::filesystem::path homeFile = home.path() / "a-file";
    std::ofstream(homeFile) << "not a folder";
    const std::string kept = "/stash/save.sqlite";
    // In both environment fields null means unset and "" means set but empty, which are separate
    // cases here.
    struct Case {
        const char* name;
        const char* home;  // null: unset
        const char* dataHome;
        std::string save;  // where the save goes; empty: kept nowhere
    };
    const std::vector<Case> cases{
        {"XDG_DATA_HOME", home.path().c_str(), data.path().c_str(), data.path().string() + kept},
        {"no XDG_DATA_HOME", home.path().c_str(), nullptr, home.path().string() + "/.local/share" + kept},
        {"an empty XDG_DATA_HOME", home.path().c_str(), "", home.path().string() + "/.local/share" + kept},
        {"a relative XDG_DATA_HOME", home.path().c_str(), "saves", home.path().string() + "/.local/share" + kept},
        {"a home where no folder can be made", homeFile.c_str(), nullptr, ""},
        {"no home", nullptr, nullptr, ""},
        {"a relative home", "home", "", ""},
    };
    const char* savedHome = std::getenv("HOME");
    // Copied at once, because the setenv calls below may make the pointer from getenv invalid.
    const std::string homeBefore = savedHome ? savedHome : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what an earlier case saved, since several cases expect the same path. Otherwise
        // an old file could pass for a new one.
        std::filesystem::remove_all(home.path() / ".local");
        std::filesystem::remove_all(data.path() / "stash");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        c.dataHome ? setenv("XDG_DATA_HOME", c.dataHome, 1) : unsetenv("XDG_DATA_HOME");
        DesktopOptions options;
        // The data folder is left unset, so opening the game has to work it out from the
        // environment.
        options.assets = STASH_ASSET_DIR;
        std::string error;
        ::testing::internal::CaptureStderr();
        auto game = DesktopGame::open(options, error);
        const std::string warnings = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(game) << error;
        // Done in every case: without a folder the value must still be readable while the game
        // runs.
        game->store().write("mystage", 3);
        EXPECT_EQ(game->store().read("mystage"), 3) << "the game plays on";
        // The game is closed before the disk is looked at, so the file found is what remains after
        // a run.
        game.reset();
        if (c.save.empty()) {
            const auto said = warnings.find("keeps no progress");
            EXPECT_NE(said, std::string::npos) << warnings;
            // The first and the last place found are the same only if the text occurs once.
            EXPECT_EQ(warnings.rfind("keeps no progress"), said) << "said once";
        } else {
            EXPECT_EQ(warnings.find("keeps no progress"), std::string::npos) << warnings;
            EXPECT_TRUE(std::filesystem::is_regular_file(c.save)) << c.save;
        }
    }
    // A relative path would have been created under the current folder, so nothing with these
    // names may be there.
    EXPECT_FALSE(std::filesystem::exists("saves")) << "a relative XDG_DATA_HOME was used";
    EXPECT_FALSE(std::filesystem::exists("home")) << "a relative HOME was used";
    // A HOME that was empty before is treated like one that was not set.
    homeBefore.empty() ? unsetenv("HOME") : setenv("HOME", homeBefore.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
}

TEST(DesktopOptionsTest, CommandLineChoosesFoldersAndLanguage) {
    // What one command line must give. A language of nullopt means none was chosen, which differs
    // from Language::Other, a choice that was made, as with "zh".
    struct OptionCase {
        std::vector<std::string> args;
        std::string error;
        bool help;
        std::optional<Language> language;
    };
    // Stage numbers are tried just outside the range, at 0 and 26, and as 7x, which must not pass
    // as 7. An empty value counts as missing, and "--lang=" followed by "ko" shows that the next
    // argument is not borrowed to fill it.
    const std::vector<OptionCase> cases{
        {{}, "", false, std::nullopt},
        {{"--help"}, "", true, std::nullopt},
        {{"--lang", "ko"}, "", false, Language::Korean},
        {{"--lang", "ja_JP"}, "", false, Language::Japanese},
        {{"--lang", "zh"}, "", false, Language::Other},
        {{"--lang"}, "--lang needs a value", false, std::nullopt},
        {{"--data", ""}, "--data needs a value", false, std::nullopt},
        {{"--script", "x"}, "unknown argument --script", false, std::nullopt},
        {{"--record", "a.play", "--replay", "b.play"},
         "--record, --replay and --solve cannot be used together",
         false,
         std::nullopt},
        {{"--solve", "3", "--replay", "b.play"},
         "--record, --replay and --solve cannot be used together",
         false,
         std::nullopt},
        {{"--solve", "0"}, "--solve needs a stage number from 1 to 25, not 0", false, std::nullopt},
        {{"--solve", "26"}, "--solve needs a stage number from 1 to 25, not 26", false, std::nullopt},
        {{"--solve", "7x"}, "--solve needs a stage number from 1 to 25, not 7x", false, std::nullopt},
        {{"--replay"}, "--replay needs a value", false, std::nullopt},
        // The value joined on with an equals sign, as command-line habits expect.
        {{"--lang=ko"}, "", false, Language::Korean},
        {{"--lang=ja", "--help"}, "", true, Language::Japanese},
        {{"--lang="}, "--lang needs a value", false, std::nullopt},
        {{"--lang=", "ko"}, "--lang needs a value", false, std::nullopt},
        {{"--help=yes"}, "--help takes no value", false, std::nullopt},
        {{"--colour=red"}, "unknown argument --colour=red", false, std::nullopt},
        {{"--solve=0"}, "--solve needs a stage number from 1 to 25, not 0", false, std::nullopt},
        {{"--record=a.play", "--solve=2"},
         "--record, --replay and --solve cannot be used together",
         false,
         std::nullopt},
    };
    for (const OptionCase& c : cases) {
        // The last two arguments are the assets folder used when --assets is not given, and the
        // playthrough file.
        const ParsedOptions parsed = parseDesktopOptions(c.args, "pack", "whole.play");
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_EQ(parsed.help, c.help);
        EXPECT_EQ(parsed.options.language, c.language);
    }
    const ParsedOptions folders = parseDesktopOptions({"--assets", "art", "--data", "saves"}, "pack", "whole.play");
    EXPECT_EQ(folders.options.assets, "art");
    EXPECT_EQ(folders.options.dataFolder, "saves");
    EXPECT_EQ(parseDesktopOptions({}, "pack", "whole.play").options.assets, "pack");
    const ParsedOptions scripts = parseDesktopOptions({"--record", "game.play", "--version"}, "pack", "whole.play");
    EXPECT_EQ(scripts.options.record, "game.play");
    EXPECT_TRUE(scripts.version);
    EXPECT_EQ(parseDesktopOptions({"--replay", "bug.play"}, "pack", "whole.play").options.replay, "bug.play");
    const ParsedOptions solve = parseDesktopOptions({"--solve", "25"}, "pack", "whole.play");
    // 25 is the highest stage accepted, so this is the upper edge of the range on the good side.
    EXPECT_EQ(solve.options.solve, 25);
    EXPECT_EQ(solve.options.playthrough, "whole.play");
    // Only the first equals sign splits: the rest belongs to the value.
    const ParsedOptions joined =
        parseDesktopOptions({"--data=/saves/a=b", "--solve=25", "--assets", "art=1"}, "pack", "whole.play");
    EXPECT_EQ(joined.options.dataFolder, "/saves/a=b");
    EXPECT_EQ(joined.options.solve, 25);
    // Given as a separate argument, the value is taken whole and its equals sign splits nothing.
    EXPECT_EQ(joined.options.assets, "art=1");
}

TEST(DesktopDeviceTest, LanguageComesFromTheSystemsPreferredLocale) {
    struct LocaleCase {
        const char* locale;
        Language language;
    };
    // SDL reads the language lists of LANG and LANGUAGE.
    const char* saved = std::getenv("LANG");
    const std::string keep = saved ? saved : "";
    // LANGUAGE would add its own entries to the list SDL reads, so it is removed to let LANG alone
    // decide.
    unsetenv("LANGUAGE");
    for (const LocaleCase c : std::vector<LocaleCase>{{"ko_KR.UTF-8", Language::Korean},
                                                      {"ja_JP.UTF-8", Language::Japanese},
                                                      {"zh_CN.UTF-8", Language::Other},
                                                      {"C", Language::Other}}) {
        setenv("LANG", c.locale, 1);
        EXPECT_EQ(SdlDevice::systemLanguage(), c.language) << c.locale;
        // A language given to the device wins over the system's: it stays Japanese even while LANG
        // says Korean.
        SdlDevice fixed(Language::Japanese);
        EXPECT_EQ(fixed.language(), Language::Japanese);
    }
    // Only whether LANG was set is asked of the old pointer; the text comes from the copy. A LANG
    // that was set but empty is put back as empty.
    if (saved)
        setenv("LANG", keep.c_str(), 1);
    else
        unsetenv("LANG");
}

}  // namespace
