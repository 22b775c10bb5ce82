#include "backends/sdl/ViewMapping.h"
#include "web/CanvasMapping.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Where a press at a CSS pixel of a canvas of this size lands on the design
// area, as the browser game takes it: nothing in a bar.
std::optional<Point> pressAt(float width, float height, int cssX, int cssY) {
    const DesignPixel pixel = designPixelAt(fitDesignArea(width, height), cssX, cssY);
    return touchAt(pixel.column, pixel.row);
}

}  // namespace

TEST(CanvasMapping, PressesLandOnTheDesignPointDrawnUnderThemInAnyWindow) {
    struct Case {
        const char* window;
        float width, height;
        int cssX, cssY;
        std::optional<Point> landsAt;
    };
    const Case cases[] = {
        // One design point a pixel: the canvas row 996 is design y 140.
        {"portrait, exact", 640, 1136, 320, 996, Point{320, 140}},
        {"portrait, top left", 640, 1136, 0, 0, Point{0, 1136}},
        {"portrait, bottom right", 640, 1136, 639, 1135, Point{639, 1}},
        // A tall phone: 82-pixel bars above and below.
        {"tall, on the area", 640, 1300, 320, 82 + 996, Point{320, 140}},
        {"tall, top bar", 640, 1300, 320, 40, std::nullopt},
        {"tall, bottom bar", 640, 1300, 320, 1259, std::nullopt},
        {"tall, last row above the bottom bar", 640, 1300, 320, 1217, Point{320, 1}},
        // A landscape desktop: the area 405.6 pixels wide in the middle.
        {"landscape, centre", 1280, 720, 640, 360, Point{320, 568}},
        {"landscape, left bar", 1280, 720, 100, 360, std::nullopt},
        {"landscape, right bar", 1280, 720, 1200, 360, std::nullopt},
        {"landscape, just inside the left edge", 1280, 720, 437, 360, Point{0, 568}},
        {"landscape, just left of the area", 1280, 720, 436, 360, std::nullopt},
        // Twice the design size: two pixels a point.
        {"double", 1280, 2272, 641, 1993, Point{320, 140}},
        {"empty canvas", 0, 0, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Point> landed = pressAt(c.width, c.height, c.cssX, c.cssY);
        ASSERT_EQ(landed.has_value(), c.landsAt.has_value()) << c.window;
        if (!landed) continue;
        EXPECT_EQ(landed->x, c.landsAt->x) << c.window;
        EXPECT_EQ(landed->y, c.landsAt->y) << c.window;
    }
}

TEST(CanvasMapping, AHeldTouchDraggedIntoABarStaysOnTheAreasEdge) {
    const CanvasFit fit = fitDesignArea(1280, 720);
    const DesignPixel left = designPixelAt(fit, 10, 360);
    const Point edge = heldTouchAt(left.column, left.row);
    EXPECT_EQ(edge.x, 0);
    EXPECT_EQ(edge.y, 568);
}

TEST(CanvasMapping, AFingersFractionGivesBackTheWholePixelItCameFrom) {
    // Single precision loses the last bit on many of these; the pixel must
    // come back all the same, or a tap lands one row off.
    for (int size : {360, 600, 640, 720, 800, 1136, 1300, 2272}) {
        int wrong = 0;
        for (int pixel = 0; pixel < size; ++pixel)
            if (cssPixelOfFraction(float(double(pixel) / size), size) != pixel) ++wrong;
        EXPECT_EQ(wrong, 0) << size;
    }
}
