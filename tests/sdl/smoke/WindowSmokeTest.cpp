// The game's window as the desktop sees it, on a virtual display with no
// window manager: its class and icon, F11 and the size kept from one launch
// to the next.

#include "desktop/DesktopGame.h"
#include "tests/sdl/SdlFixtures.h"
#include "tests/sdl/smoke/Player.h"

#include <SDL2/SDL.h>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

// Xlib's macros (None among them) would clash with the test library's names.
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The window as the X server has it, whatever SDL believes.
struct XWindow {
    // The connection belongs to SDL, so it is used here but never closed. Null means that no X11
    // window was found, which the tests check before calling Xlib.
    Display* display = nullptr;
    Window window = 0;
};

XWindow xWindowOf(const DesktopGame& game) {
    SDL_SysWMinfo info;
    // SDL reads the version the caller was built with from this struct and refuses to fill in the
    // rest without it, so it must be set before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(game.window(), &info) || info.subsystem != SDL_SYSWM_X11) return {};
    return {info.info.x11.display, info.info.x11.window};
}

// Asks the X server itself, so a resize that SDL only believes has happened shows up as a
// difference from sdlSize. The position is dropped, leaving areas that compare by size alone.
ScreenArea realSize(const XWindow& x) {
    Window root = 0;
    int left = 0, top = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(x.display, x.window, &root, &left, &top, &width, &height, &border, &depth);
    return {0, 0, int(width), int(height)};
}

ScreenArea sdlSize(const DesktopGame& game) {
    ScreenArea size;
    SDL_GetWindowSize(game.window(), &size.width, &size.height);
    return size;
}

// The size in pixels that the renderer draws to, which can lag behind the window's own size after
// a resize.
ScreenArea drawnSize(const DesktopGame& game) {
    ScreenArea size;
    SDL_GetRendererOutputSize(game.renderer(), &size.width, &size.height);
    return size;
}

ScreenArea displaySize() {
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(0, &bounds);
    return {0, 0, bounds.w, bounds.h};
}

// The value of the first line starting with "key=", or an empty string when the file or the key is
// absent. With the "=" in the prefix, "Icon" does not match a line such as "IconName=x".
std::string desktopEntryKey(const std::string& key) {
    std::ifstream entry(STASH_DESKTOP_ENTRY);
    for (std::string line; std::getline(entry, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
}

class WindowSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
    }
    // Both folders last for the whole test, so a second call finds what the first game saved. A
    // failure is only recorded here, since ASSERT cannot be used in a function that returns a
    // value; callers must check for null.
    std::unique_ptr<DesktopGame> open() {
        DesktopOptions options;
        options.assets = m_assets.path();
        options.dataFolder = m_data.path();
        options.icon = STASH_ICON;
        std::string error;
        auto game = DesktopGame::open(options, error);
        EXPECT_TRUE(game) << error;
        return game;
    }
    TempFolder m_assets{"stash-window-assets"};
    TempFolder m_data{"stash-window-data"};
};

TEST_F(WindowSmokeTest, TheWindowCarriesTheClassOfItsLauncherAndTheIcon) {
    auto game = open();
    ASSERT_TRUE(game);
    const XWindow x = xWindowOf(*game);
    ASSERT_TRUE(x.display);
    XClassHint hint{};
    ASSERT_TRUE(XGetClassHint(x.display, x.window, &hint));
    // Xlib allocated both strings, so they are copied before being freed.
    const std::string name = hint.res_name, windowClass = hint.res_class;
    XFree(hint.res_name), XFree(hint.res_class);
    EXPECT_EQ(windowClass, desktopEntryKey("StartupWMClass"));
    EXPECT_EQ(name, windowClass);
    // The icon is named by the same id as the entry.
    EXPECT_EQ(desktopEntryKey("Icon"), windowClass);

    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom icon = XInternAtom(x.display, "_NET_WM_ICON", False);
    // Offset and length count 32-bit items: this reads items 0 and 1, the width and height that
    // come before the pixels.
    ASSERT_EQ(
        XGetWindowProperty(x.display, x.window, icon, 0, 2, False, XA_CARDINAL, &type, &format, &count, &after, &data),
        Success);
    ASSERT_EQ(count, 2u);
    // Xlib hands over 32-bit format items as an array of longs, even where a long has 64 bits, so
    // a cast to a 32-bit type would read the wrong values.
    const auto* sides = reinterpret_cast<const unsigned long*>(data);
    EXPECT_EQ(sides[0], 256u);
    EXPECT_EQ(sides[1], 256u);
    XFree(data);
    // The drawn icon, not a card of a few colours.
    ASSERT_EQ(XGetWindowProperty(x.display, x.window, icon, 2, 256 * 256, False, XA_CARDINAL, &type, &format, &count,
                                 &after, &data),
              Success);
    ASSERT_EQ(count, 256u * 256u);
    const auto* pixels = reinterpret_cast<const unsigned long*>(data);
    // The set keeps each pixel value once, so its size is the number of different colours.
    EXPECT_GT(std::set<unsigned long>(pixels, pixels + count).size(), 100u);
    XFree(data);
}

TEST_F(WindowSmokeTest, FullScreenCoversTheDisplayAndGoesBackWithoutAWindowManager) {
    auto game = open();
    ASSERT_TRUE(game);
    Player player(*game);
    player.frames(5);
    const XWindow x = xWindowOf(*game);
    ASSERT_TRUE(x.display);
    const ScreenArea windowed = realSize(x);
    // The second round shows that going back leaves the window able to switch again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        player.key(SDL_SCANCODE_F11);
        player.frames(10);
        EXPECT_TRUE(game->isFullscreen());
        EXPECT_EQ(realSize(x), displaySize());
        EXPECT_EQ(sdlSize(*game), displaySize());
        EXPECT_EQ(drawnSize(*game), displaySize()) << "the frame is drawn for the window's real size";

        player.key(SDL_SCANCODE_F11);
        player.frames(10);
        EXPECT_FALSE(game->isFullscreen());
        EXPECT_EQ(realSize(x), windowed);
        EXPECT_EQ(sdlSize(*game), windowed);
        EXPECT_EQ(drawnSize(*game), windowed);
    }
}

TEST_F(WindowSmokeTest, SizePlaceAndFullScreenAreKeptForTheNextLaunch) {
    {
        auto game = open();
        ASSERT_TRUE(game);
        SDL_SetWindowSize(game->window(), 600, 800);
        SDL_SetWindowPosition(game->window(), 50, 40);
        // The frames let the new size and place reach the game before the scope closes it.
        Player(*game).frames(5);
    }
    {
        auto game = open();
        ASSERT_TRUE(game);
        Player player(*game);
        player.frames(5);
        EXPECT_EQ(realSize(xWindowOf(*game)), (ScreenArea{0, 0, 600, 800}));
        int x = 0, y = 0;
        SDL_GetWindowPosition(game->window(), &x, &y);
        EXPECT_EQ(x, 50);
        EXPECT_EQ(y, 40);
        // Left full screen on purpose: the next launch must restore both this state and the
        // windowed size beneath it.
        player.key(SDL_SCANCODE_F11);
        player.frames(5);
    }
    // Closed full screen: opened full screen, and F11 goes back to the size
    // it had before.
    auto game = open();
    ASSERT_TRUE(game);
    Player player(*game);
    player.frames(5);
    EXPECT_TRUE(game->isFullscreen());
    EXPECT_EQ(realSize(xWindowOf(*game)), displaySize());
    player.key(SDL_SCANCODE_F11);
    player.frames(5);
    // 600 by 800 has now outlived a launch that ended full screen, so the display's size was not
    // kept in its place.
    EXPECT_EQ(realSize(xWindowOf(*game)), (ScreenArea{0, 0, 600, 800}));
}

}  // namespace
