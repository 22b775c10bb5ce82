/*
 * Checks the stage grid: where its buttons stand, how a stage is chosen and then entered, and how
 * the story button, the settings button and the back key lead away from it. The tests start from
 * playToStageGrid(n), which leaves stages 1 to n open, then send touches and compare sprites,
 * stored values and trace lines with exact frames. Leaving by a fade takes 38 frames from the
 * release, with the old scene still running in the 37th, and many of the frame counts below rest
 * on that.
 */
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

constexpr Point kStage1{80, 750};
constexpr Point kStage2{200, 750};
constexpr Point kStage3{320, 750};
constexpr Point kStoryButton{190, 990};
constexpr Point kSettingButton{440, 990};

// Takes the file name without its extension, since a part of the trace line is enough to match; a
// sound that was not played gives 0.
std::size_t effectCount(const GameHarness& game, const std::string& file) {
    return game.traceOf("effect Sound/" + file).size();
}

}  // namespace

TEST(SelectScene, TheGridShowsOpenAndLockedStagesInTheirPlaces) {
    GameHarness game;
    ASSERT_TRUE(game.playToStageGrid(3));
    struct Button {
        const char* file;
        Point centre;
    };
    // Five stages to a row, 120 points apart across and 100 down: stage n is at x = 80 + 120 * ((n
    // - 1) % 5) and y = 750 - 100 * ((n - 1) / 5). For stage 25 that is 80 + 480 = 560 and 750 -
    // 400 = 350. Locked stages use the bstage pictures.
    for (const Button& b : std::vector<Button>{{"Button/stage1.png", {80, 750}},
                                               {"Button/stage3.png", {320, 750}},
                                               {"Button/bstage4.png", {440, 750}},
                                               {"Button/bstage5.png", {560, 750}},
                                               {"Button/bstage6.png", {80, 650}},
                                               {"Button/bstage21.png", {80, 350}},
                                               {"Button/bstage25.png", {560, 350}}}) {
        const Sprite* sprite = game.sprite(b.file);
        ASSERT_NE(sprite, nullptr) << b.file;
        EXPECT_EQ(sprite->position().x, b.centre.x) << b.file;
        EXPECT_EQ(sprite->position().y, b.centre.y) << b.file;
    }
    EXPECT_FALSE(game.visible("Button/stage4.png"));
    EXPECT_FALSE(game.visible("Button/select.png"));
}

TEST(SelectScene, TheTitleMusicStartsEachTimeTheGridIsBuilt) {
    GameHarness game;
    ASSERT_TRUE(game.playToStageGrid(1));
    // An absolute frame, counted from launch. It depends on the timing of the logo, the title and
    // its fade-out, so a change to one of those moves it.
    EXPECT_EQ(game.traceOf("music"), std::vector<std::string>{"207 music play Sound/backmainandroid.mp3 loop"});

    // Back from a skipped story, the grid starts the music it stopped again.
    game.tap(kStoryButton);
    const long tapped = game.frame();
    ASSERT_TRUE(game.runUntil("StoryScene", 38));
    // The skip builds the grid at once, on its release.
    const long skipped = game.frame();
    game.tap({530, 996});
    const std::vector<std::string> music = game.traceOf("music");
    ASSERT_EQ(music.size(), 3u);
    // The music stops in the last frame of the fade-out, one frame before the story's first.
    EXPECT_EQ(music[1], std::to_string(tapped + 37) + " music stop");
    EXPECT_EQ(music[2], std::to_string(skipped) + " music play Sound/backmainandroid.mp3 loop");
}

TEST(SelectScene, TheWordedPicturesFollowTheDeviceLanguage) {
    for (auto [language, prefix] : {std::pair{Language::Korean, "kor"}, std::pair{Language::Japanese, "jap"}}) {
        GameHarness game;
        game.language(language);
        ASSERT_TRUE(game.playToStageGrid(1));
        const std::string p = prefix;
        for (const std::string& file :
             {"Intro/" + p + "selectstage.png", "Button/" + p + "storybutton.png", "Button/" + p + "settingbutton.png"})
            EXPECT_TRUE(game.visible(file)) << file;
        game.down(kStoryButton);
        EXPECT_TRUE(game.visible("Button/" + p + "storybuttoncover.png")) << p;
        // Sliding off before the release keeps the story from starting; a fade-out begun here
        // would make the grid ignore the press on the settings button.
        game.move({440, 900});
        game.up({440, 900});
        game.down(kSettingButton);
        EXPECT_TRUE(game.visible("Button/" + p + "settingbuttoncover.png")) << p;
    }
}

TEST(SelectScene, OnlyOpenStagesAreChosenAndTheHighlightGrowsAgainEachTime) {
    GameHarness game;
    ASSERT_TRUE(game.playToStageGrid(3));

    // Locked, between two buttons, and below the grid: nothing at all.
    for (Point p : std::vector<Point>{{440, 750}, {140, 750}, {80, 299}})
        game.tap(p);
    // Lets a frame pass, so that a highlight wrongly started by the taps would have had its chance
    // to appear.
    game.frames(1);
    EXPECT_FALSE(game.visible("Button/select.png"));
    EXPECT_EQ(effectCount(game, "buttontouch"), 0u);

    game.tap(kStage3);
    EXPECT_EQ(effectCount(game, "buttontouch"), 1u);
    const Sprite* preview = game.sprite("Stageimage/3.png");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->position().x, 320);
    EXPECT_EQ(preview->position().y, 153);
    // Must be called right after the tap, because the frame at the call is taken as the moment of
    // choosing. The moments have to be in rising order, as frames only run forward. A failed
    // ASSERT_NE leaves the lambda, not the test.
    auto highlightAfter = [&](std::vector<std::pair<int, float>> moments, Point on) {
        const long chosen = game.frame();
        for (auto [elapsed, scale] : moments) {
            game.frames(static_cast<int>(chosen + elapsed - game.frame()));
            const Sprite* highlight = game.sprite("Button/select.png");
            ASSERT_NE(highlight, nullptr);
            EXPECT_NEAR(highlight->scale(), scale, 1e-4) << "after " << elapsed;
            EXPECT_EQ(highlight->position().x, on.x);
            EXPECT_EQ(highlight->position().y, on.y);
        }
    };
    // The scale starts at 0.1 and gains 0.1 a frame: after 8 frames 0.1 + 0.8 = 0.9, after 9 it is
    // 1.0, and there it stays.
    highlightAfter({{0, 0.1f}, {1, 0.2f}, {8, 0.9f}, {9, 1.0f}, {20, 1.0f}}, kStage3);

    // Choosing another stage moves the highlight and starts its growth again.
    game.frames(5);
    game.tap(kStage1);
    highlightAfter({{0, 0.1f}, {4, 0.5f}}, kStage1);
    EXPECT_TRUE(game.visible("Stageimage/1.png"));
    EXPECT_FALSE(game.visible("Stageimage/3.png"));
    // Choosing writes nothing to selectstage; it takes the second tap on the same stage to do
    // that.
    EXPECT_EQ(game.value("selectstage"), 0);
    EXPECT_EQ(game.screen(), "SelectScene");
}

TEST(SelectScene, TheSecondTapOnTheChosenStageEntersItAfterTheFadeOut) {
    GameHarness game;
    ASSERT_TRUE(game.playToStageGrid(3));
    game.tap(kStage3);
    // Going from stage 3 to stage 1 is a new choice and not a second tap, so the confirming tap
    // has to land on stage 1 once more.
    game.tap(kStage1);
    game.clearTrace();
    game.tap(kStage1);
    const long confirmed = game.frame();
    EXPECT_EQ(game.value("selectstage"), 1);
    const std::string at = std::to_string(confirmed);
    EXPECT_EQ(game.traceOf("effect"),
              (std::vector<std::string>{at + " effect Sound/scene.mp3", at + " effect Sound/stagebutton.mp3"}));

    // Taps during the fade-out are ignored, the story button too.
    game.frames(5);
    game.tap(kStage3);
    game.tap(kStoryButton);
    EXPECT_EQ(game.value("selectstage"), 1);
    EXPECT_EQ(game.traceOf("effect").size(), 2u);

    // 37 frames after the confirming tap the black cover is fully opaque but the grid is still the
    // running scene; the card takes over in the 38th.
    game.frames(static_cast<int>(confirmed + 37 - game.frame()));
    EXPECT_EQ(game.screen(), "SelectScene");
    EXPECT_EQ(game.sprite("Intro/blackbackground.png")->opacity(), 255);
    game.frames(1);
    EXPECT_EQ(game.screen(), "StageEntryScene");
    // The title music plays on into the card.
    EXPECT_TRUE(game.traceOf("music").empty());
}

TEST(SelectScene, TapsDuringTheFadeInAreIgnored) {
    GameHarness game;
    game.stored("storycnt", 1);
    game.stored("mystage", 1);
    game.boot();
    game.frames(170);
    game.tap({320, 140});
    ASSERT_TRUE(game.runUntil("SelectScene", 38));
    // runUntil stops in the grid's first frame, so seven more make this the eighth, the last one
    // in which touches are refused.
    game.frames(7);
    game.tap(kStage1);
    game.tap(kStage1);
    game.tap(kSettingButton);
    // The refused taps must not be kept for later either: nothing may show once the fade-in is
    // over.
    game.frames(1);
    EXPECT_FALSE(game.visible("Button/select.png"));
    EXPECT_FALSE(game.showing("SettingPopup"));
    // The ninth frame has cleared the cover.
    game.tap(kStage1);
    EXPECT_TRUE(game.visible("Button/select.png"));
}

TEST(SelectScene, ATouchOnTheEdgeTwoRowsShareBelongsToTheUpperStageOnly) {
    GameHarness game;
    ASSERT_TRUE(game.playToStageGrid(6));
    // Stage 1 is centred on 750 and stage 6 on 650, so 700 is the edge of both. Stage 6 has to be
    // open here, or it could not compete for the touch. If both took it, there would be two sounds
    // and the second tap would not confirm stage 1.
    game.tap({80, 700});
    EXPECT_EQ(effectCount(game, "buttontouch"), 1u);
    EXPECT_TRUE(game.visible("Stageimage/1.png"));
    game.tap({80, 700});
    EXPECT_EQ(game.value("selectstage"), 1);
}

TEST(SelectScene, TheStoryButtonStartsTheStoryOnlyOnAReleaseInside) {
    GameHarness game;
    ASSERT_TRUE(game.playToStageGrid(1));
    game.down(kStoryButton);
    const Sprite* pressed = game.sprite("Button/storybuttoncover.png");
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(pressed->position().x, 90);
    EXPECT_EQ(pressed->position().y, 966);
    // The button reaches 100 points to each side of 190, so 291 is just outside, and the release
    // at 290 further down is just inside.
    game.move({291, 990});
    EXPECT_FALSE(game.visible("Button/storybuttoncover.png"));
    game.up({291, 990});
    // Longer than the 38 frames a fade-out needs, so a story wrongly started would be on screen by
    // now.
    game.frames(40);
    EXPECT_EQ(game.screen(), "SelectScene");

    game.down(kStoryButton);
    game.up({290, 1020});
    const long released = game.frame();
    EXPECT_FALSE(game.visible("Button/storybuttoncover.png"));
    game.frames(37);
    EXPECT_TRUE(game.traced(std::to_string(released + 37) + " music stop"));
    game.frames(1);
    EXPECT_EQ(game.screen(), "StoryScene");
}

TEST(SelectScene, TheSettingsButtonOpensTheSettingsPopup) {
    GameHarness game;
    ASSERT_TRUE(game.playToStageGrid(1));
    game.down(kSettingButton);
    EXPECT_TRUE(game.visible("Button/settingbuttoncover.png"));
    game.up(kSettingButton);
    EXPECT_TRUE(game.traced(std::to_string(game.frame()) + " add SettingPopup z=1000"));
    EXPECT_FALSE(game.visible("Button/settingbuttoncover.png"));
    // The popup takes the touches meant for the grid.
    game.tap(kStage1);
    EXPECT_EQ(effectCount(game, "buttontouch"), 0u);
}

TEST(SelectScene, TheBackKeyAsksWhetherToQuitInEveryState) {
    GameHarness game;
    ASSERT_TRUE(game.playToStageGrid(1));
    game.tap(kStage1);
    game.tap(kStage1);
    game.frames(10);  // fading out towards the card
    game.back();
    EXPECT_TRUE(game.traced(std::to_string(game.frame()) + " add BackButtonPopup z=1999"));
    EXPECT_EQ(game.traceOf("effect").back(), std::to_string(game.frame()) + " effect Sound/menuclick.mp3");
    // The back key is now locked for three frames, so the press that opened the popup cannot close
    // it as well.
    EXPECT_EQ(game.value("backbuttoncnt"), 3);
    // The card still follows, taking the popup with it.
    game.frames(28);
    EXPECT_EQ(game.screen(), "StageEntryScene");
    EXPECT_FALSE(game.showing("BackButtonPopup"));
}
