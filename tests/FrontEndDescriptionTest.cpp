/*
 * Plays the description popup over a running title screen and checks its animation, its close
 * button and its back-key handling at exact frames. The stored tutorialcnt chooses the mode: with
 * 0 the popup stays locked until the showing ends and the flag is written, while with the other
 * values used here it can be closed from the start. Frames are counted from the moment the popup
 * opened, and the harness supplies input, stored values and a trace of effects and stores. The
 * title screen beneath serves as a witness, since input that leaked through would open its own
 * popup or play its start sound.
 */
#include "screens/DescriptionPopup.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

// The middle of the press area, which runs from (511, 824) to (591, 904) with its edges included.
// The locked button's cover starts at that corner: (476, 706) on the panel plus the panel's corner
// (35, 118) gives (511, 824).
constexpr Point kClose{551, 864};
// Inside the slide and release area of the close button, outside its press area.
constexpr Point kCloseSlideOnly{500, 850};
// Far outside both areas of the close button, so lifting the finger here cancels a press.
constexpr Point kAway{320, 500};
// The first full showing writes "seen" in its 1,549th frame.
constexpr int kShowingEnds = 1549;

// The title screen runs under the popup: it listens to the back key too, so
// it shows whether a release got through to the screen beneath.
struct DescriptionPopupTest : ::testing::Test {
    // Stores the saved values before booting, opens the popup and notes the current frame as its
    // frame 0. Must run before runTo or any use of popup.
    void openOverTitle(int tutorialcnt) {
        game.stored("storycnt", 1);
        game.stored("mystage", 1);
        game.stored("effectsoundonoff", 1);
        game.stored("tutorialcnt", tutorialcnt);
        game.boot();
        game.frames(75);  // the title screen runs and its back-key lock is clear
        popup = game.open(DescriptionPopup::createScene(), 1001);
        opened = game.frame();
    }
    // Moves forward to a frame of the popup by running the difference, so the target must not lie
    // behind the current frame. From popup frame 59, runTo(60) runs one frame, and asking for the
    // same frame again runs none.
    void runTo(long popupFrame) { game.frames(static_cast<int>(opened + popupFrame - game.frame())); }
    bool closeButtonHeldAfterDown(Point p) {
        game.down(p);
        bool held = game.visible("popup/xbuttoncover.png");
        // Releasing away from the button keeps this probe from closing the popup, so several
        // points can be tried in a row.
        game.up(kAway);
        return held;
    }

    GameHarness game;
    DescriptionPopup* popup = nullptr;
    long opened = 0;
};

// A picture on the popup, shown or hidden.
const Sprite* findOnPopup(const Node& node, const std::string& file) {
    for (const auto& child : node.children()) {
        if (auto* sprite = dynamic_cast<const Sprite*>(child.get()); sprite && sprite->file() == file) return sprite;
        if (const Sprite* found = findOnPopup(*child, file)) return found;
    }
    return nullptr;
}

}  // namespace

TEST_F(DescriptionPopupTest, TheAnimationFollowsItsTimeline) {
    openOverTitle(0);
    // One expectation at one popup frame. The list must stay in ascending order because runTo goes
    // only forward. Neighbouring entries such as 59 and 60 pin the exact frame on which a picture
    // appears or goes, and the position of a hidden one is not compared.
    struct Moment {
        long frame;
        const char* file;
        bool shown;
        Point position;
    };
    // Positions are on the panel, whose corner is at (35, 118).
    const std::vector<Moment> timeline{
        {59, "Description/description1.png", false, {}},
        {60, "Description/description1.png", true, {122, 190}},
        {159, "Description/hand.png", false, {}},
        {160, "Description/hand.png", true, {322, 515}},
        {259, "Description/hand.png", true, {182, 515}},
        {260, "Description/hand.png", true, {180, 515}},
        {282, "Description/jang2.png", false, {}},
        {283, "Description/jang2.png", true, {44, 317}},
        {501, "Description/sugun2.png", false, {}},
        {502, "Description/sugun2.png", true, {354, 496}},
        {524, "Description/hand.png", true, {448, 515}},
        {525, "Description/hand.png", false, {}},
        {614, "Description/sun.png", true, {0, 380}},
        {615, "Description/sun.png", false, {}},
        {615, "Description/description1.png", false, {}},
        {674, "Description/item.png", false, {}},
        {675, "Description/sun.png", true, {0, 248}},
        {675, "Description/sunban1.png", true, {221, 591}},
        {675, "Description/item.png", true, {212, 47}},
        {735, "Description/description2.png", true, {34, 676}},
        {835, "Description/hand.png", true, {502, 26}},
        {964, "Description/hand.png", true, {302, 26}},
        {1019, "Description/item.png", true, {212, 47}},
        {1020, "Description/item.png", true, {212, 49}},
        {1269, "Description/hand.png", true, {302, 526}},
        {1302, "Description/item.png", false, {}},
        {1322, "Description/hand.png", false, {}},
        {1322, "Description/wife1.png", true, {249, 185}},
        {1362, "Description/wife2.png", true, {249, 185}},
        {1362, "Description/sunban2.png", true, {221, 591}},
        {1362, "Description/money.png", true, {253, 538}},
        {1387, "Description/wife2.png", true, {249, 185}},
        {1388, "Description/wife2.png", false, {}},
        {1449, "Description/money.png", true, {253, 190}},
        {kShowingEnds - 1, "popup/xcover.png", true, {476, 706}},
        {kShowingEnds, "popup/xcover.png", false, {}},
        {kShowingEnds + 600, "Description/money.png", true, {253, 190}},
    };
    // Some positions check speed as well: the item rises from 47 to 49 in the single frame 1020,
    // and the money falls from 538 to 190 between frames 1362 and 1449, which is 348 in 87 frames
    // or 4 a frame.
    for (const Moment& m : timeline) {
        runTo(m.frame);
        const Sprite* sprite = game.sprite(m.file);
        ASSERT_EQ(sprite != nullptr, m.shown) << m.file << " at " << m.frame;
        if (!sprite) continue;
        EXPECT_EQ(sprite->position().x, m.position.x) << m.file << " at " << m.frame;
        EXPECT_EQ(sprite->position().y, m.position.y) << m.file << " at " << m.frame;
        // The hand is placed by its horizontal middle and the other pictures by their left edge,
        // so the x values in the list do not all mean the same point of a picture.
        EXPECT_EQ(sprite->anchorPoint().x, m.file == std::string("Description/hand.png") ? 0.5f : 0.0f);
    }
    // Comparing the whole list proves a single write, on frame 1549 exactly, even though the run
    // went on for 600 more frames.
    EXPECT_EQ(game.traceOf("store tutorialcnt"),
              (std::vector<std::string>{std::to_string(opened + kShowingEnds) + " store tutorialcnt 1"}));
}

TEST_F(DescriptionPopupTest, BetweenThePagesTheHiddenHandWaitsAtTheStartOfPageTwo) {
    openOverTitle(1);
    // The first and last frames of the gap: page one is gone at 615 and page two appears at 675.
    // The hand already stands at (502, 26), where the timeline shows it at frame 835.
    for (long frame : {615, 674}) {
        runTo(frame);
        const Sprite* hand = findOnPopup(*popup, "Description/hand.png");
        ASSERT_NE(hand, nullptr);
        EXPECT_FALSE(hand->isVisible()) << "frame " << frame;
        EXPECT_EQ(hand->position().x, 502) << "frame " << frame;
        EXPECT_EQ(hand->position().y, 26) << "frame " << frame;
    }
}

TEST_F(DescriptionPopupTest, TheHandPressesAndTheItemIsGrabbedByScale) {
    openOverTitle(1);
    // A press dips to 0.85 and is back at full size by frame 286. The grab holds 0.8 from frame
    // 990 to 1298, then grows by 0.2 over the four frames up to 1302. The hand must be visible at
    // each frame listed, because the sprite is used without a null check.
    for (auto [frame, scale] : std::vector<std::pair<long, float>>{{279, 1.0f},
                                                                   {280, 0.95f},
                                                                   {283, 0.85f},
                                                                   {286, 1.0f},
                                                                   {983, 1.0f},
                                                                   {984, 0.97f},
                                                                   {990, 0.8f},
                                                                   {1298, 0.8f},
                                                                   {1299, 0.85f},
                                                                   {1302, 1.0f}}) {
        runTo(frame);
        EXPECT_NEAR(game.sprite("Description/hand.png")->scale(), scale, 1e-4) << "frame " << frame;
    }
}

TEST_F(DescriptionPopupTest, TheFirstShowingCannotBeClosedBeforeItsEnd) {
    openOverTitle(0);
    runTo(kShowingEnds - 1);
    EXPECT_FALSE(closeButtonHeldAfterDown(kClose));
    // A tap on the locked button is dropped and not kept for later: when the showing ends a frame
    // on, the popup is still open and no close sound has played.
    game.tap(kClose);
    game.frames(1);
    EXPECT_TRUE(game.showing("DescriptionPopup"));
    EXPECT_TRUE(game.traceOf("effect Sound/xbutton").empty());

    game.frames(1);
    EXPECT_EQ(game.value("tutorialcnt"), 1);
    game.tap(kClose);
    game.frames(1);
    EXPECT_FALSE(game.showing("DescriptionPopup"));
    EXPECT_EQ(game.traceOf("effect Sound/xbutton").size(), 1u);
}

TEST_F(DescriptionPopupTest, TheBackKeyDoesNothingToTheFirstShowingBeforeItsEnd) {
    openOverTitle(0);
    runTo(kShowingEnds - 1);
    game.back();
    EXPECT_TRUE(game.showing("DescriptionPopup"));
    EXPECT_TRUE(game.traceOf("effect Sound/xbutton").empty());
    EXPECT_EQ(game.value("tutorialcnt"), 0);
}

TEST_F(DescriptionPopupTest, AfterTheFirstShowingTheBackKeyClosesItAtOnceAndOnlyIt) {
    openOverTitle(1);
    EXPECT_FALSE(game.visible("popup/xcover.png"));
    runTo(300);
    game.back();
    EXPECT_FALSE(game.showing("DescriptionPopup"));
    // The title screen would open this popup if the same release reached it.
    EXPECT_FALSE(game.showing("BackButtonPopup"));
    EXPECT_EQ(game.traceOf("effect").back(), std::to_string(game.frame()) + " effect Sound/xbutton.mp3");
    // The lock it raised runs out on the title screen after three frames.
    EXPECT_EQ(game.value("backbuttoncnt"), 3);
    game.frames(3);
    EXPECT_EQ(game.value("backbuttoncnt"), 0);
    // With the lock at 0 the title screen answers the next release, which shows that it was
    // listening all along and that the lock and the popup had held it back.
    game.back();
    EXPECT_TRUE(game.showing("BackButtonPopup"));
}

TEST_F(DescriptionPopupTest, TheCloseButtonPressesInItsSmallAreaAndReleasesInItsLargeOne) {
    openOverTitle(1);
    runTo(10);
    EXPECT_FALSE(closeButtonHeldAfterDown(kCloseSlideOnly));
    EXPECT_TRUE(closeButtonHeldAfterDown({511, 824}));
    EXPECT_TRUE(closeButtonHeldAfterDown({591, 904}));
    EXPECT_FALSE(closeButtonHeldAfterDown({510, 864}));
    EXPECT_TRUE(game.showing("DescriptionPopup"));

    game.down(kClose);
    const Sprite* pressed = game.sprite("popup/xbuttoncover.png");
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(pressed->position().x, 486);
    EXPECT_EQ(pressed->position().y, 716);
    // The release area runs from (491, 804) to (611, 924). At x 612 the finger is one unit outside
    // and the pressed picture goes; at the far corner it returns without a new press, and a
    // release on the opposite corner still closes the popup.
    game.move({612, 864});
    EXPECT_FALSE(game.visible("popup/xbuttoncover.png"));
    game.move({611, 924});
    EXPECT_TRUE(game.visible("popup/xbuttoncover.png"));
    game.up({491, 804});
    EXPECT_FALSE(game.showing("DescriptionPopup"));
}

TEST_F(DescriptionPopupTest, ReleasingOutsideTheLargeAreaKeepsItOpen) {
    openOverTitle(1);
    game.down(kClose);
    // One unit left of the release area, so the press is cancelled and its picture is hidden.
    game.up({490, 864});
    game.frames(1);
    EXPECT_TRUE(game.showing("DescriptionPopup"));
    EXPECT_FALSE(game.visible("popup/xbuttoncover.png"));
    // Touches anywhere else are taken by the popup and reach nothing beneath.
    game.tap({320, 140});
    EXPECT_TRUE(game.traceOf("effect Sound/startbutton").empty());
}

// The value 7 is neither unseen nor the 1 that a finished showing writes. It must unlock the
// button at once and stay as it is in the store.
TEST_F(DescriptionPopupTest, ADamagedSeenFlagStillLetsThePlayerOut) {
    openOverTitle(7);
    EXPECT_FALSE(game.visible("popup/xcover.png"));
    game.tap(kClose);
    EXPECT_FALSE(game.showing("DescriptionPopup"));
    EXPECT_EQ(game.value("tutorialcnt"), 7);
}

TEST(DescriptionPopup, TranslatedFirstPageTextStandsFurtherRight) {
    for (auto [language, file, x] : std::vector<std::tuple<Language, const char*, float>>{
             {Language::Other, "Description/description1.png", 122},
             {Language::Korean, "Description/kordescription1.png", 212},
             {Language::Japanese, "Description/japdescription1.png", 212}}) {
        // A new harness for each language, because the language is set before the boot. Frame 60
        // is the first on which the text is shown.
        GameHarness game;
        game.language(language);
        game.stored("storycnt", 1);
        game.boot();
        game.frames(75);
        game.open(DescriptionPopup::createScene(), 1001);
        game.frames(60);
        const Sprite* text = game.sprite(file);
        ASSERT_NE(text, nullptr) << file;
        EXPECT_EQ(text->position().x, x) << file;
    }
}

TEST_F(DescriptionPopupTest, LeavingTheAppDuringTheFirstShowingWritesNothingAndFreezesIt) {
    openOverTitle(0);
    runTo(1000);
    game.background();
    // Counted as popup time, these frames would reach 2000, well past the end at 1549. The popup
    // stays at frame 1000 instead, so the flag is written after 549 more frames in the foreground.
    game.frames(1000);
    EXPECT_TRUE(game.traceOf("store tutorialcnt").empty());
    EXPECT_TRUE(game.visible("popup/xcover.png"));
    game.foreground();
    runTo(kShowingEnds - 1);
    EXPECT_EQ(game.value("tutorialcnt"), 0);
    game.frames(1);
    EXPECT_EQ(game.value("tutorialcnt"), 1);
}
