#include "focus/FocusCursor.h"
#include "focus/FocusMoves.h"
#include "screens/SelectScene.h"
#include "screens/SettingPopup.h"
#include "stage_framework/StageFrame.h"
#include "stages/TouchTables.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

// Where the arrow keys and Tab take the focus, on the stage grid and in a
// popup, and how the focus follows popups and places that come and go.

namespace {

using enum FocusDirection;

std::vector<TouchArea> gridCells() {
    std::vector<TouchArea> cells;
    for (int stage = 1; stage <= 25; ++stage)
        cells.push_back(SelectScene::stageArea(stage));
    return cells;
}

std::vector<TouchArea> settingButtons() {
    std::vector<TouchArea> areas;
    for (const TouchTarget& target : targetsOf("SettingPopup"))
        areas.push_back(target.area);
    return areas;
}

::testing::AssertionResult sameArea(const std::optional<TouchArea>& a, const TouchArea& b) {
    if (a && a->left == b.left && a->right == b.right && a->bottom == b.bottom && a->top == b.top)
        return ::testing::AssertionSuccess();
    if (!a) return ::testing::AssertionFailure() << "no focus";
    return ::testing::AssertionFailure() << "the focus is on " << a->left << ".." << a->right << " x " << a->bottom
                                         << ".." << a->top;
}

}  // namespace

TEST(FocusMoves, ArrowsOnTheStageGrid) {
    const struct {
        int from;
        FocusDirection direction;
        int to;
    } cases[] = {
        {1, Right, 2}, {2, Left, 1},  {1, Down, 6}, {8, Up, 3},
        {5, Right, 1},  // the row wraps round, not onto the next row
        {1, Left, 5},  {21, Down, 1}, {3, Up, 23},  {13, Down, 18},
    };
    const std::vector<TouchArea> cells = gridCells();
    for (const auto& c : cases)
        EXPECT_EQ(placeToward(cells, c.from - 1, c.direction), std::optional<std::size_t>(c.to - 1))
            << "from stage " << c.from << " going " << int(c.direction);
}

TEST(FocusMoves, ArrowsInTheSettingPopup) {
    enum Button { Close, Music, Effects, Store, Social };
    const struct {
        Button from;
        FocusDirection direction;
        Button to;
    } cases[] = {
        {Music, Right, Effects},
        {Effects, Left, Music},
        {Music, Down, Store},
        {Store, Down, Social},
        // Straight below the close button lies only the effects button.
        {Close, Down, Effects},
        // Music and effects lie equally far up: the nearer one wins.
        {Store, Up, Effects},
        // Off the bottom and off the top, round to the other end.
        {Social, Down, Close},
        {Close, Up, Social},
    };
    const std::vector<TouchArea> buttons = settingButtons();
    ASSERT_EQ(buttons.size(), 5u);
    for (const auto& c : cases)
        EXPECT_EQ(placeToward(buttons, c.from, c.direction), std::optional<std::size_t>(c.to))
            << "from button " << c.from << " going " << int(c.direction);
}

TEST(FocusMoves, TabReadsRowsFromTheTopAndEachFromTheLeft) {
    const std::vector<TouchArea> buttons = settingButtons();
    std::vector<std::size_t> order{0};
    for (int i = 0; i < 5; ++i)
        order.push_back(*placeInReadingOrder(buttons, order.back(), true));
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(placeInReadingOrder(buttons, 0, false), std::optional<std::size_t>(4));
    const std::vector<TouchArea> cells = gridCells();
    EXPECT_EQ(placeInReadingOrder(cells, 4, true), std::optional<std::size_t>(5));
    EXPECT_EQ(placeInReadingOrder(cells, 24, true), std::optional<std::size_t>(0));
    // A single place has nowhere to go.
    EXPECT_EQ(placeInReadingOrder(std::vector<TouchArea>{cells[0]}, 0, true), std::nullopt);
    EXPECT_EQ(placeToward(std::vector<TouchArea>{cells[0]}, 0, Up), std::nullopt);
}

TEST(FocusCursor, StartsOnTheNewestStageAndComesBackFromAPopup) {
    GameHarness game;
    ASSERT_TRUE(game.playToStageGrid(7));
    FocusCursor focus(game.director());
    EXPECT_TRUE(sameArea(focus.focused(), SelectScene::stageArea(7)));
    // Only the open stages are visited: right of stage 7 lies nothing open
    // in its row, so the row wraps to stage 6.
    focus.press(FocusKey::Right);
    EXPECT_TRUE(sameArea(focus.focused(), SelectScene::stageArea(6)));

    game.open(SettingPopup::createScene(), 1000);
    EXPECT_TRUE(sameArea(focus.focused(), targetsOf("SettingPopup")[0].area)) << "the popup takes the focus";
    focus.press(FocusKey::Down);
    // The close button, pressed by key, closes the popup.
    focus.press(FocusKey::Up);
    focus.press(FocusKey::Touch);
    focus.release(FocusKey::Touch);
    game.frames(60);
    EXPECT_FALSE(game.showing("SettingPopup"));
    EXPECT_TRUE(sameArea(focus.focused(), SelectScene::stageArea(6))) << "back where it was below the popup";
}

TEST(FocusCursor, FollowsTheMoneyAsItComesAndGoes) {
    GameHarness game;
    game.bootIntoStage(6);
    FocusCursor focus(game.director());
    const TouchArea playArea = targetsOf("Stage6")[0].area;
    EXPECT_TRUE(sameArea(focus.focused(), playArea)) << "the room's first place";
    std::optional<TouchArea> money;
    for (int frame = 0; frame < 400 && !money; ++frame) {
        game.frames(1);
        if (auto now = focus.focused(); now && !sameArea(now, playArea)) money = now;
    }
    ASSERT_TRUE(money) << "the money came up and took the focus";
    EXPECT_LT(money->right - money->left, 100);
    // Left alone it goes again; the focus stays on the room.
    game.frames(60);
    EXPECT_TRUE(sameArea(focus.focused(), playArea));
    EXPECT_EQ(game.value("cleargameover"), 0);
}

TEST(FocusCursor, TheCarryKeyDropsTheItemOnADropPlaceOnly) {
    GameHarness game;
    game.bootIntoStage(1);
    FocusCursor focus(game.director());
    // Nothing held: the finger goes down on the slot and straight onto the
    // can, the stage's one drop place, whatever the focus was on.
    focus.press(FocusKey::Carry);
    EXPECT_TRUE(focus.holdsTouch());
    EXPECT_TRUE(sameArea(focus.focused(), targetsOf("Stage1")[4].area));
    focus.press(FocusKey::Right);
    EXPECT_TRUE(sameArea(focus.focused(), targetsOf("Stage1")[4].area)) << "no other drop place to go to";
    focus.release(FocusKey::Carry);
    EXPECT_FALSE(focus.holdsTouch());
    EXPECT_TRUE(sameArea(focus.focused(), targetsOf("Stage1")[0].area)) << "back where the carrying started";
}
