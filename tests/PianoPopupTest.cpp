/*
 * Runs the piano tile game of PianoPopup inside GameHarness and checks it frame by frame. The
 * tests open the popup with a fixed clock, so its tile columns repeat from run to run, then send
 * taps through the harness or PianoPlayer and compare tile rectangles, sprites and the harness's
 * trace lines. A tap takes no game frame by itself, so the frame counts between taps are exact,
 * and changing one shifts the positions and times expected after it.
 */
#include "stages/PianoPopup.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PianoPlayer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The opacity gains 5 a frame: 250 after 50 frames and the full 255 after 51.
constexpr int kFadeIn = 51;
// Counted with the first frame in which the miss is handled as frame 1, for a wrong tap and a lost
// tile alike.
constexpr int kResultAfterMiss = 90;
constexpr int kFadeOut = 51;
constexpr const char* kHit = "effect Sound/hit.mp3";
constexpr const char* kMissMarker = "Stage/pianodiybutton.png";

// The tune by the note each hit plays, tile 1 (the start tile) first.
constexpr const char* kTune =
    "11556654433221"
    "55443325544332"
    "11556654433221";

class PianoPopupTest : public ::testing::Test {
protected:
    // In stage 8 the tiles keep to 7 points a frame, and the positions worked out in the tests
    // rest on that speed.
    void SetUp() override { game.bootIntoStage(8); }

    // The clock must be set before createScene(), because the columns are drawn from it. Clearing
    // the trace first means that later counts cover this popup alone, including what it logs while
    // opening.
    const PianoPopup& open(std::time_t time = 1000000000) {
        game.platform().device().setTime(time);
        game.clearTrace();
        return *game.open(PianoPopup::createScene(), 1001);
    }

    // The notes played so far, as the digits of the piano sounds.
    std::string notes() const {
        std::string played;
        // Takes the single character after "piano", so "effect Sound/piano5.mp3" adds a 5.
        for (const std::string& line : game.traceOf("effect Sound/piano"))
            played += line[line.find("piano") + 5];
        return played;
    }

    // Declared before the player, which is built from it: members are constructed in this order
    // and destroyed in reverse.
    GameHarness game;
    PianoPlayer player{game};
};

}  // namespace

TEST_F(PianoPopupTest, TilesAreDrawnFromTheClockNeverTwiceInOneColumnInARow) {
    struct Case {
        std::time_t time;
        const char* columns;
    };
    // The columns the C library's generator gives for these seeds.
    const Case cases[] = {
        {1000000000, "312021201201323213210313203021232021310201"},
        {1234, "230132013121032301201302312321210203030202"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const PianoPopup& piano = open(c.time);
        std::string drawn;
        for (int tile = 0; tile < PianoPopup::kTileCount; ++tile) {
            drawn += static_cast<char>('0' + piano.columnOf(tile));
            const TouchRect rect = piano.tileRect(tile);
            const int columnX[] = {0, 161, 323, 484};
            EXPECT_EQ(rect.x, columnX[piano.columnOf(tile)]);
            // Tiles start 250 apart but are 300 high, so neighbours overlap by 50 points in
            // height; the differing columns keep them apart.
            EXPECT_EQ(rect.y, 250 * tile);
            EXPECT_EQ(rect.width, 156);
            EXPECT_EQ(rect.height, 300);
            if (tile > 0) {
                EXPECT_NE(piano.columnOf(tile), piano.columnOf(tile - 1)) << "tile " << tile;
            }
        }
        EXPECT_EQ(drawn, c.columns);
        game.enterStage(8);
    }
}

TEST_F(PianoPopupTest, OpeningPausesTheMusicAndFadesInBeforeTheStartTileAnswers) {
    // The tests that look for music lines in the trace switch this setting on before the popup
    // opens.
    game.stored("backgroundsoundonoff", 1);
    const PianoPopup& piano = open();
    EXPECT_TRUE(game.tracedAt(game.frame(), "music pause"));
    EXPECT_TRUE(game.tracedAt(game.frame(), "effect Sound/sansin.mp3"));
    EXPECT_EQ(game.shown("Stage/pianostartbutton.png").opacity(), 0);
    EXPECT_EQ(game.shown("Intro/pianobackground.png").opacity(), 0);

    game.frames(kFadeIn - 1);
    EXPECT_EQ(game.shown("Intro/pianobackground.png").opacity(), 250);
    game.tap(PianoPlayer::inColumn(piano.columnOf(0)));
    EXPECT_EQ(piano.nextTile(), 0) << "no touch while fading in";
    game.frames(1);
    EXPECT_EQ(game.shown("Stage/pianostartbutton.png").opacity(), 255);

    // Ready: only the start tile's column answers, anywhere up the screen.
    const int wrong = (piano.columnOf(0) + 1) % 4;
    // Before the start a wrong column is simply ignored; the same tap once the tiles slide is a
    // miss.
    game.tap(PianoPlayer::inColumn(wrong));
    EXPECT_EQ(piano.nextTile(), 0);
    EXPECT_FALSE(game.visible(kMissMarker));
    game.tap(PianoPlayer::inColumn(piano.columnOf(0), 1000));
    EXPECT_EQ(piano.nextTile(), 1);
    EXPECT_TRUE(game.tracedAt(game.frame(), "effects stop"));
    EXPECT_TRUE(game.tracedAt(game.frame(), "effect Sound/piano1.mp3"));
    EXPECT_TRUE(game.visible("Stage/pianotouchbutton.png"));

    // From the next frame on every tile slides down by 7.
    game.frames(1);
    EXPECT_EQ(piano.tileRect(0).y, -7);
    EXPECT_EQ(piano.tileRect(41).y, 250 * 41 - 7);
    EXPECT_FLOAT_EQ(game.shown("Stage/pianotouchbutton.png").position().y, -7);
}

TEST_F(PianoPopupTest, ATouchInTheRightColumnOffTheTileNeitherScoresNorFails) {
    const PianoPopup& piano = open();
    player.start();
    game.frames(10);
    // Ten frames at 7 bring tile 1 from 250 down to 180, so it spans 180 to 480.
    const TouchRect tile = piano.tileRect(1);
    ASSERT_EQ(tile.y, 250 - 70);
    const int column = piano.columnOf(1);
    struct Case {
        float y;
        bool scores;
    };
    // The finger is one point square: it still meets the tile one point
    // below its bottom edge; the top edge counts too.
    const Case cases[] = {
        {static_cast<float>(tile.y - 2), false},
        {static_cast<float>(tile.y + tile.height + 1), false},
        {1100, false},
        {static_cast<float>(tile.y + tile.height), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        game.tap(PianoPlayer::inColumn(column, c.y));
        EXPECT_EQ(piano.nextTile(), c.scores ? 2 : 1);
        EXPECT_FALSE(game.visible(kMissMarker));
    }
    // The slack point below the bottom edge scores the next tile as well.
    game.frames(30);
    // Forty frames after the start tile 2 stands at 500 - 280 = 220 and is tapped at 219. Tile 1
    // would have got away in frame 39 had the last case not scored it.
    const TouchRect second = piano.tileRect(2);
    game.tap(PianoPlayer::inColumn(piano.columnOf(2), static_cast<float>(second.y - 1)));
    EXPECT_EQ(piano.nextTile(), 3);
}

TEST_F(PianoPopupTest, AWrongColumnFailsAndTheResultFollowsThreeBlinksLater) {
    game.stored("backgroundsoundonoff", 1);
    const PianoPopup& piano = open();
    player.start();
    game.frames(5);
    const int wrong = (piano.columnOf(1) + 2) % 4;
    // Tile 1 spans 215 to 515 here, so 600 is above it: the column alone decides the miss, and the
    // marker goes to the foot of the tapped column.
    game.tap(PianoPlayer::inColumn(wrong, 600));
    const long missed = game.frame();
    const int columnX[] = {0, 161, 323, 484};
    ASSERT_TRUE(game.visible(kMissMarker));
    EXPECT_FLOAT_EQ(game.shown(kMissMarker).position().x, static_cast<float>(columnX[wrong]));
    EXPECT_FLOAT_EQ(game.shown(kMissMarker).position().y, 0);

    game.frames(1);
    EXPECT_TRUE(game.tracedAt(missed + 1, kHit));
    const int stopped = piano.tileRect(1).y;
    // The marker is still there 14 frames after the miss, gone at 15 and back at 30. Three such
    // rounds of 30 make up the 90 frames.
    game.frames(13);
    EXPECT_TRUE(game.visible(kMissMarker));
    game.frames(1);
    EXPECT_FALSE(game.visible(kMissMarker)) << "the marker blinks";
    game.frames(15);
    EXPECT_TRUE(game.visible(kMissMarker));
    EXPECT_EQ(piano.tileRect(1).y, stopped) << "the tiles stop";

    // Touches do nothing more, and the result comes in the 90th frame.
    game.tap(PianoPlayer::inColumn(piano.columnOf(1), static_cast<float>(stopped + 10)));
    EXPECT_EQ(piano.nextTile(), 1);
    // 30 frames have passed since the miss, so 59 more stop at the 89th, one before the result.
    game.frames(kResultAfterMiss - 31);
    EXPECT_EQ(game.value("piano1onoff"), 0);
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(missed + kResultAfterMiss, "store piano1onoff 999"));
    EXPECT_TRUE(game.tracedAt(missed + kResultAfterMiss, "music resume"));
    EXPECT_EQ(game.traceOf(kHit).size(), 1u);
    EXPECT_TRUE(game.showing("PianoPopup")) << "it stays until the results cover it";
}

TEST_F(PianoPopupTest, ATileThatSinksBelowTheLineGetsAway) {
    const PianoPopup& piano = open();
    player.start();
    const long started = game.frame();
    // Tile 1 starts at 250: after 38 frames at 7 its bottom is at -16, after
    // 39 at -23.
    game.frames(38);
    EXPECT_FALSE(game.visible(kMissMarker));
    game.frames(1);
    ASSERT_TRUE(game.visible(kMissMarker));
    // Here the marker sits on the lost tile itself, not at the foot of the column as after a wrong
    // tap.
    EXPECT_FLOAT_EQ(game.shown(kMissMarker).position().y, -23);
    EXPECT_FLOAT_EQ(game.shown(kMissMarker).position().x, static_cast<float>(piano.tileRect(1).x));
    EXPECT_TRUE(game.tracedAt(started + 39, kHit));
    // The miss happens within a frame, which already counts as the first of the 90, so 89 more
    // reach the result. A tap falls between frames, and its count starts with the next one.
    game.frames(kResultAfterMiss - 1);
    EXPECT_TRUE(game.tracedAt(started + 39 + kResultAfterMiss - 1, "store piano1onoff 999"));
}

TEST_F(PianoPopupTest, TheLastTileEndsTheTuneAndThePopupFadesAway) {
    game.stored("backgroundsoundonoff", 1);
    const PianoPopup& piano = open();
    player.start();
    player.playUntil(PianoPopup::kTileCount - 1);
    EXPECT_FALSE(game.visible(kMissMarker));

    const int last = PianoPopup::kTileCount - 1;
    // Dividing by the speed brings the last tile to within 7 points of the bottom edge, where the
    // default tap height meets it without the tile getting away.
    game.frames(static_cast<int>(piano.tileRect(last).y / 7));
    game.tap(PianoPlayer::inColumn(piano.columnOf(last)));
    const long ended = game.frame();
    EXPECT_EQ(piano.nextTile(), PianoPopup::kTileCount);
    EXPECT_EQ(notes(), kTune);
    EXPECT_TRUE(game.tracedAt(ended, "effect Sound/piano1.mp3"));

    // The tune is over: nothing slides, nothing fails, no touch counts.
    const int restingY = piano.tileRect(last).y;
    game.tap(PianoPlayer::inColumn((piano.columnOf(last) + 1) % 4));
    game.frames(1);
    EXPECT_EQ(piano.tileRect(last).y, restingY);
    EXPECT_FALSE(game.visible(kMissMarker));
    EXPECT_EQ(game.shown("Intro/pianobackground.png").opacity(), 250);

    // One frame of the fade has already run, so this stops at the 50th, the last frame with the
    // popup still showing.
    game.frames(kFadeOut - 2);
    EXPECT_TRUE(game.showing("PianoPopup"));
    game.frames(1);
    EXPECT_TRUE(game.tracedAt(ended + kFadeOut, "music resume"));
    EXPECT_TRUE(game.tracedAt(ended + kFadeOut, "store piano1onoff 100"));
    EXPECT_TRUE(game.tracedAt(ended + kFadeOut, "remove PianoPopup"));
    EXPECT_EQ(game.traceOf(kHit).size(), 0u);
}

TEST_F(PianoPopupTest, TheGoldenFluteQuickensWithEveryHitUpToACap) {
    struct Case {
        int stage;
        int flute;
        int mystage;
        int failures;  // "lv15plus"
        int firstStep;
        int topStep;
    };
    // With flute 11 in stage 15 the speed starts at 3 and is capped at 23. Failures lower the cap
    // by one each, 2 giving 21 and 4 giving 19, but 6 gives 18, not 17. A negative count does not
    // raise it, and with mystage at 17 the failures do not lower it.
    const Case cases[] = {
        {8, 5, 8, 0, 7, 7},     {15, 5, 15, 4, 7, 7},   {15, 11, 15, 0, 3, 23}, {15, 11, 15, 2, 3, 21},
        {15, 11, 15, 4, 3, 19}, {15, 11, 15, 6, 3, 18}, {15, 11, 17, 6, 3, 23}, {15, 11, 15, -3, 3, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " flute " << c.flute << " mystage " << c.mystage
                                        << " failures " << c.failures);
        game.stored("mystage", c.mystage);
        game.stored("lv15plus", c.failures);
        game.enterStage(c.stage);
        game.stored("getitemscnt", c.flute);
        const PianoPopup& piano = open();
        player.start();
        int top = 0, first = 0;
        for (int tile = 1; tile < 30; ++tile) {
            player.playUntil(tile);
            // Tile 0 was hit at the start but its rectangle goes on sliding with the rest, so its
            // drop over one frame is the current speed.
            const int before = piano.tileRect(0).y;
            game.frames(1);
            const int step = before - piano.tileRect(0).y;
            if (tile == 1) first = step;
            top = std::max(top, step);
        }
        EXPECT_EQ(first, c.firstStep);
        EXPECT_EQ(top, c.topStep);
        // A miss would stop the tiles and spoil the measured steps, so this also confirms that the
        // player kept up.
        EXPECT_FALSE(game.visible(kMissMarker));
    }
}
