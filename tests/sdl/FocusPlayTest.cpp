/*
 * Plays the game by keys and by gamepad through FocusPlay, and checks what is pressed, heard,
 * drawn and recorded. The fixture boots the game by a script and wires FocusPlay to its director;
 * events then go in directly through key, or by way of SDL's queue for the virtual pad. Frames
 * advance only when a test asks for them, so a scene change shows after frames has run. The ring's
 * drawing and the recording have tests without the fixture, the latter on a whole DesktopGame.
 */
#include "backends/sdl/FocusPlay.h"
#include "backends/sdl/FocusRing.h"
#include "desktop/DesktopGame.h"
#include "screens/IntroScene.h"
#include "script/ScriptRunner.h"
#include "script/ScriptText.h"
#include "stages/TouchTables.h"
#include "tests/sdl/SdlFixtures.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

// Keys and gamepads as SDL hands them to the game: the ring they show, the
// pointer hiding it, and a gamepad plugged in, played and pulled out (SDL's
// virtual joystick, so no real pad is needed).

namespace {

// The real game on the title screen, its start button up.
class FocusPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a video driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        // The script must succeed before FocusPlay is made, since that is given the director of
        // the booted game.
        std::istringstream script("set storycnt 1\nboot\nwait IntroScene 71\nframes 100\n");
        ASSERT_EQ(m_runner.run(parseScript(script)), 0) << m_problems.str();
        m_play = std::make_unique<FocusPlay>(director());
        // Each report becomes one string: a press ends in " down", a release in " up", and any
        // other phase leaves the bare name, as in "button dpright".
        m_play->setHeard([this](bool button, std::string_view name, KeyPhase phase) {
            m_heard.push_back(std::string(button ? "button " : "key ") + std::string(name) +
                              (phase == PressOnly     ? " down"
                               : phase == ReleaseOnly ? " up"
                                                      : ""));
        });
    }
    void TearDown() override {
        // Members outlive TearDown, so FocusPlay is dropped by hand while SDL is still running.
        m_play.reset();
        SDL_Quit();
    }

    Director& director() { return m_runner.headless().director(); }
    std::string screen() { return director().runningScene()->className(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            director().runFrame();
    }
    // Empties SDL's queue into FocusPlay. Results are not checked, because the queue may also hold
    // events FocusPlay does not take.
    void deliverWaiting() {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            m_play->handle(event);
    }
    // Hands the event over at once, past the queue. FocusPlay must claim it even when the key has
    // no effect, such as a second key during a hold.
    void key(Uint32 type, SDL_Scancode code) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = code;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        EXPECT_TRUE(m_play->handle(event));
    }

    std::ostringstream m_trace, m_problems;
    // Declared after the two streams it is given, so it is built after them and destroyed before
    // them.
    ScriptRunner m_runner{STASH_ASSET_DIR, nullptr, m_trace, m_problems};
    std::unique_ptr<FocusPlay> m_play;
    std::vector<std::string> m_heard;
};

}  // namespace

TEST_F(FocusPlayTest, EnterPressesTheStartButtonAndIsHeardAsAHeldKey) {
    key(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);  // one finger: the second key does nothing
    // Letting go of the second key must not end the press that Enter holds; the list below has
    // Enter's two halves and nothing of Space.
    key(SDL_KEYUP, SDL_SCANCODE_SPACE);
    key(SDL_KEYUP, SDL_SCANCODE_RETURN);
    frames(60);
    EXPECT_EQ(screen(), "SelectScene");
    EXPECT_EQ(m_heard, (std::vector<std::string>{"key enter down", "key enter up"}));
}

// ringChanged tells whether the ring differs from what was last drawn, and drawRing settles it.
// The test follows that through showing, drawing and hiding.
TEST_F(FocusPlayTest, TheRingShowsWithAKeyAndGoesWithThePointer) {
    EXPECT_FALSE(m_play->ringShown()) << "a player who has not touched a key sees no ring";
    EXPECT_FALSE(m_play->ringChanged());
    key(SDL_KEYDOWN, SDL_SCANCODE_TAB);
    EXPECT_TRUE(m_play->ringShown());
    EXPECT_TRUE(m_play->ringChanged()) << "the frame must be drawn again with the ring";

    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    m_play->drawRing(renderer);
    EXPECT_FALSE(m_play->ringChanged());

    for (Uint32 type : {Uint32(SDL_MOUSEMOTION), Uint32(SDL_FINGERDOWN)}) {
        SDL_Event pointer{};
        pointer.type = type;
        EXPECT_FALSE(m_play->handle(pointer)) << "the pointer is still the game's";
        EXPECT_FALSE(m_play->ringShown());
        EXPECT_TRUE(m_play->ringChanged()) << "the ring must be drawn away";
        m_play->drawRing(renderer);
        // Brings the ring back, so that the finger's turn also starts with a ring to hide.
        key(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
        EXPECT_TRUE(m_play->ringShown());
    }
    // The renderer draws into the canvas, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
}

// Samples one row leftwards from the place's edge at x 200: gap at 199, ink at 197, gold at 193,
// ink at 189 and background again at 185.
TEST(FocusRing, AGoldBandBetweenInkJustOutsideThePlace) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    // White differs from both ink and gold, so a pixel the ring did not touch is easy to tell.
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    const TouchArea area{200, 400, 500, 600};  // design points, y up
    drawFocusRing(renderer, area);
    auto pixel = [&](int x, int row) {
        const auto* p = static_cast<const Uint8*>(canvas->pixels) + row * canvas->pitch + x * 4;
        return std::vector<int>{p[0], p[1], p[2]};
    };
    // Design y runs up and canvas rows run down, so y 550 inside the area is row 586.
    const int middleRow = 1136 - 550;
    EXPECT_EQ(pixel(300, middleRow), (std::vector<int>{255, 255, 255})) << "the place itself is left as it is";
    EXPECT_EQ(pixel(199, middleRow), (std::vector<int>{255, 255, 255})) << "a gap to the place's edge";
    EXPECT_EQ(pixel(197, middleRow), (std::vector<int>{0x2b, 0x22, 0x38})) << "ink inside the band";
    EXPECT_EQ(pixel(193, middleRow), (std::vector<int>{0xf5, 0xc0, 0x2e})) << "gold in the band";
    EXPECT_EQ(pixel(189, middleRow), (std::vector<int>{0x2b, 0x22, 0x38})) << "ink outside it";
    EXPECT_EQ(pixel(185, middleRow), (std::vector<int>{255, 255, 255}));
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
}

TEST_F(FocusPlayTest, AGamepadPluggedInPlaysAndIsLetGoWhenPulledOut) {
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.name = "Test pad";
    const int index = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(index, 0) << SDL_GetError();
    testing::internal::CaptureStdout();
    // Attaching the pad only queues an event; FocusPlay opens the pad when that event is
    // delivered.
    deliverWaiting();
    EXPECT_EQ(m_play->gamepadsOpen(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "gamepad: Test pad\n");

    // The test's own handle on the pad, needed to set its buttons and axes.
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_TRUE(joystick) << SDL_GetError();
    // Setting a virtual button changes only its stored state. SDL_JoystickUpdate turns that into
    // events, and deliverWaiting passes them on.
    auto button = [&](SDL_GameControllerButton which, bool down) {
        SDL_JoystickSetVirtualButton(joystick, which, down ? 1 : 0);
        SDL_JoystickUpdate();
        deliverWaiting();
    };
    // The stick pushed right and back counts once, as the d-pad would.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    SDL_JoystickUpdate();
    deliverWaiting();
    // Back at rest, the stick is ready for another push, but the return itself is not heard: the
    // list below has a single "button dpright".
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickUpdate();
    deliverWaiting();
    button(SDL_CONTROLLER_BUTTON_A, true);
    button(SDL_CONTROLLER_BUTTON_A, false);
    frames(60);
    EXPECT_EQ(screen(), "SelectScene");
    // East is the back key: on the grid it asks whether to quit.
    button(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_EQ(m_runner.headless().rawStore().read("backbuttoncnt"), 0) << "on its release, as Escape";
    button(SDL_CONTROLLER_BUTTON_B, false);
    // The press left the count at 0 and the release brings it to 3. East is also heard once,
    // without the two halves that south has.
    EXPECT_EQ(m_runner.headless().rawStore().read("backbuttoncnt"), 3);
    EXPECT_EQ(m_heard,
              (std::vector<std::string>{"button dpright", "button south down", "button south up", "button east"}));

    // Capturing starts before the pad is detached, so the farewell line printed on delivery is
    // caught.
    testing::internal::CaptureStdout();
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(index);
    deliverWaiting();
    EXPECT_EQ(m_play->gamepadsOpen(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "gamepad gone: Test pad\n");
}

// The window's keys go into a recording as the script commands that play
// them again; Escape stays the back key it always was.
TEST(FocusRecordingTest, KeysAreWrittenAsKeyCommands) {
    // Both drivers are set before the game opens, as it starts SDL itself.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TempFolder folder("stash-key-recording");
    DesktopOptions options;
    options.assets = STASH_ASSET_DIR;
    options.dataFolder = folder.path();
    options.record = folder.path() / "game.play";
    std::string error;
    auto game = DesktopGame::open(options, error);
    ASSERT_TRUE(game) << error;
    game->director().replaceScene(IntroScene::createScene());
    game->director().runFrame();
    // Events go to the game's own handle, the way in for window events, so the recorder sees them
    // too.
    auto key = [&](Uint32 type, SDL_Scancode code, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = code;
        event.key.keysym.mod = mod;
        game->handle(event);
    };
    key(SDL_KEYDOWN, SDL_SCANCODE_TAB, KMOD_LSHIFT);
    key(SDL_KEYUP, SDL_SCANCODE_TAB, KMOD_LSHIFT);
    key(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    // Between Enter's press and release the cursor must be holding a touch.
    EXPECT_TRUE(game->focus().cursor().holdsTouch());
    key(SDL_KEYUP, SDL_SCANCODE_RETURN);
    // A release alone is sent, and that is enough for "back" to be recorded.
    key(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
    // The game is destroyed before its recording is read, so whatever it writes on closing is
    // there.
    game.reset();

    std::ifstream in(options.record);
    const Script script = parseScript(in);
    ASSERT_FALSE(script.error) << script.error->message;
    std::vector<std::string> lines;
    for (const ScriptCommand& command : script.commands)
        lines.push_back(formatCommand(command));
    // What comes before "boot" sets the game up, and "frames" lines only pass time. Both are left
    // out, so the comparison does not depend on how long anything took.
    const auto boot = std::find(lines.begin(), lines.end(), "boot");
    ASSERT_NE(boot, lines.end());
    std::vector<std::string> input;
    std::copy_if(boot + 1, lines.end(), std::back_inserter(input),
                 [](const std::string& line) { return line.rfind("frames ", 0) != 0; });
    // Shift+Tab went down and up but makes one command, while Enter makes two, because a held key
    // has a length to play back.
    EXPECT_EQ(input, (std::vector<std::string>{"key shift+tab", "key enter down", "key enter up", "back"}));
}
