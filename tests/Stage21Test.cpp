/*
 * Plays stage 21 through a scripted game and checks the pictures shown and the events logged,
 * frame by frame. The stage is a chain: open the wardrobe, pull out the blanket, take the remote,
 * drop it on the wardrobe, key in the safe's code and take the money. The fixture's helpers run
 * the early links, so a test can begin at the one it is about. Moments are counted from a recorded
 * frame, such as the drop of the remote or the last digit.
 */
#include "stages/SafeCode.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ItemMoves.h"
#include "tests/support/TapPoints.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace tap;

constexpr Point kWardrobe{320, 600};
constexpr Point kBlanketInWardrobe{320, 790};
constexpr Point kRemote{320, 735};
constexpr Point kBlanketOnFloor{150, 300};
// Lies among the keys, between the middles of 8 at 709 and 0 at 658, so the effect of a tap here
// depends on whether the safe is open yet.
constexpr Point kMoney{311, 681};

// The middle of key d.
Point key(int digit) {
    // Zero needs its own place, because the grid below starts from 1: it would give column -1,
    // since % keeps the sign, and the point 205, 809.
    if (digit == 0) return {319, 658};
    // Three keys to a row with y growing upwards, so a higher row number lies lower: 6 gives
    // column 2, row 1 and the point 376, 759.
    const int column = (digit - 1) % 3, row = (digit - 1) / 3;
    return {262.0f + 57 * column, 809.0f - 50 * row};
}

// From the release of the remote on the wardrobe.
constexpr int kSafeRevealed = 240;

// The helpers build on one another: uncoverTheRemote is part of useTheRemote, which is part of
// revealTheSafe, so a test calls at most one of them.
class Stage21Test : public ::testing::Test {
protected:
    void SetUp() override { game.bootIntoStage(21); }

    void uncoverTheRemote() {
        game.tap(kWardrobe);
        game.tap(kBlanketInWardrobe);
    }

    // Takes the remote and lets it go on the wardrobe; answers the frame.
    long useTheRemote() {
        uncoverTheRemote();
        pickUp(game, kRemote);
        return dropAt(game, kWardrobe);
    }

    // Stops on the first frame in which the keys answer; TheKeypadAndTheMoneyWaitForTheirTurn
    // checks the frame before it as well.
    void revealTheSafe() {
        useTheRemote();
        game.frames(kSafeRevealed);
    }

    void keyIn(const std::vector<int>& digits) {
        for (int digit : digits)
            game.tap(key(digit));
    }

    // A fresh copy on each call, so a test can scramble its vector and still compare it with the
    // real code.
    static std::vector<int> rightCode() { return {kSafeCode.begin(), kSafeCode.end()}; }

    GameHarness game;
};

TEST_F(Stage21Test, WinningLineWardrobeBlanketRemoteSafeCodeMoney) {
    game.tap(kWardrobe);
    EXPECT_TRUE(game.tracedAt(game.frame(), "effect Sound/nock.mp3"));
    EXPECT_TRUE(game.visible("Stage/wardrobe3.png"));
    EXPECT_TRUE(game.visible("Stage/ebul1.png"));
    game.tap(kBlanketInWardrobe);
    EXPECT_TRUE(game.tracedAt(game.frame(), "effect Sound/ebul.mp3"));
    ASSERT_TRUE(game.visible("Stage/ebul2.png"));
    EXPECT_FLOAT_EQ(game.shown("Stage/ebul2.png").position().x, 15);
    EXPECT_FLOAT_EQ(game.shown("Stage/ebul2.png").position().y, 205);
    EXPECT_TRUE(game.visible("Stage/minus47.png"));
    EXPECT_TRUE(game.visible("Stage/remocon.png"));
    game.tap(kRemote);
    // 19 is also the number in the remote's inventory picture, item19.png, which must be gone once
    // the remote is used.
    EXPECT_TRUE(game.tracedAt(game.frame(), "store getitemscnt 19"));
    game.tap(kGetItemOk);
    const long used = dropAt(game, kWardrobe);
    EXPECT_EQ(game.value("itemfullonoff"), 0);
    EXPECT_FALSE(game.visible("ItemInven/item19.png"));
    EXPECT_TRUE(game.visible("Action/action16-1.png"));

    // frame counts from the drop of the remote. The slide starts from 149, where the wardrobe
    // stood before it shook, not from the 142 it rested at: frame 190 gives 149 + 10 = 159, and
    // frame 240, the 51st step, gives 149 + 510 = 659.
    struct Wardrobe {
        int frame;
        float x;
    };
    // It shakes 7 either way for ten frames from 90 and comes to rest 7 to
    // the left, then slides 10 a frame from 190 until it is off the screen.
    for (const Wardrobe& w : {Wardrobe{89, 149}, Wardrobe{90, 156}, Wardrobe{91, 142}, Wardrobe{98, 156},
                              Wardrobe{99, 142}, Wardrobe{189, 142}, Wardrobe{190, 159}, Wardrobe{240, 659}}) {
        // Runs just the difference to the next moment, so the list above has to stay in rising
        // order.
        game.frames(static_cast<int>(used + w.frame - game.frame()));
        const Sprite* wardrobe = game.sprite("Stage/wardrobe3.png");
        ASSERT_TRUE(wardrobe) << "frame " << w.frame;
        EXPECT_FLOAT_EQ(wardrobe->position().x, w.x) << "frame " << w.frame;
        EXPECT_FLOAT_EQ(wardrobe->position().y, 466) << "frame " << w.frame;
    }
    // The trace keeps past frames, so these can be looked up after the loop has run beyond them.
    for (const auto& [frame, event] : std::vector<std::pair<int, std::string>>{
             {40, "effect Sound/remoconbutton.mp3"},
             {90, "effect Sound/gumgobudle.mp3"},
             {95, "effect Sound/gumgobudle.mp3"},
             {190, "effect Sound/wardrobemove.mp3"},
         })
        EXPECT_TRUE(game.tracedAt(used + frame, event)) << event;
    EXPECT_EQ(game.traceOf("effect Sound/gumgobudle").size(), 2u);
    EXPECT_FALSE(game.visible("Action/action16-1.png"));

    keyIn(rightCode());
    const long keyed = game.frame();
    EXPECT_TRUE(game.visible("Stage/gumgopass4.png"));
    // One frame short of the opening: the code is accepted at 10 and the door opens at 70.
    game.frames(69);
    game.tap(kMoney);
    EXPECT_FALSE(game.showing("ClearGameOverScene")) << "the safe is still shut";
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(keyed + 10, "effect Sound/gumgopassok.mp3"));
    EXPECT_TRUE(game.tracedAt(keyed + 70, "effect Sound/gumgo.mp3"));
    ASSERT_TRUE(game.visible("Stage/gumgo2.png"));
    EXPECT_FLOAT_EQ(game.shown("Stage/gumgo2.png").position().y, 538);
    EXPECT_FALSE(game.visible("Stage/gumgopass4.png"));
    EXPECT_TRUE(game.visible("Stage/money.png"));
    // The open safe's keypad takes no more digits.
    game.tap(key(kSafeCode[0]));
    // One touch for each digit of the code; the early tap on the money and the key pressed just
    // now added none.
    EXPECT_EQ(game.traceOf("effect Sound/gumgotouch").size(), 4u);

    game.tap(kMoney);
    EXPECT_TRUE(game.tracedAt(game.frame(), "store cleargameover 1"));
    EXPECT_TRUE(game.tracedAt(game.frame(), "add ClearGameOverScene z=1001"));
    EXPECT_FALSE(game.visible("Stage/money.png"));
    EXPECT_EQ(game.value("whatgetmoney"), 0) << "the safe pays the plain money picture";
    EXPECT_TRUE(game.traceOf("store gameovercnt").empty());
}

TEST_F(Stage21Test, AWrongCodeBlinksIgnoresTheKeypadThenTakesAFreshCode) {
    revealTheSafe();
    // The right digits in the wrong places are still wrong.
    std::vector<int> wrong = rightCode();
    std::swap(wrong[0], wrong[1]);
    // When the first two digits are equal the swap changes nothing, so the first is raised by one
    // instead; the remainder keeps it a single digit, turning 9 into 0.
    if (wrong == rightCode()) wrong[0] = (wrong[0] + 1) % 10;
    for (std::size_t i = 0; i < wrong.size(); ++i) {
        game.tap(key(wrong[i]));
        EXPECT_TRUE(game.visible("Stage/gumgopass" + std::to_string(i + 1) + ".png")) << "digit " << i + 1;
    }
    const long keyed = game.frame();
    struct Blink {
        int frame;
        bool shown;
    };
    // The fourth picture goes at 10, returns at 20, goes at 30, returns at 40 and is gone for good
    // at 50, when the keypad listens again.
    for (const Blink& b : {Blink{9, true}, Blink{10, false}, Blink{20, true}, Blink{30, false}, Blink{40, true},
                           Blink{49, true}, Blink{50, false}}) {
        game.frames(static_cast<int>(keyed + b.frame - game.frame()));
        EXPECT_EQ(game.visible("Stage/gumgopass4.png"), b.shown) << "frame " << b.frame;
        // Keys pressed while it blinks count for nothing.
        if (b.frame < 50) game.tap(key(kSafeCode[0]));
    }
    EXPECT_TRUE(game.tracedAt(keyed + 10, "effect Sound/gumgoerror.mp3"));
    // Still the four presses of the wrong code, although a key was tapped at six of the moments
    // above.
    EXPECT_EQ(game.traceOf("effect Sound/gumgotouch").size(), 4u);
    EXPECT_FALSE(game.visible("Stage/gumgopasscover.png"));

    game.tap(key(kSafeCode[0]));
    EXPECT_TRUE(game.visible("Stage/gumgopass1.png")) << "a fresh code starts from one digit";
    keyIn({kSafeCode[1], kSafeCode[2], kSafeCode[3]});
    const long right = game.frame();
    game.frames(70);
    EXPECT_TRUE(game.tracedAt(right + 70, "effect Sound/gumgo.mp3"));
    EXPECT_EQ(game.traceOf("effect Sound/gumgoerror").size(), 1u);
}

TEST_F(Stage21Test, AKeyCountsOnlyWhenLetGoOnItself) {
    revealTheSafe();
    struct Case {
        int digit;
        Point corner;
    };
    // The corner is the cover's lower left, 27 to the left of the key's middle and 24 or 25 below
    // it: for 9, 376 - 27 = 349 and 709 - 24 = 685.
    for (const Case& c : {Case{1, {235, 785}}, Case{0, {292, 633}}, Case{9, {349, 685}}}) {
        game.down(key(c.digit));
        ASSERT_TRUE(game.visible("Stage/gumgopasscover.png")) << c.digit;
        EXPECT_FLOAT_EQ(game.shown("Stage/gumgopasscover.png").position().x, c.corner.x) << c.digit;
        EXPECT_FLOAT_EQ(game.shown("Stage/gumgopasscover.png").position().y, c.corner.y) << c.digit;
        EXPECT_EQ(game.shown("Stage/gumgopasscover.png").z(), 18);
        // Slides to a neighbouring key, 8 for 0 and 5 for the others, to show that the key under
        // the release does not count either.
        game.move(key(c.digit == 0 ? 8 : 5));
        EXPECT_FALSE(game.visible("Stage/gumgopasscover.png")) << c.digit;
        game.up(key(c.digit == 0 ? 8 : 5));
    }
    // The sound belongs to the press, so it is heard three times even though no digit came of it.
    EXPECT_EQ(game.traceOf("effect Sound/gumgotouch").size(), 3u);
    EXPECT_FALSE(game.visible("Stage/gumgopass1.png")) << "no digit was entered";
    game.down(key(7));
    game.move({100, 100});
    game.move(key(7));
    EXPECT_TRUE(game.visible("Stage/gumgopasscover.png"));
    game.up(key(7));
    EXPECT_FALSE(game.visible("Stage/gumgopasscover.png"));
    EXPECT_TRUE(game.visible("Stage/gumgopass1.png"));
}

TEST_F(Stage21Test, TheKeypadAndTheMoneyWaitForTheirTurn) {
    // Before the wardrobe has gone the keypad is not there to press.
    game.tap(key(5));
    useTheRemote();
    game.frames(kSafeRevealed - 1);
    game.tap(key(5));
    EXPECT_TRUE(game.traceOf("effect Sound/gumgotouch").empty());
    game.tap(kMoney);
    EXPECT_FALSE(game.showing("ClearGameOverScene"));
    game.frames(1);
    game.tap(key(5));
    EXPECT_EQ(game.traceOf("effect Sound/gumgotouch").size(), 1u);
}

TEST_F(Stage21Test, TheRemoteDroppedOffTheWardrobeComesBack) {
    uncoverTheRemote();
    pickUp(game, kRemote);
    // Left, above, right and below. Together with the hit at 207, 903 they show that the left edge
    // is 207 and the top edge 903, both inside.
    for (Point off : {Point{206, 600}, Point{320, 904}, Point{434, 600}, Point{320, 483}}) {
        dropAt(game, off);
        ASSERT_TRUE(game.visible("ItemInven/item19.png"));
        EXPECT_FLOAT_EQ(game.shown("ItemInven/item19.png").position().x, 320);
        EXPECT_FALSE(game.visible("Action/action16-1.png"));
    }
    dropAt(game, {207, 903});
    EXPECT_TRUE(game.visible("Action/action16-1.png")) << "the wardrobe's corner is on it";
}

TEST_F(Stage21Test, TheBlanketTakenFirstLeavesNoRoomForTheRemote) {
    uncoverTheRemote();
    game.tap(kBlanketOnFloor);
    EXPECT_TRUE(game.tracedAt(game.frame(), "store getitemscnt 20"));
    game.tap(kGetItemOk);
    EXPECT_FALSE(game.visible("Stage/ebul2.png"));
    game.tap(kRemote);
    EXPECT_TRUE(game.showing("FullPopup"));
    game.tap(kFullOk);
    EXPECT_TRUE(game.visible("Stage/remocon.png"));
    // The blanket has no use anywhere, not even on the wardrobe.
    dropAt(game, kWardrobe);
    EXPECT_TRUE(game.visible("ItemInven/item20.png"));
    EXPECT_FALSE(game.visible("Action/action16-1.png"));
    // Longer than the 240 frames the safe needs, so the keys would answer by now if the blanket
    // had worked like the remote.
    game.frames(300);
    game.tap(key(5));
    EXPECT_TRUE(game.traceOf("effect Sound/gumgotouch").empty());
}

}  // namespace
