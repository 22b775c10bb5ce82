#include "backends/headless/HeadlessPlatform.h"
#include "backends/sdl/PictureDecoder.h"
#include "backends/sdl/SdlRenderer.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "tests/sdl/SdlFixtures.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

namespace {

// Pictures whose halves or quarters differ, so a mirror, a turn or a cut
// shows in the colours where they land.
class SdlRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = new TempFolder("stash-renderer");
        const auto& dir = s_folder->path();
        // 40 x 20: left half red, right half blue.
        writePicture(dir / "halves.png", 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
        writePicture(dir / "white.png", 20, 20, [](int, int) { return kWhite; });
        writePicture(dir / "red.png", 10, 10, [](int, int) { return kRed; });
        writePicture(dir / "blue.png", 10, 10, [](int, int) { return kBlue; });
        // 20 x 20 quarters: red top left, green top right, blue bottom left,
        // white bottom right.
        writePicture(dir / "quarters.png", 20, 20, [](int x, int y) {
            if (y < 10) return x < 10 ? kRed : kGreen;
            return x < 10 ? kBlue : kWhite;
        });
        // A sound header (30 x 30) over a body that does not decode.
        std::ifstream sound(dir / "white.png", std::ios::binary);
        std::string header(33, '\0');
        sound.read(header.data(), header.size());
        header[19] = 30, header[23] = 30;
        std::ofstream(dir / "broken.png", std::ios::binary) << header << "not a picture";
        // Sound pictures whose header (with its checksum right) claims
        // 40000 x 40000 pixels, decoding which would ask for 6 GiB, and
        // 3000 x 3000, each side allowed but not so many pixels in all.
        std::ifstream whole(dir / "white.png", std::ios::binary);
        const std::string white((std::istreambuf_iterator<char>(whole)), {});
        for (const auto& [name, side] : {std::pair{"huge.png", 40000u}, std::pair{"wide.png", 3000u}}) {
            std::string claiming = white;
            auto put32 = [&](std::size_t at, Uint32 value) {
                for (int i = 0; i < 4; ++i)
                    claiming[at + i] = char(value >> (24 - 8 * i));
            };
            put32(16, side), put32(20, side);
            put32(29, SDL_crc32(0, claiming.data() + 12, 17));
            std::ofstream(dir / name, std::ios::binary) << claiming;
        }
    }
    static void TearDownTestSuite() { delete s_folder; }

    // Takes the folder's path, so SetUpTestSuite must have run first.
    SdlRendererTest() : m_platform(s_folder->path()) {}

    // The position is in the parent's space, with y going up, and says where the anchor lands: {0,
    // 0} puts the sprite's bottom-left corner there, {0.5, 0.5} its centre.
    Sprite* add(Node& parent, const std::string& file, Point position, Point anchor = {0.5f, 0.5f}, int z = 0) {
        Sprite* sprite = parent.addChild(Sprite::create(file), z);
        sprite->setPosition(position);
        sprite->setAnchorPoint(anchor.x, anchor.y);
        return sprite;
    }
    // Each call draws with a new renderer on a new surface, so no texture is carried over from one
    // draw to the next; the assets are the same ones throughout the test.
    DrawnFrame draw() { return DrawnFrame(m_scene, m_platform.assets()); }

    static TempFolder* s_folder;
    HeadlessPlatform m_platform;
    Scene m_scene;
};

TempFolder* SdlRendererTest::s_folder = nullptr;

struct Sample {
    // In design points, origin bottom left.
    Point at;
    Colour colour;
};

void expectColours(const DrawnFrame& frame, const std::vector<Sample>& samples) {
    for (const Sample& sample : samples)
        EXPECT_EQ(frame.at(sample.at.x, sample.at.y), sample.colour) << "at " << sample.at.x << "," << sample.at.y;
}

struct PlacementCase {
    const char* name;
    std::function<void(Sprite&)> arrange;
    // Black samples lie just outside the sprite, so one drawn too large or out of place fails too.
    std::vector<Sample> samples;
};

// halves.png is 40 x 20. Anchored bottom left at (100, 100) it covers x 100..140 and y 100..120,
// so 99 and 121 must stay black. At twice the size about (320, 568) it covers x 280..360 and y
// 548..588, so 278 and 590 must. Positive turns go clockwise: about the bottom-left corner a
// quarter turn lays the picture over x 100..120 and y 60..100, the red half uppermost.
TEST_F(SdlRendererTest, SpriteLandsWhereItsAnchorScaleTurnAndMirrorPutIt) {
    const std::vector<PlacementCase> cases{
        {"bottom-left anchor",
         [](Sprite& s) { s.setPosition(100, 100), s.setAnchorPoint(0, 0); },
         {{{110, 110}, kRed}, {{130, 110}, kBlue}, {{99, 110}, kBlack}, {{110, 121}, kBlack}}},
        {"top-right anchor",
         [](Sprite& s) { s.setPosition(100, 100), s.setAnchorPoint(1, 1); },
         {{{70, 90}, kRed}, {{90, 90}, kBlue}, {{101, 90}, kBlack}, {{70, 79}, kBlack}}},
        {"centre anchor at twice the size",
         [](Sprite& s) { s.setPosition(320, 568), s.setScale(2); },
         {{{282, 550}, kRed}, {{358, 586}, kBlue}, {{278, 568}, kBlack}, {{320, 590}, kBlack}}},
        {"mirrored",
         [](Sprite& s) { s.setPosition(100, 100), s.setAnchorPoint(0, 0), s.setFlippedX(true); },
         {{{110, 110}, kBlue}, {{130, 110}, kRed}}},
        {"quarter turn about the centre: the left half goes on top",
         [](Sprite& s) { s.setPosition(320, 568), s.setRotation(90); },
         {{{320, 585}, kRed}, {{320, 550}, kBlue}, {{335, 568}, kBlack}}},
        {"quarter turn about the bottom-left corner",
         [](Sprite& s) { s.setPosition(100, 100), s.setAnchorPoint(0, 0), s.setRotation(90); },
         {{{110, 95}, kRed}, {{110, 65}, kBlue}, {{110, 105}, kBlack}, {{130, 95}, kBlack}}},
        {"half turn mirrored looks like upside down only",
         [](Sprite& s) { s.setPosition(320, 568), s.setRotation(180), s.setFlippedX(true); },
         {{{305, 568}, kRed}, {{335, 568}, kBlue}}},
        {"negative scale is a half turn",
         [](Sprite& s) { s.setPosition(320, 568), s.setScale(-1); },
         {{{305, 568}, kBlue}, {{335, 568}, kRed}}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A scene for each case, so no sprite of the case before is left in the picture.
        Scene scene;
        Sprite* sprite = scene.addChild(Sprite::create("halves.png"));
        c.arrange(*sprite);
        expectColours(DrawnFrame(scene, m_platform.assets()), c.samples);
    }
}

TEST_F(SdlRendererTest, PictureFarLargerThanTheDesignAreaShowsItsVisiblePartInPlace) {
    // The quarters at 40 times their size: 800 x 800 about the centre, so
    // the picture runs past both sides; its quarters meet at the centre.
    const std::vector<PlacementCase> cases{
        {"scaled",
         [](Sprite& s) { s.setScale(40); },
         {{{290, 600}, kRed},
          {{350, 600}, kGreen},
          {{290, 536}, kBlue},
          {{350, 536}, kWhite},
          {{1, 960}, kRed},
          {{638, 170}, kWhite},
          {{320, 969}, kBlack},
          {{320, 166}, kBlack}}},
        {"scaled and mirrored",
         [](Sprite& s) { s.setScale(40), s.setFlippedX(true); },
         {{{290, 600}, kGreen}, {{350, 600}, kRed}, {{1, 170}, kWhite}, {{638, 960}, kRed}}},
        {"scaled and turned a quarter: the red quarter goes top right",
         [](Sprite& s) { s.setScale(40), s.setRotation(90); },
         {{{350, 600}, kRed}, {{290, 600}, kBlue}, {{350, 536}, kGreen}, {{290, 536}, kWhite}, {{638, 960}, kRed}}},
        {"scaled off the top: the bottom quarters show below the edge",
         [](Sprite& s) { s.setPosition(320, 1136 + 300), s.setScale(40); },
         {{{290, 1130}, kBlue}, {{350, 1130}, kWhite}, {{315, 1033}, kBlack}, {{350, 1039}, kWhite}}},
        {"wholly outside", [](Sprite& s) { s.setPosition(-500, 568), s.setScale(10); }, {{{1, 568}, kBlack}}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Sprite* sprite = scene.addChild(Sprite::create("quarters.png"));
        sprite->setPosition(320, 568);
        c.arrange(*sprite);
        expectColours(DrawnFrame(scene, m_platform.assets()), c.samples);
    }
}

TEST_F(SdlRendererTest, ScaledPicturesAreFilteredAndPicturesAtTheirOwnSizeKeepExactPixels) {
    // The red and blue halves meet at x 20 of the picture: a scaled copy
    // shades from one to the other over a few pixels there (no blocks), a
    // copy at its own size switches between two neighbouring pixels.
    struct Case {
        const char* name;
        float scale;
        float meetX;  // where the halves meet on the design area
        bool blended;
    };
    const std::vector<Case> cases{
        {"own size", 1, 120, false},
        {"four times", 4, 180, true},
        {"two and a half times", 2.5f, 150, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        add(scene, "halves.png", {100, 100}, {0, 0})->setScale(c.scale);
        const DrawnFrame frame(scene, m_platform.assets());
        const Colour left = frame.at(c.meetX - 1, 101), right = frame.at(c.meetX, 101);
        if (!c.blended) {
            EXPECT_EQ(left, kRed);
            EXPECT_EQ(right, kBlue);
            continue;
        }
        const Colour& mixed = c.scale > 1 ? left : right;
        EXPECT_GT(mixed.r, 0);
        EXPECT_GT(mixed.b, 0);
    }
}

TEST_F(SdlRendererTest, OpacityBlendsOverWhatIsBeneath) {
    // White at 128 of 255 over the black background gives a grey of about 128.
    add(m_scene, "white.png", {100, 100})->setOpacity(128);
    add(m_scene, "white.png", {200, 100})->setOpacity(0);
    // A picture with see-through pixels lets what is beneath show there,
    // whole or turned; an opaque one covers it.
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGBA32);
    // Built by hand because writePicture makes each pixel opaque. The right ten columns are still
    // red but with alpha 0, so a renderer that ignored alpha would show red there.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            static_cast<Uint32*>(window->pixels)[y * window->pitch / 4 + x] =
                SDL_MapRGBA(window->format, 255, 0, 0, x < 10 ? 255 : 0);
    // The file must be there before the frame is drawn, as the sprites below refer to it by name.
    savePng(window, s_folder->path() / "window.png");
    SDL_FreeSurface(window);
    // The row at 400 is turned by 360 degrees: it looks the same as the row at 300 but is asked
    // for as a turn.
    for (float y : {300.0f, 400.0f}) {
        // Doubled, the blue picture covers x 305..325 and the window x 300..320 with its opaque
        // half ending at 310. So 305 shows red over blue, and 315 shows blue through the clear
        // half.
        add(m_scene, "blue.png", {315, y})->setScale(2);
        add(m_scene, "window.png", {310, y}, {0.5f, 0.5f}, 1)->setRotation(y == 400 ? 360 : 0);
    }
    add(m_scene, "white.png", {500, 300});
    add(m_scene, "red.png", {500, 300}, {0.5f, 0.5f}, 1);
    DrawnFrame frame = draw();
    // One step of tolerance for rounding in the blend.
    EXPECT_NEAR(frame.redAt(100, 100), 128, 1);
    EXPECT_EQ(frame.at(200, 100), kBlack);
    EXPECT_EQ(frame.at(305, 300), kRed);
    EXPECT_EQ(frame.at(315, 300), kBlue);
    EXPECT_EQ(frame.at(315, 400), kBlue);
    EXPECT_EQ(frame.at(500, 300), kRed);
    EXPECT_EQ(frame.at(508, 300), kWhite);
}

TEST_F(SdlRendererTest, RegionShowsOnlyItsPartOfThePicture) {
    struct RegionCase {
        const char* name;
        // In picture pixels from the top-left corner, y going down, unlike design points: {10, 0,
        // 10, 10} is the green quarter.
        Rect region;
        bool mirrored;
        std::vector<Sample> samples;
    };
    const std::vector<RegionCase> cases{
        {"top-right quarter", {10, 0, 10, 10}, false, {{{205, 205}, kGreen}, {{212, 205}, kBlack}}},
        {"bottom half", {0, 10, 20, 10}, false, {{{205, 205}, kBlue}, {{215, 205}, kWhite}, {{205, 212}, kBlack}}},
        // A bar growing past the picture's edge shows the picture, unstretched.
        {"past the right edge", {10, 0, 20, 10}, false, {{{205, 205}, kGreen}, {{215, 205}, kBlack}}},
        {"nothing yet", {0, 0, 0, 10}, false, {{{200, 205}, kBlack}}},
        {"top half mirrored", {0, 0, 20, 10}, true, {{{205, 205}, kGreen}, {{215, 205}, kRed}}},
    };
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Sprite* sprite = scene.addChild(Sprite::create("quarters.png", c.region));
        // With the bottom-left corner fixed at (200, 200), what is cut off is missing on the
        // right. Twenty columns from column 10 leave ten in the picture, drawn at x 200..210, so
        // 215 is black; stretched to the full width they would be green there.
        sprite->setAnchorPoint(0, 0);
        sprite->setPosition(200, 200);
        sprite->setFlippedX(c.mirrored);
        expectColours(DrawnFrame(scene, m_platform.assets()), c.samples);
    }
}

TEST_F(SdlRendererTest, ChildrenStandInTheirParentsSpace) {
    // Unturned: the child sits on its parent's bottom-left corner.
    Sprite* plain = add(m_scene, "white.png", {100, 100});
    // The parent covers 90..110 each way, so the child lies over 90..100: red at (95, 95), white
    // at (105, 105).
    add(*plain, "red.png", {0, 0}, {0, 0});
    // Doubled and turned a quarter clockwise: that corner is now top left,
    // and the child turned and grew with it.
    Sprite* turned = add(m_scene, "white.png", {300, 300});
    turned->setScale(2);
    turned->setRotation(90);
    // The parent covers 280..320 each way and its bottom-left corner has gone to (280, 320). The
    // child, now 20 x 20, hangs from there over x 280..300 and y 300..320, which makes (290, 310)
    // red and (290, 290) white.
    add(*turned, "red.png", {0, 0}, {0, 0});
    // A turned child of a turned parent: the turns add up.
    Sprite* outer = add(m_scene, "white.png", {500, 300});
    outer->setRotation(45);
    // {10, 10} is the middle of the 20 x 20 parent, so the child turns about (500, 300). 45 + 45
    // degrees stand it upright with red on top; either turn lost would leave it slanting.
    Sprite* inner = add(*outer, "halves.png", {10, 10});
    inner->setRotation(45);
    // The parent's mirror is its own picture's, not its children's.
    Sprite* mirrored = add(m_scene, "white.png", {100, 500});
    mirrored->setFlippedX(true);
    // If the mirror reached the child, it would lie over x 100..110 and (105, 495) would be red.
    add(*mirrored, "red.png", {0, 0}, {0, 0});

    DrawnFrame frame = draw();
    EXPECT_EQ(frame.at(95, 95), kRed);
    EXPECT_EQ(frame.at(105, 105), kWhite);
    EXPECT_EQ(frame.at(290, 310), kRed);
    EXPECT_EQ(frame.at(290, 290), kWhite);
    EXPECT_EQ(frame.at(310, 310), kWhite);
    EXPECT_EQ(frame.at(325, 300), kBlack);
    EXPECT_EQ(frame.at(500, 312), kRed);
    EXPECT_EQ(frame.at(500, 288), kBlue);
    EXPECT_EQ(frame.at(95, 495), kRed);
    EXPECT_EQ(frame.at(105, 495), kWhite);
}

TEST_F(SdlRendererTest, DrawOrderFollowsZThenArrival) {
    struct OrderCase {
        const char* name;
        int redZ;
        int blueZ;
        Colour seen;
    };
    const std::vector<OrderCase> cases{
        {"higher z on top though added first", 1, 0, kRed},
        {"equal z: the later one on top", 0, 0, kBlue},
        {"negative z still by z", -2, -1, kBlue},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        // Both pictures are 10 x 10 in the same place, so whichever is drawn last hides the other
        // whole.
        scene.addChild(Sprite::create("red.png"), c.redZ)->setPosition(50, 50);
        scene.addChild(Sprite::create("blue.png"), c.blueZ)->setPosition(50, 50);
        EXPECT_EQ(DrawnFrame(scene, m_platform.assets()).at(50, 50), c.seen);
    }
}

TEST_F(SdlRendererTest, NegativeZChildrenDrawBeneathTheirParent) {
    Sprite* below = add(m_scene, "white.png", {100, 100});
    // {10, 10} is the parent's centre, (100, 100): the red child lies wholly behind the white
    // parent, which must cover it.
    add(*below, "red.png", {10, 10}, {0.5f, 0.5f}, -1);
    // Centred on (108, 108), half over the parent's corner, so the sample there has white beneath
    // it.
    add(*below, "blue.png", {18, 18}, {0.5f, 0.5f}, 1);
    DrawnFrame frame = draw();
    EXPECT_EQ(frame.at(100, 100), kWhite);
    EXPECT_EQ(frame.at(108, 108), kBlue);
}

TEST_F(SdlRendererTest, HiddenParentHidesItsChildrenButOpacityIsItsOwn) {
    Sprite* hidden = add(m_scene, "white.png", {100, 100});
    hidden->setVisible(false);
    // At the parent's centre, where it would show red if only the parent were hidden.
    add(*hidden, "red.png", {10, 10});
    Sprite* clear = add(m_scene, "white.png", {200, 100});
    // Opacity 0 makes the parent itself invisible, yet its child at (200, 100) is expected in full
    // red.
    clear->setOpacity(0);
    add(*clear, "red.png", {10, 10});
    DrawnFrame frame = draw();
    EXPECT_EQ(frame.at(100, 100), kBlack);
    EXPECT_EQ(frame.at(200, 100), kRed);
}

TEST_F(SdlRendererTest, PictureThatCannotBeShownDrawsAPlaceholderAndWarnsOnce) {
    ::testing::internal::CaptureStderr();
    add(m_scene, "missing.png", {50, 50});
    add(m_scene, "missing.png", {150, 50});
    add(m_scene, "broken.png", {300, 300}, {0, 0});
    add(m_scene, "huge.png", {500, 500});
    add(m_scene, "wide.png", {500, 700});
    draw();
    DrawnFrame frame = draw();
    const std::string warnings = ::testing::internal::GetCapturedStderr();

    // Without a size of its own, a missing picture marks its position.
    EXPECT_EQ(frame.at(50, 50), kPlaceholder);
    EXPECT_EQ(frame.at(150 + 30, 50 - 30), kPlaceholder);
    EXPECT_EQ(frame.at(150 + 34, 50), kBlack);
    // A picture with a size but no pixels fills its box.
    EXPECT_EQ(frame.at(301, 301), kPlaceholder);
    EXPECT_EQ(frame.at(328, 328), kPlaceholder);
    EXPECT_EQ(frame.at(331, 315), kBlack);
    // A header claiming too many pixels is refused before any decoding, and
    // by the decoder itself should the file change after its size was read.
    EXPECT_EQ(frame.at(500, 500), kPlaceholder);
    EXPECT_EQ(frame.at(500, 700), kPlaceholder);
    for (const char* file : {"huge.png", "wide.png"}) {
        EXPECT_EQ(decodePicture(s_folder->path() / file), nullptr) << file;
        EXPECT_NE(std::string(SDL_GetError()).find("is not a PNG of at most 4194304 pixels"), std::string::npos);
    }

    std::istringstream lines(warnings);
    int missing = 0, broken = 0, huge = 0, wide = 0;
    for (std::string line; std::getline(lines, line);) {
        missing += line.find("missing.png") != std::string::npos;
        broken += line.find("broken.png") != std::string::npos;
        huge += line.find("huge.png claims 40000 x 40000 pixels") != std::string::npos;
        wide += line.find(
                    "wide.png claims 3000 x 3000 pixels, more than a picture may have (4096 a side, "
                    "4194304 in all)") != std::string::npos;
    }
    EXPECT_EQ(missing, 1) << warnings;
    EXPECT_EQ(broken, 1) << warnings;
    EXPECT_EQ(huge, 1) << warnings;
    EXPECT_EQ(wide, 1) << warnings;
}

TEST_F(SdlRendererTest, PicturesDecodedAheadDrawAsTheOthersAndBrokenOnesStillWarnOnce) {
    // The decoder reports through SDL's event queue, which has to be running before the renderer
    // is made.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    add(m_scene, "halves.png", {100, 100}, {0, 0});
    add(m_scene, "quarters.png", {300, 300}, {0, 0});
    add(m_scene, "broken.png", {500, 500}, {0, 0});
    ::testing::internal::CaptureStderr();
    DrawnFrame frame(m_scene, m_platform.assets(), [&](SdlRenderer& drawing) {
        // With no picture named yet there is nothing to make, and the answer is false at once.
        EXPECT_FALSE(drawing.makeReadyTexture()) << "nothing was asked for";
        // Named ahead as the desktop does when a screen is built; the
        // second is asked for before the thread can have got to it.
        for (const char* file : {"halves.png", "broken.png", "quarters.png", "halves.png"})
            drawing.decodeAhead(file);
        // Each one decoded wakes the waiting game, which makes its texture
        // before the frame; the last is left for the frame to take over.
        int made = 0;
        // One event may find several pictures ready, so the inner loop takes what there is, up to
        // two. The second wait still needs an event of its own, even if both textures were made
        // after the first.
        for (int woken = 0; woken < 2; ++woken) {
            SDL_Event event;
            // On a timeout the assertion leaves only this callback; the frame is still drawn and
            // the checks after it still run.
            ASSERT_EQ(SDL_WaitEventTimeout(&event, 10000), 1) << "no word from the decoder";
            while (made < 2 && drawing.makeReadyTexture())
                ++made;
        }
        EXPECT_EQ(made, 2);
        // DrawnFrame draws the scene again after the callback, so the single warning has to hold
        // over two frames.
        drawing.drawFrame(m_scene);
    });
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    // Only after the frame is built, when the renderer and its decoding have ended.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    expectColours(frame, {{{105, 105}, kRed},
                          {{135, 105}, kBlue},
                          {{305, 315}, kRed},
                          {{315, 305}, kWhite},
                          {{505, 505}, kPlaceholder}});
    // Has to hold for the next check to mean anything: with no such text, find and rfind would
    // agree on npos.
    EXPECT_NE(warnings.find("broken.png cannot be decoded"), std::string::npos) << warnings;
    EXPECT_EQ(warnings.find("broken.png cannot be decoded"), warnings.rfind("broken.png cannot be decoded"))
        << warnings;
}

TEST_F(SdlRendererTest, PicturesOfScreensNoLongerShownAreLetGoOverBudgetAndDrawTheSameWhenShownAgain) {
    // Four bytes a pixel: 3200, 400 and 1600. white.png is 20 x 20 as well, so kQuarters also
    // stands for its size.
    constexpr std::size_t kHalves = 40 * 20 * 4, kSmall = 10 * 10 * 4, kQuarters = 20 * 20 * 4;
    Scene first, second;
    add(first, "halves.png", {100, 100}, {0, 0});
    Sprite* hidden = add(first, "white.png", {300, 100}, {0, 0});
    add(second, "quarters.png", {300, 300}, {0, 0});
    add(m_scene, "halves.png", {100, 100}, {0, 0});
    add(m_scene, "red.png", {200, 200}, {0, 0});
    DrawnFrame frame(m_scene, m_platform.assets(), [&](SdlRenderer& drawing) {
        // Room for the first screen as it starts.
        drawing.setPictureBudget(kHalves + kQuarters);
        drawing.drawFrame(first);
        EXPECT_EQ(drawing.heldPictureBytes(), kHalves + kQuarters);
        // Over the budget on the screen itself: a picture it hides is still
        // its own, so nothing goes.
        hidden->setVisible(false);
        // Brings the screen to 3200 + 1600 + 400 = 5200 bytes against a budget of 4800.
        add(first, "red.png", {200, 200}, {0, 0});
        drawing.drawFrame(first);
        EXPECT_TRUE(drawing.holds("white.png"));
        EXPECT_EQ(drawing.heldPictureBytes(), kHalves + kQuarters + kSmall);
        // On the next screen the first one's go, the least recently drawn
        // first, and only as far as needed.
        drawing.drawFrame(second);
        // quarters.png brings the total to 6800. Without white.png it is 5200, still over 4800;
        // without halves.png it is 2000, so red.png may stay.
        EXPECT_FALSE(drawing.holds("white.png")) << "not drawn since the first frame";
        EXPECT_FALSE(drawing.holds("halves.png"));
        EXPECT_TRUE(drawing.holds("red.png"));
        EXPECT_EQ(drawing.heldPictureBytes(), kSmall + kQuarters);
    });
    // The first screen's picture, let go and drawn again, draws as before.
    expectColours(frame, {{{105, 105}, kRed}, {{135, 105}, kBlue}, {{205, 205}, kRed}});
}

TEST_F(SdlRendererTest, PictureLetGoIsDecodedAheadAgainWhenNamed) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    Scene first, second;
    add(first, "halves.png", {100, 100}, {0, 0});
    add(second, "red.png", {100, 100}, {0, 0});
    DrawnFrame frame(m_scene, m_platform.assets(), [&](SdlRenderer& drawing) {
        // From here on, a file name the assets report goes straight to this renderer's decoder.
        m_platform.assets().setPictureListener([&](const std::string& file) { drawing.decodeAhead(file); });
        // With no budget, nothing of an earlier screen is kept: halves.png goes once the second
        // scene is drawn, while the picture on show stays.
        drawing.setPictureBudget(0);
        drawing.drawFrame(first);
        drawing.drawFrame(second);
        ASSERT_FALSE(drawing.holds("halves.png"));
        // Built again, as a screen being returned to: named, so decoded on
        // the decoder's thread and made ready before it is drawn.
        add(m_scene, "halves.png", {100, 100}, {0, 0});
        SDL_Event event;
        ASSERT_EQ(SDL_WaitEventTimeout(&event, 10000), 1) << "no word from the decoder";
        // The event only says that decoding is done; the texture is made here, on the thread that
        // draws.
        EXPECT_TRUE(drawing.makeReadyTexture());
        EXPECT_TRUE(drawing.holds("halves.png"));
    });
    // The listener refers to a renderer that ended with the frame, so it must be gone before
    // another picture is named.
    m_platform.assets().setPictureListener(nullptr);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    expectColours(frame, {{{105, 105}, kRed}, {{135, 105}, kBlue}});
}

TEST_F(SdlRendererTest, ScaledSoftwareWindowShowsEachWholeFrameLetterboxed) {
    // Half the design size with five columns to spare on either side.
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 330, 568, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(window);
    // 640 x 1136 fits into 330 x 568 at one half, the height deciding. That gives 320 columns,
    // with (330 - 320) / 2 = 5 left over on each side.
    SDL_RenderSetLogicalSize(renderer, int(kDesignSize.width), int(kDesignSize.height));
    {
        SdlRenderer drawing(renderer, m_platform.assets());
        // 1140 points square about the centre, enough to cover the whole design area.
        add(m_scene, "blue.png", {320, 568})->setScale(114);
        Sprite* moving = add(m_scene, "red.png", {300, 500});
        moving->setScale(4);
        drawing.drawFrame(m_scene);
        moving->setPosition(100, 100);
        add(m_scene, "white.png", {500, 900})->setOpacity(128);
        drawing.drawFrame(m_scene);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    // Reads in window pixels with row 0 at the top, unlike DrawnFrame::at.
    auto windowAt = [&](int column, int row) {
        const auto* pixel = static_cast<const Uint8*>(window->pixels) + row * window->pitch + column * 4;
        return Colour{pixel[0], pixel[1], pixel[2]};
    };
    EXPECT_EQ(windowAt(4, 300), kBlack);
    EXPECT_EQ(windowAt(5, 300), kBlue);
    EXPECT_EQ(windowAt(324, 300), kBlue);
    EXPECT_EQ(windowAt(325, 300), kBlack);
    // Design points halve and y counts from the bottom: (100, 100) is 50 columns in from the band
    // and 50 rows up, and (300, 500), where the red picture was at first, is 150 and 250.
    EXPECT_EQ(windowAt(5 + 50, 568 - 50), kRed);
    EXPECT_EQ(windowAt(5 + 150, 568 - 250), kBlue) << "the first frame's picture is gone";
    const Colour veiled = windowAt(5 + 250, 568 - 450);
    // Half-clear white over blue lifts red from 0 to about 128 and leaves blue at 255.
    EXPECT_NEAR(veiled.r, 128, 1);
    EXPECT_EQ(veiled.b, 255);
    SDL_FreeSurface(window);
}

TEST_F(SdlRendererTest, ScaledSoftwareWindowRedrawsOnlyWhatChangedAndShowsWhatAWholeFrameWould) {
    // A scaled window that is never cleared between frames, against one
    // drawn whole each time by a renderer of its own.
    auto window = [] {
        // The caller gets both and must destroy the renderer before freeing the surface it draws
        // on.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 330, 568, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_RenderSetLogicalSize(renderer, int(kDesignSize.width), int(kDesignSize.height));
        return std::pair(surface, renderer);
    };
    auto [kept, keptRenderer] = window();
    // 640 x 320 across the middle of the design area, y 408..728, so the red picture moves on top
    // of it while the other two stand clear of it.
    add(m_scene, "halves.png", {320, 568})->setScale(16);
    Sprite* moving = add(m_scene, "red.png", {300, 500});
    moving->setScale(4);
    Sprite* turning = add(m_scene, "quarters.png", {100, 900});
    turning->setScale(3);
    Sprite* fading = add(m_scene, "white.png", {500, 200});
    // Each change, and how much of the design area it draws again at most.
    const int kDesignPixels = int(kDesignSize.width * kDesignSize.height);
    // The limits leave a little room. A move on the background draws all of its 640 x 320 = 204800
    // pixels again, under a third of 727040. The 60 x 60 picture turned by 30 degrees needs a box
    // of about 82 x 82, and the 20 x 20 one little more than itself. With no change at all,
    // nothing may be drawn.
    const std::vector<std::pair<std::function<void()>, int>> changes{
        {[&] { moving->setPosition(340, 520); }, kDesignPixels / 3},  // the scaled background it is on, too
        {[&] { turning->setRotation(30); }, 100 * 100},
        {[&] { fading->setOpacity(100); }, 30 * 30},
        {[&] { moving->setVisible(false); }, kDesignPixels / 3},
        {[&] { fading->setTexture("blue.png"); }, 30 * 30},
        {[] {}, 0},
    };
    {
        SdlRenderer drawing(keptRenderer, m_platform.assets());
        drawing.drawFrame(m_scene);
        // The frame before this loop is drawn whole and has no limit. Each change adds to those
        // before it, so a leftover from one step would still show in the next.
        for (std::size_t step = 0; step < changes.size(); ++step) {
            SCOPED_TRACE(step);
            changes[step].first();
            drawing.drawFrame(m_scene);
            const SDL_Rect redrawn = drawing.redrawnArea();
            EXPECT_LE(redrawn.w * redrawn.h, changes[step].second);
            SDL_RenderPresent(keptRenderer);
            // A new window and renderer know nothing of earlier frames, so this one has to be
            // drawn in full.
            auto [fresh, freshRenderer] = window();
            {
                SdlRenderer whole(freshRenderer, m_platform.assets());
                whole.drawFrame(m_scene);
                SDL_RenderPresent(freshRenderer);
            }
            int differing = 0;
            // Compares row by row over the visible width alone, since bytes beyond it, up to the
            // pitch, are padding.
            for (int row = 0; row < kept->h; ++row)
                differing += std::memcmp(static_cast<const Uint8*>(kept->pixels) + row * kept->pitch,
                                         static_cast<const Uint8*>(fresh->pixels) + row * fresh->pitch,
                                         std::size_t(kept->w) * 4) != 0;
            EXPECT_EQ(differing, 0) << "rows unlike a whole frame's";
            SDL_DestroyRenderer(freshRenderer);
            SDL_FreeSurface(fresh);
        }
    }
    // After the inner block, so the SdlRenderer using it is already gone.
    SDL_DestroyRenderer(keptRenderer);
    SDL_FreeSurface(kept);
}

TEST_F(SdlRendererTest, StashPlayShotWritesTheFrameAsPng) {
    TempFolder out("stash-shot");
    const auto script = out.path() / "shot.play";
    const auto png = out.path() / "logo.png";
    // The folder "no" is never made, so the shot on the script's fourth line cannot be written.
    std::ofstream(script) << "boot\nframes 30\nshot " << png.string() << "\nshot "
                          << (out.path() / "no" / "x.png").string() << "\n";
    // Has the design area's full size, so the logo screen is green all over; it must exist before
    // the program starts.
    writePicture(s_folder->path() / "Intro" / "Logo.png", 640, 1136, [](int, int) { return kGreen; });
    // Normal output is thrown away and errors go to a file, to be read once the program has ended.
    const std::string command = std::string(STASH_PLAY) + " --assets " + s_folder->path().string() + " " +
                                script.string() + " >/dev/null 2>" + (out.path() / "err.txt").string();
    // Returns a wait status, from which WEXITSTATUS takes the program's own exit code.
    const int status = std::system(command.c_str());
    // The first shot is the logo; the second has nowhere to go and says so.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream err(out.path() / "err.txt");
    std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(message.find("line 4: shot: cannot write"), std::string::npos) << message;
    // Throws if the first shot was not written, so the failure of the second must not have cost
    // the first.
    DrawnFrame shot(png);
    EXPECT_EQ(shot.width(), 640);
    EXPECT_EQ(shot.height(), 1136);
    EXPECT_EQ(shot.at(320, 568), kGreen);
}

}  // namespace
