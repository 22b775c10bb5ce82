#include "tools/assetgen/art/AppIcon.h"
#include "tools/assetgen/kit/Style.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <tuple>

namespace {

// The icon at `side`, shrunk from the 512-pixel one by averaging the big
// pixels each small one covers: what the same drawing looks like at that size.
Image shrunk(const Image& big, int side) {
    Image small(side, side, {0, 0, 0, 0});
    const auto from = [&](int i) { return i * big.width() / side; };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            double r = 0, g = 0, b = 0, a = 0, count = 0;
            for (int by = from(y); by < from(y + 1); ++by)
                for (int bx = from(x); bx < from(x + 1); ++bx) {
                    const Colour c = big.at(bx, by);
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a, ++count;
                }
            const auto channel = [](double v) { return static_cast<std::uint8_t>(std::lround(v)); };
            if (a > 0) small.set(x, y, {channel(r / a), channel(g / a), channel(b / a), channel(a / count)});
        }
    return small;
}

// How far two pictures of one size are apart: the mean difference of a
// channel (colours weighted by how opaque they are), 0 to 255.
double difference(const Image& a, const Image& b) {
    double total = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const Colour p = a.pixels()[i], q = b.pixels()[i];
        total += std::abs(p.r * p.a - q.r * q.a) / 255.0 + std::abs(p.g * p.a - q.g * q.a) / 255.0 +
                 std::abs(p.b * p.a - q.b * q.a) / 255.0 + std::abs(p.a - q.a);
    }
    return total / (4.0 * a.pixels().size());
}

// The ink outline, or at the small sizes ink blended into the tile's edge:
// far darker than the tile's blue either way.
bool isOutline(Colour c) {
    return c.a > 128 && c.r + c.g + c.b < 300;
}

bool isGold(Colour c) {
    return c.a > 200 && c.r > 200 && c.g > 140 && c.b < 90;
}

// A drawing, not a card: many colours at the smallest size too (a name card
// had three), the tile closed by the ink outline, the gold coin on it.
class AppIconSizes : public testing::TestWithParam<int> {};

TEST_P(AppIconSizes, IsTheDrawingWithItsOutlineAndCoinAndTheSameAsTheBiggest) {
    const int side = GetParam();
    const Image icon = paintAppIcon(side, IconFrame::Tile);
    ASSERT_EQ(icon.width(), side);
    ASSERT_EQ(icon.height(), side);
    std::set<std::tuple<int, int, int, int>> colours;
    int gold = 0;
    for (Colour c : icon.pixels()) {
        colours.insert({c.r, c.g, c.b, c.a});
        gold += isGold(c);
    }
    EXPECT_GE(colours.size(), side < 32 ? 60u : 200u) << side;
    EXPECT_GT(gold, side * side / 40) << side << ": the coin is not there";
    // Walking in from the middle of the left edge: a clear margin (at menu
    // sizes, where a pixel of it shows), then the outline.
    int x = 0;
    while (x < side / 2 && icon.at(x, side / 2).a < 128)
        ++x;
    if (side >= 32) {
        EXPECT_GT(x, 0) << side << ": no margin round the tile";
    }
    EXPECT_TRUE(isOutline(icon.at(x, side / 2)) || isOutline(icon.at(x + 1, side / 2))) << side << ": no outline";
    EXPECT_LT(difference(icon, shrunk(paintAppIcon(512, IconFrame::Tile), side)), side == 16  ? 16.0
                                                                                  : side < 32 ? 9.0
                                                                                              : 3.0)
        << side << " is not the same drawing as 512";
}

INSTANTIATE_TEST_SUITE_P(EverySize, AppIconSizes, testing::Values(16, 24, 32, 48, 64, 128, 256, 512));

// A phone may cut a maskable icon to any shape inside the middle circle of
// four fifths of its side: the coin stays inside it, the blue reaches every
// corner.
TEST(AppIcon, TheMaskableOneKeepsTheCoinInsideTheSafeCircle) {
    const int side = 512;
    const Image icon = paintAppIcon(side, IconFrame::Maskable);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double fromMiddle = std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0);
            if (isGold(icon.at(x, y))) {
                ASSERT_LT(fromMiddle, side * 0.4) << x << "," << y;
            }
        }
    for (auto [x, y] : {std::pair{0, 0}, {side - 1, 0}, {0, side - 1}, {side - 1, side - 1}})
        EXPECT_EQ(icon.at(x, y).a, 255) << x << "," << y;
}

TEST(AppIcon, TheScalableOneIsAnSvgOfTheDrawing) {
    const auto path = std::filesystem::temp_directory_path() / "stash-icon-test.svg";
    ASSERT_TRUE(writeAppIconSvg(path, 256));
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    std::filesystem::remove(path);
    const std::string svg = text.str();
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("width=\"256px\""), std::string::npos);
    EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos);
    // Drawn as shapes (paths), not as a picture inside the file.
    EXPECT_NE(svg.find("<path"), std::string::npos);
    EXPECT_EQ(svg.find("<image"), std::string::npos);
}

TEST(AppIcon, ASvgThatCannotBeWrittenIsSaid) {
    EXPECT_FALSE(writeAppIconSvg("/nonexistent-folder/icon.svg", 256));
}

}  // namespace
