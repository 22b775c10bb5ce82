/*
 * Checks how window pixels become design points, how large the first window is, and how elapsed
 * time turns into logic frames. Presses go through a real hidden SDL window and its software
 * renderer, whose logical size makes SDL rescale the event before touchAt sees it. The other tests
 * call the mapping, sizing and clock functions directly with plain numbers. The clock takes its
 * time as an argument, so ten seconds or a long stall is simulated without waiting. Its restart
 * comes before the first framesDue in each test.
 */
#include "backends/sdl/FrameClock.h"
#include "backends/sdl/ViewMapping.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// Window y grows downwards and design y upwards, so a press at y 0 in a window of the design's
// size expects y 1136.
struct PressCase {
    const char* name;
    int windowWidth, windowHeight;
    int x, y;                     // window pixels
    std::optional<Point> design;  // nothing: no touch
};

// The whole chain: SDL's own letterboxing of the window onto the design
// area, then the design point (or none) of the press.
TEST(ViewMappingTest, WindowPressBecomesADesignTouchOrNoneInAStrip) {
    // The strips follow from the sizes: 1000 wide leaves (1000 - 640) / 2 = 180 pixels on each
    // side, so x 180 is the picture's first column and 179 is outside. 2000 high leaves 432 above
    // and below. At half size, pixel 500 is 1000 points down, hence y 1136 - 1000 = 136.
    const std::vector<PressCase> cases{
        {"same size: top-left pixel", 640, 1136, 0, 0, Point{0, 1136}},
        {"same size: bottom-right pixel", 640, 1136, 639, 1135, Point{639, 1}},
        {"half size: centre", 320, 568, 160, 284, Point{320, 568}},
        {"half size: one pixel is two points", 320, 568, 10, 500, Point{20, 136}},
        {"pillar-box: inside", 1000, 1136, 180 + 320, 568, Point{320, 568}},
        {"pillar-box: left edge of the picture", 1000, 1136, 180, 100, Point{0, 1036}},
        {"pillar-box: left strip", 1000, 1136, 179, 568, std::nullopt},
        {"pillar-box: right strip", 1000, 1136, 180 + 640, 568, std::nullopt},
        {"letter-box: inside", 640, 2000, 320, 432 + 568, Point{320, 568}},
        {"letter-box: top strip", 640, 2000, 320, 431, std::nullopt},
        {"letter-box: bottom strip", 640, 2000, 320, 432 + 1136, std::nullopt},
        {"wide and scaled: centre", 1920, 1080, 960, 540, Point{320, 568}},
        {"wide and scaled: far left", 1920, 1080, 5, 540, std::nullopt},
    };
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Window* window = SDL_CreateWindow("mapping", 0, 0, c.windowWidth, c.windowHeight, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        // This must precede the push: SDL converts mouse coordinates to the logical size while the
        // event is being queued, and only for events carrying this renderer's window ID.
        SDL_RenderSetLogicalSize(renderer, 640, 1136);

        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.windowID = SDL_GetWindowID(window);
        press.button.button = SDL_BUTTON_LEFT;
        press.button.state = SDL_PRESSED;
        press.button.x = c.x;
        press.button.y = c.y;
        SDL_PushEvent(&press);
        SDL_Event received{};
        // Skips whatever else SDL queued in the meantime. If the queue runs dry first, the type
        // check after the loop fails.
        while (SDL_PollEvent(&received) && received.type != SDL_MOUSEBUTTONDOWN) {
        }
        ASSERT_EQ(received.type, SDL_MOUSEBUTTONDOWN);
        const std::optional<Point> design = touchAt(received.button.x, received.button.y);
        ASSERT_EQ(design.has_value(), c.design.has_value()) << received.button.x << "," << received.button.y;
        if (design) {
            // Event coordinates are whole numbers, so a scaled window can lose up to a point.
            EXPECT_NEAR(design->x, c.design->x, 1.0f);
            EXPECT_NEAR(design->y, c.design->y, 1.0f);
        }
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Unlike a new press, a held touch outside the picture still gives a point, each axis clamped by
// itself: 2000 down would be y -864 and becomes 0.
TEST(ViewMappingTest, HeldTouchDraggedOutStaysOnTheEdge) {
    EXPECT_EQ(heldTouchAt(-50, 2000).x, 0);
    EXPECT_EQ(heldTouchAt(-50, 2000).y, 0);
    EXPECT_EQ(heldTouchAt(900, -10).x, 640);
    EXPECT_EQ(heldTouchAt(900, -10).y, 1136);
    EXPECT_EQ(heldTouchAt(100, 136).y, 1000);
}

TEST(ViewMappingTest, FirstWindowFitsTheScreenInPortrait) {
    struct SizeCase {
        int usableWidth, usableHeight, width, height;
    };
    // Nine tenths of 1050 is 945, and 945 * 640 / 1136 = 532.4 gives width 532. Nine tenths of 600
    // is 540, whose height 958.5 rounds up to 959.
    for (const SizeCase c : std::vector<SizeCase>{
             {2560, 1600, 640, 1136},  // room enough: one point per pixel
             {1920, 1050, 532, 945},   // a laptop: scaled to nine tenths of the height
             {600, 1900, 540, 959},    // a narrow screen: scaled to its width
             {0, 0, 113, 200},         // no answer from the system: still a window
         }) {
        const WindowSize size = firstWindowSize(c.usableWidth, c.usableHeight);
        EXPECT_EQ(size.width, c.width) << c.usableWidth << "x" << c.usableHeight;
        EXPECT_EQ(size.height, c.height) << c.usableWidth << "x" << c.usableHeight;
    }
}

// Drives the clock as a display of the given refresh rate would, for ten
// seconds, and counts the logic frames.
int framesInTenSeconds(double refreshHz) {
    constexpr std::uint64_t kTicks = 1'000'000'000;
    FrameClock clock(kTicks);
    clock.restart(0);
    int frames = 0;
    // The call at time 0 already yields a frame. At 30 Hz each later call has to yield two, which
    // the catch-up limit must allow.
    for (double t = 0; t < 10.0; t += 1.0 / refreshHz)
        frames += clock.framesDue(std::uint64_t(t * kTicks));
    return frames;
}

TEST(FrameClockTest, SixtyFramesASecondWhateverTheRefreshRate) {
    for (double hz : {30.0, 59.94, 60.0, 75.0, 144.0, 240.0, 1000.0})
        EXPECT_NEAR(framesInTenSeconds(hz), 600, 1) << hz << " Hz";
}

TEST(FrameClockTest, StallCatchesUpABoundedNumberOfFramesThenGoesOn) {
    constexpr std::uint64_t kTicks = 60'000;  // 1000 ticks a frame
    FrameClock clock(kTicks);
    clock.restart(0);
    EXPECT_EQ(clock.framesDue(0), 1);
    EXPECT_EQ(clock.framesDue(999), 0);
    EXPECT_EQ(clock.framesDue(1000), 1);
    // Two seconds lost: a few frames at once, not a hundred and twenty.
    EXPECT_EQ(clock.framesDue(121'000), FrameClock::kMaxCatchUp);
    EXPECT_EQ(clock.framesDue(121'500), 0);
    // The backlog is dropped, not spread over later calls: after the stall at 121'000 the next
    // single frame comes one frame length later.
    EXPECT_EQ(clock.framesDue(122'000), 1);
    EXPECT_EQ(clock.nextDue(), 123'000u);
}

TEST(FrameClockTest, RestartAfterTheBackgroundRunsOneFrameNotABurst) {
    FrameClock clock(60'000);
    clock.restart(0);
    clock.framesDue(5'000);
    // Without this restart the 895'000 ticks since the last call would count as a stall and give a
    // burst of catch-up frames.
    clock.restart(900'000);
    EXPECT_EQ(clock.framesDue(900'000), 1);
    EXPECT_EQ(clock.framesDue(900'999), 0);
    EXPECT_EQ(clock.framesDue(901'000), 1);
}

}  // namespace
