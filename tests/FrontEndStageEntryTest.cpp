/*
 * Checks the card shown between choosing a stage and playing it: which stored values it wipes, how
 * its pictures move and fade frame by frame, and which screen follows. Card puts the scene
 * straight into the director instead of tapping through the grid, and counts frames from the
 * card's first one. A test stores its special values first, then calls enter(), and then moves
 * forward with runTo().
 */
#include "screens/StageEntryScene.h"
#include "tests/support/GameHarness.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// The card as the grid, the in-stage menu or the results overlay build it.
struct Card {
    // Sets its own five keys last, so values a test stores for these are overwritten; other keys
    // are kept as the test left them. The card replaces whatever the launch has reached after one
    // frame, and the frame run after the replacement is its frame 1.
    void enter(int selectstage) {
        game.stored("storycnt", 1);
        game.stored("mystage", 25);
        game.stored("effectsoundonoff", 1);
        game.stored("backgroundsoundonoff", 1);
        game.stored("selectstage", selectstage);
        game.boot();
        game.frames(1);
        game.director().replaceScene(StageEntryScene::createScene());
        game.frames(1);
        started = game.frame();
    }
    // Frame n of the card, counting its first frame as 1.
    void runTo(long n) { game.frames(static_cast<int>(started + n - 1 - game.frame())); }
    // Gives the number as the trace prints it: for a card started in frame 10, at(19) is "28".
    std::string at(long n) const { return std::to_string(started + n - 1); }

    GameHarness game;
    long started = 0;
};

}  // namespace

TEST(StageEntryScene, BuildingTheCardWipesTheAttemptAndNothingElse) {
    Card card;
    GameHarness& game = card.game;
    // Stored before enter(), because building the card inside it is what does the wiping.
    for (auto [key, value] : std::vector<std::pair<const char*, int>>{{"cleargameover", 2},
                                                                      {"menuonoff", 1},
                                                                      {"getitemscnt", 7},
                                                                      {"okonoff", 2},
                                                                      {"itemfullonoff", 1},
                                                                      {"menumoney", 2},
                                                                      {"whatgetmoney", 4},
                                                                      {"backbuttoncnt", 3},
                                                                      {"gameovercnt", 9},
                                                                      {"piano1onoff", 999},
                                                                      {"lv15plus", 4},
                                                                      {"lv19plus", 2},
                                                                      {"stage1hintcnt", 5}})
        game.stored(key, value);
    card.enter(3);
    for (const char* key : {"cleargameover", "menuonoff", "getitemscnt", "okonoff", "itemfullonoff", "menumoney",
                            "whatgetmoney", "backbuttoncnt"})
        EXPECT_EQ(game.value(key), 0) << key;
    // These five outlast the attempt and must come through with their exact values, not merely as
    // non-zero.
    for (auto [key, value] : std::vector<std::pair<const char*, int>>{
             {"gameovercnt", 9}, {"piano1onoff", 999}, {"lv15plus", 4}, {"lv19plus", 2}, {"stage1hintcnt", 5}})
        EXPECT_EQ(game.value(key), value) << key;
}

TEST(StageEntryScene, AnyDamagedBackKeyLockIsClearedWithoutOverflow) {
    // Counting down cannot deal with these: INT_MIN - 1 overflows an int, and INT_MAX would keep
    // the key locked for over two thousand million frames. The card has to set zero outright.
    for (int lock : {-7, INT_MAX, INT_MIN}) {
        Card card;
        card.game.stored("backbuttoncnt", lock);
        card.enter(1);
        EXPECT_EQ(card.game.value("backbuttoncnt"), 0) << lock;
    }
}

TEST(StageEntryScene, TheCardDropsTheNumberZoomsInAndBothFadeOut) {
    Card card;
    GameHarness& game = card.game;
    card.enter(7);
    struct Moment {
        long frame;
        float cardY;
        bool numberShown;
        float numberScale;
        int opacity;
    };
    // The card falls 25 points a frame, from 1268 in frame 14 to 1268 - 28 * 25 = 568 in frame 42.
    // The number appears in frame 56 and has shrunk from about 30 to 1 by frame 93. From frame 142
    // both lose 15 of opacity a frame, and 255 / 15 = 17 frames end at 0 in frame 158.
    const std::vector<Moment> timeline{
        {14, 1268, false, 30.0f, 255}, {15, 1243, false, 30.0f, 255}, {41, 593, false, 30.0f, 255},
        {42, 568, false, 30.0f, 255},  {55, 568, false, 30.0f, 255},  {56, 568, true, 29.96f, 255},
        {92, 568, true, 1.88f, 255},   {93, 568, true, 1.0f, 255},    {141, 568, true, 1.0f, 255},
        {142, 568, true, 1.0f, 240},   {157, 568, true, 1.0f, 15},    {158, 568, true, 1.0f, 0},
        {186, 568, true, 1.0f, 0},
    };
    for (const Moment& m : timeline) {
        card.runTo(m.frame);
        // From here to the end of the loop body, card means this sprite and hides the outer Card,
        // so runTo() has to be called before it.
        const Sprite* card = game.sprite("Intro/stageentry.png");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->position().x, 320) << "frame " << m.frame;
        EXPECT_EQ(card->position().y, m.cardY) << "frame " << m.frame;
        EXPECT_EQ(card->opacity(), m.opacity) << "frame " << m.frame;
        const Sprite* number = game.sprite("Button/stage7.png");
        ASSERT_EQ(number != nullptr, m.numberShown) << "frame " << m.frame;
        // In rows without a number the scale is just a filler and is not compared.
        if (!number) continue;
        EXPECT_NEAR(number->scale(), m.numberScale, 0.01f) << "frame " << m.frame;
        EXPECT_EQ(number->opacity(), m.opacity) << "frame " << m.frame;
        EXPECT_EQ(number->position().y, 468);
    }
    // The second sound falls on the frame in which the number reaches full size, the third on the
    // first frame of the fade.
    EXPECT_EQ(game.traceOf("effect"), (std::vector<std::string>{card.at(19) + " effect Sound/buttonup.mp3",
                                                                card.at(93) + " effect Sound/stagepung.mp3",
                                                                card.at(142) + " effect Sound/scene.mp3"}));
}

TEST(StageEntryScene, TheStageIsBuiltOnTheCardsFrame187) {
    Card card;
    GameHarness& game = card.game;
    card.enter(1);
    // Touches and the back key do nothing on the card.
    game.tap({320, 568});
    game.back();
    card.runTo(187);
    EXPECT_EQ(game.screen(), "StageEntryScene");
    game.frames(1);
    // The next screen is checked by its difference from the card, and its name is then compared
    // with the trace, so the test does not depend on what the stage's screen is called.
    EXPECT_NE(game.screen(), "StageEntryScene");
    EXPECT_EQ(game.traceOf("screen").back(), card.at(188) + " screen " + game.screen());
    EXPECT_TRUE(game.traceOf("effect Sound/menuclick").empty());
}

TEST(StageEntryScene, AStageNumberWithoutAStageLeadsBackToTheGrid) {
    // The stages run from 1 to 25; these are the neighbours on both sides of that range, a
    // negative number and a very large one.
    for (int damaged : {0, 26, -3, 1000000}) {
        Card card;
        card.enter(damaged);
        card.runTo(187);
        EXPECT_EQ(card.game.screen(), "StageEntryScene") << damaged;
        card.game.frames(1);
        EXPECT_EQ(card.game.screen(), "SelectScene") << damaged;
        // The music starts one frame before the grid becomes the screen, because the grid is
        // already built in the card's last frame.
        EXPECT_TRUE(card.game.traced(card.at(187) + " music play Sound/backmainandroid.mp3 loop")) << damaged;
    }
}
