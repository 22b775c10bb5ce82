#include "platform/Director.h"
#include "platform/Scene.h"
#include "screens/DescriptionPopup.h"
#include "stage_framework/ClearGameOverScene.h"
#include "stage_framework/FullPopup.h"
#include "stage_framework/GetItemPopup.h"
#include "stage_framework/StageFrame.h"
#include "stages/PianoPopup.h"
#include "stages/TouchTables.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TapPoints.h"
#include "ui/Popup.h"

#include <ctime>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// The monkey plays and the touch overlay draws the areas each screen and
// popup lists. Every listed area must answer a touch at its centre on the
// real screen, in at least one of the states the screen can be in (the coin
// on the menu's card lies there in stage 10 only), and a touch off every
// area must not: the list is the screen's own, not a copy that can drift.

namespace {

using Reach = std::function<bool(GameHarness&)>;

struct Screen {
    const char* name;
    // The areas the ways put to the test; the table's own unless given.
    std::optional<TouchTargets> targets;
    // Ways onto the screen; an area must answer on one of them.
    std::vector<Reach> ways;
};

void collectLayers(const Node& node, std::vector<const Node*>& layers) {
    if (node.isGameClass()) layers.push_back(&node);
    for (const Node* child : node.childrenInDrawOrder())
        collectLayers(*child, layers);
}

// The screen or popup a touch goes to: the last one drawn.
std::string topClass(GameHarness& game) {
    std::vector<const Node*> layers;
    collectLayers(*game.director().runningScene(), layers);
    return layers.empty() ? "" : layers.back()->className();
}

Point centreOf(const TouchArea& area) {
    return {(area.left + area.right) / 2, (area.bottom + area.top) / 2};
}

// A touch-down answered: a sound, a popup, a stored value, a page opened,
// or anything on display changed (a pressed picture shown).
bool answers(GameHarness& game, Point at) {
    const std::size_t lines = game.trace().size();
    const std::uint64_t changes = Node::displayChanges();
    game.down(at);
    return game.trace().size() != lines || Node::displayChanges() != changes;
}

// The first point of a coarse grid over the screen off every area, if any.
std::optional<Point> offEveryArea(TouchTargets targets) {
    for (float y = 10; y < kDesignSize.height; y += 40)
        for (float x = 10; x < kDesignSize.width; x += 40) {
            bool off = true;
            for (const TouchTarget& target : targets)
                off = off && !target.area.contains({x, y});
            if (off) return Point{x, y};
        }
    return std::nullopt;
}

bool titleWaiting(GameHarness& game) {
    game.stored("storycnt", 1);
    game.stored("mystage", 1);
    game.stored("effectsoundonoff", 1);
    game.boot();
    if (!game.runUntil("IntroScene", 71)) return false;
    game.frames(99);  // the start button has risen
    return true;
}

Reach grid(int mystage, std::optional<Point> tapped = std::nullopt, const char* opens = nullptr) {
    return [=](GameHarness& game) {
        if (!game.playToStageGrid(mystage)) return false;
        if (!tapped) return true;
        game.tap(*tapped);
        return game.runUntil(opens, 60);
    };
}

Reach quitPopupOnTitle() {
    return [](GameHarness& game) {
        if (!titleWaiting(game)) return false;
        game.back();
        game.frames(3);  // the title counts the back key's lock down
        return true;
    };
}

Reach stage(int number, std::function<void(GameHarness&)> then = {}) {
    return [=](GameHarness& game) {
        game.bootIntoStage(number);
        if (then) then(game);
        return true;
    };
}

Reach menuOnStage(int number) {
    return stage(number, [](GameHarness& game) { game.tap(tap::kMenuButton); });
}

template <class T>
Reach popupOnStage(int z) {
    return stage(1, [z](GameHarness& game) {
        game.stored("getitemscnt", 1);  // the item card shows item 1
        game.open(T::createScene(), z);
    });
}

// The piano with its start tile in this column, drawn from the clock.
Reach pianoStartingIn(int column) {
    return stage(8, [column](GameHarness& game) {
        for (std::time_t time = 1000000000;; ++time) {
            game.platform().device().setTime(time);
            PianoPopup* piano = game.open(PianoPopup::createScene(), 1001);
            if (piano->columnOf(0) == column) break;
            piano->removeFromParent();
        }
        game.frames(51);  // faded in
    });
}

// The results overlay after a clear of stage 2 with stage 3 open, its
// buttons faded in; the clock draws the link button.
Reach resultsOverlay(std::time_t time) {
    return stage(1, [time](GameHarness& game) {
        game.platform().device().setTime(time);
        game.stored("selectstage", 2);
        game.stored("mystage", 3);
        game.stored("cleargameover", 1);
        openPopup(*game.director().runningScene(), ClearGameOverScene::createScene(), 1001);
        game.frames(126);
    });
}

// Stage 1 with the can opener carried, its card closed.
Reach carrying() {
    return stage(1, [](GameHarness& game) {
        game.tap({70, 230});
        game.tap(tap::kGetItemOk);
    });
}

std::vector<Screen> screens() {
    constexpr Point kStoryButton{190, 990};
    constexpr Point kSettingButton{440, 990};
    return {
        {"IntroScene", {}, {titleWaiting}},
        {"StoryScene", {}, {grid(1, kStoryButton, "StoryScene")}},
        {"SelectScene", {}, {grid(25)}},
        {"SettingPopup", {}, {grid(1, kSettingButton, "SettingPopup")}},
        {"BackButtonPopup", {}, {quitPopupOnTitle()}},
        {"DescriptionPopup", {}, {popupOnStage<DescriptionPopup>(1000)}},
        {"MenuPopup", {}, {menuOnStage(1), menuOnStage(10), menuOnStage(14)}},
        {"GetItemPopup", {}, {popupOnStage<GetItemPopup>(999)}},
        {"FullPopup", {}, {popupOnStage<FullPopup>(1000)}},
        {"PianoPopup", {}, {pianoStartingIn(0), pianoStartingIn(1), pianoStartingIn(2), pianoStartingIn(3)}},
        // These clock readings draw the review, the social and the game list button.
        {"ClearGameOverScene",
         {},
         {resultsOverlay(1000000000), resultsOverlay(1000000002), resultsOverlay(1000000006)}},
        // The frame's own areas, on a stage with an item in the slot.
        {"Stage1", StageFrame::frameTouchTargets(), {carrying()}},
    };
}

}  // namespace

TEST(TouchTargets, EveryListedAreaOfAScreenOrPopupAnswersATouchAtItsCentre) {
    for (const Screen& screen : screens()) {
        SCOPED_TRACE(screen.name);
        const TouchTargets targets = screen.targets.value_or(targetsOf(screen.name));
        ASSERT_FALSE(targets.empty());
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const Point centre = centreOf(targets[i].area);
            bool answered = false;
            for (const Reach& reach : screen.ways) {
                GameHarness game;
                ASSERT_TRUE(reach(game));
                ASSERT_EQ(topClass(game), screen.name);
                answered = answered || answers(game, centre);
            }
            EXPECT_TRUE(answered) << "area " << i << " at " << centre.x << ", " << centre.y;
        }
    }
}

TEST(TouchTargets, ATouchOffEveryListedAreaGetsNoAnswer) {
    for (const Screen& screen : screens()) {
        SCOPED_TRACE(screen.name);
        const TouchTargets targets = screen.targets.value_or(targetsOf(screen.name));
        const std::optional<Point> off = offEveryArea(targets);
        // The piano's columns fill the screen; a stage's room has areas of its own.
        if (!off || screen.targets) continue;
        for (const Reach& reach : screen.ways) {
            GameHarness game;
            ASSERT_TRUE(reach(game));
            EXPECT_FALSE(answers(game, *off)) << "at " << off->x << ", " << off->y;
        }
    }
}
