/*
 * Checks the two rectangle calculations behind redrawing only part of a frame. changedArea
 * compares the calls of the frame before with those of the frame now, and exactlyDrawnArea widens
 * an area until the copies that cannot be cut exactly lie whole inside it. Both tests build their
 * calls with copyAt and compare with rectangles worked out by hand.
 */
#include "backends/sdl/DrawCalls.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The source is a fixed 10 by 10 square, so the default size draws one to one, while any other
// size makes a scaled copy.
DrawCall copyAt(float x, float y, std::uint64_t picture = 1, float size = 10) {
    DrawCall call;
    call.picture = picture;
    call.source = {0, 0, 10, 10};
    call.target = {x, y, size, size};
    call.colour.a = 255;
    return call;
}

struct AreaCase {
    const char* name;
    std::vector<DrawCall> before, now;
    std::optional<SDL_Rect> area;
};

TEST(DrawCallsTest, ChangedAreaCoversWhatMovedCameOrWentAndNothingElse) {
    DrawCall faded = copyAt(300, 300);
    faded.colour.a = 128;
    // Expected areas have one spare pixel on each side. In the moved case the old and new places
    // span x 100 to 130 and y 100 to 110, which gives 99, 99 and 32 by 12.
    const std::vector<AreaCase> cases{
        {"the same frame", {copyAt(0, 0), copyAt(100, 100)}, {copyAt(0, 0), copyAt(100, 100)}, std::nullopt},
        {"moved: where it was and where it is",
         {copyAt(0, 0), copyAt(100, 100)},
         {copyAt(0, 0), copyAt(120, 100)},
         SDL_Rect{99, 99, 32, 12}},
        {"another picture in the same place", {copyAt(100, 100, 1)}, {copyAt(100, 100, 2)}, SDL_Rect{99, 99, 12, 12}},
        {"faded", {copyAt(0, 0), copyAt(300, 300)}, {copyAt(0, 0), faded}, SDL_Rect{299, 299, 12, 12}},
        {"one gone from the middle: only its place",
         {copyAt(0, 0), copyAt(200, 200), copyAt(400, 400)},
         {copyAt(0, 0), copyAt(400, 400)},
         SDL_Rect{199, 199, 12, 12}},
        {"one come at the end", {copyAt(0, 0)}, {copyAt(0, 0), copyAt(50, 60)}, SDL_Rect{49, 59, 12, 12}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<SDL_Rect> area = changedArea(c.before, c.now);
        // A mismatch ends the test here, so c.area is not read below when it is empty.
        ASSERT_EQ(area.has_value(), c.area.has_value());
        if (area) {
            EXPECT_TRUE(SDL_RectEquals(&*area, &*c.area))
                << area->x << "," << area->y << " " << area->w << "x" << area->h;
        }
    }
}

TEST(DrawCallsTest, AreaGrowsToWholeScaledOrTurnedCopiesItTouches) {
    const SDL_Rect design{0, 0, 640, 1136};
    DrawCall scaled = copyAt(100, 100, 1, 200);  // ten pixels shown at 200
    DrawCall turned = copyAt(500, 500);
    turned.kind = DrawCall::Kind::TurnedCopy;
    turned.degrees = 45;
    turned.centre = {5, 5};
    const std::vector<DrawCall> calls{copyAt(0, 0, 1, 10), scaled, turned};
    EXPECT_TRUE(copyAt(0, 0).cutsExactly());
    EXPECT_FALSE(scaled.cutsExactly());
    EXPECT_FALSE(turned.cutsExactly());
    // Touching the scaled copy: all of it, and the exact copy stays cut.
    const SDL_Rect grown = exactlyDrawnArea({0, 0, 110, 110}, calls, design);
    const SDL_Rect scaledBox = scaled.bounds();
    EXPECT_TRUE(SDL_HasIntersection(&grown, &scaledBox));
    // A union equal to grown shows that grown already holds the whole scaled box.
    SDL_Rect both{};
    SDL_UnionRect(&grown, &scaledBox, &both);
    EXPECT_TRUE(SDL_RectEquals(&both, &grown));
    EXPECT_EQ(grown.x, 0);
    EXPECT_EQ(grown.y, 0);
    // A turned copy's box holds its turned corners: half a diagonal from
    // its centre.
    const SDL_Rect turnedBox = turned.bounds();
    // The centre is 500 + 5, and half the diagonal of a 10 pixel square is about 7.07.
    EXPECT_LE(turnedBox.x, 505 - 7);
    EXPECT_GE(turnedBox.x + turnedBox.w, 505 + 7);
    // Within the design area always.
    const SDL_Rect edge = exactlyDrawnArea({0, 0, 5, 5}, {copyAt(-50, -50, 1, 100)}, design);
    // The copy spans -50 to 50. Cut at the design's edge and with its spare pixel, that leaves 0
    // to 51.
    const SDL_Rect inside{0, 0, 51, 51};
    EXPECT_TRUE(SDL_RectEquals(&edge, &inside)) << edge.x << "," << edge.y << " " << edge.w << "x" << edge.h;
}

}  // namespace
