/*
 * Checks which node operations move the global counter read through Node::displayChanges(). A
 * table of named changes runs from top to bottom against one running scene with two sprites, and
 * the counter is read before and after each.
 */
#include "backends/headless/HeadlessPlatform.h"
#include "platform/Director.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The desktop draws again only when the display counted a change, so every
// change a player could see must count, and a value set again must not.
TEST(DisplayChangesTest, EveryVisibleChangeCountsAndASettingThatChangesNothingDoesNot) {
    HeadlessPlatform headless("/nonexistent");
    auto scene = std::make_unique<Scene>();
    // Taken before the move; the reference stays good because the director keeps the scene alive.
    Scene& screen = *scene;
    headless.director().runWithScene(std::move(scene));
    Sprite* sprite = screen.addChild(Sprite::create("a.png"), 1);
    Sprite* other = screen.addChild(Sprite::create("b.png"), 2);

    struct ChangeCase {
        const char* name;
        std::function<void()> change;
        bool counts;
    };
    // The order matters, since each case starts from the state the last one left. Opacity goes
    // 128, then 300 kept as 255, then 999 also 255, so that case counts through its first call and
    // the later 255 changes nothing. The sprite stays hidden from "hidden" on, and its later
    // changes must still count.
    const std::vector<ChangeCase> cases{
        {"position", [&] { sprite->setPosition(10, 20); }, true},
        {"the same position", [&] { sprite->setPosition(10, 20); }, false},
        {"anchor", [&] { sprite->setAnchorPoint(0, 1); }, true},
        {"z", [&] { sprite->setZ(5); }, true},
        {"the same z", [&] { sprite->setZ(5); }, false},
        {"hidden", [&] { sprite->setVisible(false); }, true},
        {"still hidden", [&] { sprite->setVisible(false); }, false},
        {"opacity", [&] { sprite->setOpacity(128); }, true},
        {"opacity past the top, twice", [&] { sprite->setOpacity(300), sprite->setOpacity(999); }, true},
        {"opacity clamped to what it is", [&] { sprite->setOpacity(255); }, false},
        {"scale", [&] { sprite->setScale(2); }, true},
        {"rotation", [&] { sprite->setRotation(45); }, true},
        {"mirror", [&] { sprite->setFlippedX(true); }, true},
        {"picture", [&] { sprite->setTexture("c.png"); }, true},
        {"region",
         [&] {
             sprite->setTextureRect({0, 0, 4, 4});
         },
         true},
        {"the same region",
         [&] {
             sprite->setTextureRect({0, 0, 4, 4});
         },
         false},
        {"a child added", [&] { other->addChild(Sprite::create()); }, true},
        {"a node removed", [&] { other->removeFromParent(); }, true},
        {"a new screen",
         [&] {
             // A replacement waits for the next frame, so the frame belongs to this change. The
             // old screen's sprites must not be used after it.
             headless.director().replaceScene(std::make_unique<Scene>());
             headless.director().runFrame();
         },
         true},
        {"a frame in which nothing changes", [&] { headless.director().runFrame(); }, false},
    };
    for (const ChangeCase& c : cases) {
        const std::uint64_t before = Node::displayChanges();
        c.change();
        // Only a difference is asked for, so one change may move the counter by more than one.
        EXPECT_EQ(Node::displayChanges() != before, c.counts) << c.name;
    }
}

}  // namespace
