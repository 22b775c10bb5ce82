/*
 * Checks stage 25, where seven coins are taken and a long ending then runs by itself. The number
 * of coins taken picks the figure shown, and the seventh starts a fixed timetable of scream, tune,
 * pause, fade to black, typed text and finally the game-list button. Its frames are counted from
 * the one in which the seventh pose shows, which takeAllCoins returns. Other tests check that the
 * menu stops answering during the ending and that the button needs a press and a release inside
 * it.
 */
#include "tests/support/GameHarness.h"
#include "tests/support/TapPoints.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace tap;

// The middles of the seven coins, in the room's order.
const std::vector<Point> kCoins{{81, 247}, {171, 297}, {201, 387}, {271, 207}, {301, 297}, {361, 377}, {411, 247}};
constexpr Point kGameList{195, 520};
// One above the button's top edge, since 700 still counts as inside.
constexpr Point kBesideGameList{195, 701};

// From the frame after the seventh coin's touch, when its pose shows.
constexpr int kScream = 50;
constexpr int kEndingTune = 75;
constexpr int kPauseStarts = 145;
// 1494, the first frame with some black in it; the frame before still has opacity 0.
constexpr int kFadeStarts = kPauseStarts + 1349;
// 1544. The fade's first frame already has opacity 5, so the 51st reaches 5 * 51 = 255 here, in
// the same frame as the first strip of text.
constexpr int kTypingStarts = kFadeStarts + 50;

// typingFrames follows from finalWidth: five pixels are uncovered each frame and the last strip is
// cut to what is left, so the division rounds up. 547 / 5 is 109.4, hence 110 frames; 484 gives 97
// and 508 gives 102.
struct LanguageCase {
    Language language;
    const char* text;
    Point position;
    float lineHeight;
    float finalWidth;
    int typingFrames;
    const char* button;
};

const std::vector<LanguageCase> kLanguages{
    {Language::Other, "Intro/engendingchar.png", {47, 528}, 78, 547, 110, "Button/gamelist.png"},
    {Language::Korean, "Intro/korendingchar.png", {79, 531}, 72, 484, 97, "Button/korgamelist.png"},
    {Language::Japanese, "Intro/japendingchar.png", {67, 530}, 74, 508, 102, "Button/japgamelist.png"},
};

class Stage25Test : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored before the boot, so the stage starts with the setting in place. The trace is
        // cleared afterwards, so that nothing logged while booting is taken for an event of the
        // stage.
        game.stored("backgroundsoundonoff", 1);
        game.bootIntoStage(25);
        game.clearTrace();
    }

    // Takes every coin, one per frame; answers the frame in which the
    // seventh coin's pose shows.
    long takeAllCoins() {
        for (Point coin : kCoins) {
            game.tap(coin);
            game.frames(1);
        }
        return game.frame();
    }

    // Plays the ending through to the game-list button.
    void toTheButton() {
        takeAllCoins();
        // 109 frames after the first strip the text is complete, and 229 later the button shows:
        // 1544 + 109 + 229 = 1882. These numbers fit the 110-frame text; another language would
        // need its own typingFrames.
        game.frames(kTypingStarts + 109 + 229);
        // A failed ASSERT leaves this helper but not the test that called it, which would carry on
        // without the button.
        ASSERT_TRUE(game.visible("Button/gamelist.png"));
    }

    GameHarness game;
};

// Takes the coins from last to first, so the poses can match only if they depend on the count and
// not on which coin was touched. The figures run 28-1, 28-2, 28-3 and repeat, but the seventh is
// 28-2, not 28-1.
TEST_F(Stage25Test, EachCoinTakenShowsThePoseAndAngerOfHowManyHaveBeenTaken) {
    struct Pose {
        const char* figure;
        Point position;
        const char* anger;
    };
    const std::vector<Pose> poses{
        {"Action/action28-1.png", {-20, 260}, "Stage/angry1.png"},
        {"Action/action28-2.png", {52, 261}, "Stage/angry2.png"},
        {"Action/action28-3.png", {147, 232}, "Stage/angry3.png"},
        {"Action/action28-1.png", {140, 280}, "Stage/angry4.png"},
        {"Action/action28-2.png", {221, 182}, "Stage/angry5.png"},
        {"Action/action28-3.png", {297, 261}, "Stage/angry6.png"},
        {"Action/action28-2.png", {224, 271}, "Stage/angry7.png"},
    };
    // Backwards, with a touch on a coin already taken between each two.
    for (std::size_t taken = 0; taken < poses.size(); ++taken) {
        const Point coin = kCoins[kCoins.size() - 1 - taken];
        game.tap(coin);
        const long touched = game.frame();
        // The coin goes in the frame of the touch itself; the sound and the pose follow one frame
        // later.
        EXPECT_EQ(game.sprites("Stage/money.png").size(), kCoins.size() - 1 - taken);
        game.frames(1);
        EXPECT_TRUE(game.tracedAt(touched + 1, "effect Sound/clear.mp3")) << "coin " << taken + 1;
        const Pose& pose = poses[taken];
        EXPECT_FLOAT_EQ(game.shown(pose.figure).position().x, pose.position.x) << "coin " << taken + 1;
        EXPECT_FLOAT_EQ(game.shown(pose.figure).position().y, pose.position.y) << "coin " << taken + 1;
        EXPECT_FLOAT_EQ(game.shown(pose.figure).anchorPoint().x, 0);
        EXPECT_FLOAT_EQ(game.shown(pose.anger).position().x, 464);
        EXPECT_FLOAT_EQ(game.shown(pose.anger).anchorPoint().y, 0);
        // A trace line starts with its frame number, so this asks about that exact frame. The
        // music must stop there at the fourth coin and at no other.
        EXPECT_EQ(game.traced(std::to_string(touched + 1) + " music stop"), taken + 1 == 4) << "coin " << taken + 1;
        game.tap(coin);
        game.frames(1);
        EXPECT_EQ(game.traceOf("effect Sound/clear").size(), taken + 1) << "a coin is taken once only";
    }
}

TEST_F(Stage25Test, TheEndingPlaysOutAndWritesNoOutcome) {
    const long posed = takeAllCoins();
    // The typing sound falls on every seventh strip. The first strip shows at kTypingStarts
    // itself, so the seventh comes 6 frames later and the fourteenth 13.
    const std::vector<std::pair<int, std::string>> cues{
        {kScream, "effect Sound/scream.mp3"},
        {kEndingTune, "effect Sound/voicenolam.mp3"},
        {kEndingTune, "music play Sound/backending.mp3 once"},
        {kTypingStarts + 6, "effect Sound/char.mp3"},
        {kTypingStarts + 13, "effect Sound/char.mp3"},
    };
    game.frames(kScream - 1);
    EXPECT_TRUE(game.visible("Stage/angry7.png"));
    game.frames(1);
    EXPECT_FALSE(game.visible("Stage/angry7.png"));
    EXPECT_TRUE(game.visible("Action/action23.png"));
    game.frames(kEndingTune - kScream);
    EXPECT_FLOAT_EQ(game.shown("Action/action24.png").position().x, 50);
    game.frames(kPauseStarts - kEndingTune);
    EXPECT_TRUE(game.visible("Stage/angry7.png"));
    EXPECT_TRUE(game.visible("Action/action22.png"));

    // The long pause, then five more of black each frame.
    game.frames(kFadeStarts - kPauseStarts - 1);
    EXPECT_EQ(game.shown("Intro/blackbackground.png").opacity(), 0);
    game.frames(1);
    EXPECT_EQ(game.shown("Intro/blackbackground.png").opacity(), 5);
    game.frames(kTypingStarts - kFadeStarts);
    EXPECT_EQ(game.shown("Intro/blackbackground.png").opacity(), 255);
    ASSERT_TRUE(game.shown("Intro/engendingchar.png").region());
    EXPECT_FLOAT_EQ(game.shown("Intro/engendingchar.png").region()->width, 5);

    game.frames(109 + 229);
    for (const auto& [frame, event] : cues)
        EXPECT_TRUE(game.tracedAt(posed + frame, event)) << event;
    EXPECT_EQ(game.traceOf("effect Sound/scream").size(), 1u);
    // Integer division: 110 strips hold 15 full sevens, and the 5 left over make no sound.
    EXPECT_EQ(game.traceOf("effect Sound/char").size(), 110u / 7);
    EXPECT_TRUE(game.visible("Button/gamelist.png"));
    // Runs well past the button, so that a late scene or store would still be caught.
    game.frames(600);
    EXPECT_EQ(game.screen(), "Stage25");
    EXPECT_FALSE(game.showing("ClearGameOverScene"));
    EXPECT_TRUE(game.traceOf("store cleargameover").empty());
    EXPECT_TRUE(game.traceOf("store mystage").empty());
    EXPECT_EQ(game.value("mystage"), 25);
}

TEST(Stage25Ending, TheTextIsTypedInTheDeviceLanguageThenMakesWayForTheButton) {
    for (const LanguageCase& c : kLanguages) {
        GameHarness game;
        // Set before the boot, with a new game for each language.
        game.language(c.language);
        game.bootIntoStage(25);
        for (Point coin : kCoins) {
            game.tap(coin);
            game.frames(1);
        }
        const long posed = game.frame();
        // Lands one strip before the end: with 110 frames the width is 5 * 109 = 545, and the next
        // frame adds the last 2 to reach 547.
        game.frames(kTypingStarts + c.typingFrames - 2);
        ASSERT_TRUE(game.shown(c.text).region()) << c.text;
        EXPECT_FLOAT_EQ(game.shown(c.text).region()->width, 5 * (c.typingFrames - 1)) << c.text;
        game.frames(1);
        const Sprite& text = game.shown(c.text);
        EXPECT_FLOAT_EQ(text.region()->width, c.finalWidth) << c.text;
        EXPECT_FLOAT_EQ(text.region()->height, c.lineHeight) << c.text;
        EXPECT_FLOAT_EQ(text.position().x, c.position.x) << c.text;
        EXPECT_FLOAT_EQ(text.position().y, c.position.y) << c.text;
        EXPECT_FLOAT_EQ(text.anchorPoint().x, 0) << c.text;
        EXPECT_EQ(text.z(), 1003);
        const long typed = game.frame();
        // The waits from here add up to the 229 of the final check: 178 with the text still up, 1
        // in which it goes, then 49 and 1 until the button comes.
        game.frames(178);
        EXPECT_TRUE(game.visible(c.text)) << c.text;
        game.frames(1);
        EXPECT_FALSE(game.visible(c.text)) << c.text;
        game.frames(49);
        EXPECT_FALSE(game.visible(c.button)) << c.button;
        game.frames(1);
        EXPECT_TRUE(game.visible(c.button)) << c.button << " " << game.frame() - typed;
        EXPECT_EQ(posed + kTypingStarts + c.typingFrames - 1 + 229, game.frame()) << c.text;
    }
}

TEST_F(Stage25Test, TheMenuAndTheBackKeyStopOnceTheEndingHasBegun) {
    // Before the seventh coin the menu is there as anywhere.
    game.tap(kCoins[0]);
    game.frames(1);
    game.tap(kMenuButton);
    ASSERT_TRUE(game.showing("MenuPopup"));
    game.back();
    ASSERT_FALSE(game.showing("MenuPopup"));
    game.frames(5);

    for (std::size_t i = 1; i < kCoins.size(); ++i) {
        game.tap(kCoins[i]);
        game.frames(1);
    }
    // The menu was opened on purpose above, so its events must not count against the ending.
    game.clearTrace();
    for (int moment : {1, kScream, kFadeStarts, kTypingStarts + 50, kTypingStarts + 600}) {
        game.frames(moment - (moment == 1 ? 0 : 1));
        game.tap(kMenuButton);
        game.back();
        game.frames(1);
        EXPECT_FALSE(game.showing("MenuPopup")) << "frame " << moment;
        EXPECT_EQ(game.screen(), "Stage25") << "frame " << moment;
    }
    // The back key closes an open menu, so one that opened on the tap could be gone again before
    // the loop looks. The trace would still give it away.
    EXPECT_TRUE(game.traceOf("effect Sound/menuclick").empty());
    EXPECT_TRUE(game.traceOf("store menuonoff").empty());
}

TEST_F(Stage25Test, TheGameListButtonOpensTheEarlierGameOnlyOnAPressAndReleaseInside) {
    toTheButton();
    game.clearTrace();
    // Slid off and let go outside: nothing, and the cover goes.
    game.down(kGameList);
    // The sound comes with the press, before it is known whether the release will count.
    EXPECT_TRUE(game.traced(std::to_string(game.frame()) + " effect Sound/startbutton.mp3"));
    ASSERT_TRUE(game.visible("Button/gamelistcover.png"));
    EXPECT_EQ(game.shown("Button/gamelistcover.png").z(), 1005);
    game.move(kBesideGameList);
    EXPECT_FALSE(game.visible("Button/gamelistcover.png"));
    game.move(kGameList);
    EXPECT_TRUE(game.visible("Button/gamelistcover.png"));
    game.up(kBesideGameList);
    EXPECT_FALSE(game.visible("Button/gamelistcover.png"));
    // A release inside needs its own press.
    game.down(kBesideGameList);
    // The cover and the release go by different rules: the finger ends inside, but without a press
    // that began there the page stays closed.
    game.move(kGameList);
    game.up(kGameList);
    EXPECT_TRUE(game.traceOf("url").empty());
    // Its edges are inside.
    for (Point edge : {Point{114, 437}, Point{276, 700}}) {
        game.tap(edge);
        game.frames(1);
    }
    EXPECT_EQ(game.traceOf("url").size(), 2u);
    // One frame has run since the last tap, so its request is looked for one frame back.
    EXPECT_TRUE(game.traced(std::to_string(game.frame() - 1) + " url https://example.com/stash/earlier-game"));
    EXPECT_FALSE(game.visible("Button/gamelistcover.png"));
}

TEST_F(Stage25Test, TheGameListAreaAnswersNothingBeforeTheButtonIsShown) {
    takeAllCoins();
    // 1654, the frame after the last strip. Another 227 makes 1881, the last frame without the
    // button, and the same tap works one frame later.
    game.frames(kTypingStarts + 110);
    game.tap(kGameList);
    game.frames(227);
    game.tap(kGameList);
    EXPECT_TRUE(game.traceOf("url").empty());
    EXPECT_TRUE(game.traceOf("effect Sound/startbutton").empty());
    EXPECT_FALSE(game.visible("Button/gamelist.png"));
    game.frames(1);
    game.tap(kGameList);
    EXPECT_EQ(game.traceOf("url").size(), 1u);
}

}  // namespace
