/*
 * Pins down the rules of the scene engine on the headless platform: draw order, touch and back key
 * dispatch, per-frame callbacks, screen replacement and sprite state. Most tests put a screen on
 * the director and attach nodes whose listeners write to a shared call log. They then drive
 * touches, keys or frames by hand and compare the log, and sometimes the platform's trace, with
 * the exact expected sequence.
 */
#include "backends/headless/HeadlessPlatform.h"
#include "platform/Director.h"
#include "platform/Sprite.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

// A screen and a popup of the game's own kind, as the trace names them.
class TestScreen final : public Scene {};
// A second type, so that trace lines and the listeners of a test can tell a popup from the screen.
class TestPopup final : public Scene {};

namespace {

// Holds a fresh platform for each test and the log its listeners append to. The director is a
// reference into the platform, so headless has to be declared before it.
struct EngineFixture : ::testing::Test {
    HeadlessPlatform headless{"/nonexistent"};
    Director& director = headless.director();
    std::vector<std::string> calls;

    // Adds a T to the parent and makes it log its touches and back keys under the given name. The
    // parent owns the node and the returned pointer only borrows it. With claims false the down is
    // logged but refused, so the touch is offered further down.
    template <class T>
    T* addListener(Node& parent, int z, const std::string& name, bool claims = true) {
        T* node = parent.addChild(std::make_unique<T>(), z);
        node->setTouchListener({
            [this, name, claims](Point) {
                calls.push_back(name + " down");
                return claims;
            },
            [this, name](Point) { calls.push_back(name + " move"); },
            [this, name](Point) { calls.push_back(name + " up"); },
        });
        node->setBackKeyListener([this, name] { calls.push_back(name + " back"); });
        return node;
    }

    // The raw pointer is taken before the move, since the director owns the screen from then on.
    TestScreen* start() {
        auto screen = std::make_unique<TestScreen>();
        TestScreen* raw = screen.get();
        director.runWithScene(std::move(screen));
        return raw;
    }
};

// The cast is unchecked, so each child of the parent must be a Sprite.
std::vector<std::string> drawOrderFiles(const Node& parent) {
    std::vector<std::string> files;
    for (const Node* child : parent.childrenInDrawOrder())
        files.push_back(static_cast<const Sprite*>(child)->file());
    return files;
}

}  // namespace

TEST_F(EngineFixture, DrawOrderSortsByZKeepingInsertionOrderAmongEquals) {
    TestScreen* screen = start();
    std::map<std::string, Sprite*> sprites;
    for (auto [file, z] : std::vector<std::pair<const char*, int>>{{"a", 5}, {"b", -1}, {"c", 5}, {"d", 0}, {"e", -1}})
        sprites[file] = screen->addChild(Sprite::create(file), z);
    EXPECT_EQ(drawOrderFiles(*screen), (std::vector<std::string>{"b", "e", "d", "a", "c"}));

    // A new z makes the sprite the last among its equals, as re-adding it would.
    sprites["a"]->setZ(0);
    // Moving a to 0 puts it behind d, giving b, e, d, a, c; moving d to 5 then puts it behind c.
    sprites["d"]->setZ(5);
    EXPECT_EQ(drawOrderFiles(*screen), (std::vector<std::string>{"b", "e", "a", "c", "d"}));
}

TEST_F(EngineFixture, TouchGoesToTheTopMostListenerAndStaysWithIt) {
    TestScreen* screen = start();
    addListener<TestScreen>(*screen, 0, "under");
    addListener<TestPopup>(*screen, 1000, "popup");
    // The screen listens too, yet its children come before it, so it must log nothing.
    screen->setTouchListener({[this](Point) {
        calls.push_back("screen down");
        return true;
    }});

    director.touchDown({10, 10});
    director.touchMove({20, 20});
    director.touchUp({20, 20});
    EXPECT_EQ(calls, (std::vector<std::string>{"popup down", "popup move", "popup up"}));
}

TEST_F(EngineFixture, AnUnclaimedTouchFallsThroughToTheNextListener) {
    TestScreen* screen = start();
    addListener<TestScreen>(*screen, 0, "under");
    addListener<TestPopup>(*screen, 1000, "popup", /*claims=*/false);
    director.touchDown({1, 1});
    director.touchUp({1, 1});
    // The popup refused the down, so it sees no up either; the rest of the touch belongs to the
    // listener that claimed it.
    EXPECT_EQ(calls, (std::vector<std::string>{"popup down", "under down", "under up"}));
}

TEST_F(EngineFixture, APopupRemovingItselfInItsTouchHandlerGetsNoMoreOfTheTouch) {
    TestScreen* screen = start();
    auto* popup = addListener<TestPopup>(*screen, 1000, "popup");
    // Replaces the listener set by addListener, because this one needs the popup's own pointer to
    // remove it.
    popup->setTouchListener({[this, popup](Point) {
                                 calls.push_back("popup down");
                                 popup->removeFromParent();
                                 // Still alive here: destruction waits for the dispatch.
                                 popup->setVisible(false);
                                 return true;
                             },
                             [this](Point) { calls.push_back("popup move"); },
                             [this](Point) { calls.push_back("popup up"); }});
    director.touchDown({1, 1});
    director.touchMove({2, 2});
    director.touchUp({2, 2});
    EXPECT_EQ(calls, (std::vector<std::string>{"popup down"}));
    EXPECT_TRUE(screen->children().empty());
    // The leading 0 is the frame number, as no frame has run yet. The removal is traced once,
    // although the touch goes on after it.
    EXPECT_TRUE(headless.trace().lines() ==
                (std::vector<std::string>{"0 screen TestScreen", "0 add TestPopup z=1000", "0 remove TestPopup"}));
}

TEST_F(EngineFixture, PerFrameCallbacksRunInRegistrationOrderWithAddAndRemoveRules) {
    TestScreen* screen = start();
    auto* first = screen->addChild(std::make_unique<TestPopup>(), 5);
    auto* second = screen->addChild(std::make_unique<TestPopup>(), 1);
    TestPopup* late = nullptr;
    // This node has z 5 and the next one z 1, yet it runs first: callbacks follow the order of
    // registration, not z.
    first->schedule([&] {
        calls.push_back("first");
        if (!late) {
            // Added during the step: first runs in the next frame.
            late = screen->addChild(std::make_unique<TestPopup>(), 0);
            late->schedule([&] { calls.push_back("late"); });
        }
    });
    second->schedule([&] {
        calls.push_back("second");
        second->removeFromParent();  // removes itself in its own callback
    });

    director.runFrame();
    director.runFrame();
    // Frame 1 logs first and second. By frame 2 second has gone and late has joined, so it logs
    // first and late.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first", "late"}));
}

TEST_F(EngineFixture, ANodeRemovedDuringTheStepIsSkipped) {
    TestScreen* screen = start();
    auto* killer = screen->addChild(std::make_unique<TestPopup>(), 0);
    auto* victim = screen->addChild(std::make_unique<TestPopup>(), 0);
    // The killer registers first, so it runs while the victim's callback is still waiting in the
    // same frame.
    killer->schedule([&] { victim->removeFromParent(); });
    victim->schedule([&] { calls.push_back("victim"); });
    director.runFrame();
    EXPECT_TRUE(calls.empty());
}

TEST_F(EngineFixture, ReplacementTakesOverAtTheNextFrameAndSilencesTheOldScreen) {
    TestScreen* old = start();
    addListener<TestScreen>(*old, 0, "old");
    old->schedule([&] { calls.push_back("old frame"); });
    director.runFrame();  // frame 1

    auto next = std::make_unique<TestPopup>();
    next->schedule([&] { calls.push_back("new frame"); });
    director.replaceScene(std::move(next));
    // Between the request and the next frame the old screen still counts as running but gets no
    // input. Its child would otherwise log "old down" and "old back".
    director.touchDown({1, 1});
    director.backKeyReleased();
    EXPECT_EQ(director.runningScene(), old);

    director.runFrame();  // frame 2: the new screen runs
    EXPECT_EQ(calls, (std::vector<std::string>{"old frame", "new frame"}));
    EXPECT_EQ(headless.trace().lines().back(), "2 screen TestPopup");
}

TEST_F(EngineFixture, BackKeyReachesEveryListenerTopMostFirst) {
    TestScreen* screen = start();
    addListener<TestScreen>(*screen, 0, "screen child");
    auto* popup = addListener<TestPopup>(*screen, 1999, "popup");
    // Takes the place of the listener from addListener. The newcomer's z of 3000 lies above the
    // popup, so only the rule about late listeners keeps it out of this release.
    popup->setBackKeyListener([this, screen] {
        calls.push_back("popup back");
        // A listener added during the dispatch waits for the next release.
        addListener<TestPopup>(*screen, 3000, "newcomer");
    });
    director.backKeyReleased();
    // Unlike a touch, a back key is not claimed: the popup handles it and the child below still
    // hears it.
    EXPECT_EQ(calls, (std::vector<std::string>{"popup back", "screen child back"}));
}

TEST_F(EngineFixture, NoFrameRunsInTheBackground) {
    TestScreen* screen = start();
    int frames = 0;
    screen->schedule([&] { ++frames; });
    director.runFrame();
    director.stopAnimation();
    EXPECT_FALSE(director.runFrame());
    // A touch arriving while stopped must not run a frame. Of the three runFrame calls only the
    // first and last count, hence 2.
    director.touchDown({1, 1});
    director.startAnimation();
    director.runFrame();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(director.framesRun(), 2);
}

TEST_F(EngineFixture, ReloadingAPictureCentresTheAnchorAndClearsTheMirroring) {
    auto sprite = Sprite::create("Stage/a.png");
    // Anchor, mirroring and region are all moved off their defaults first, so that each reset by
    // setTexture shows.
    sprite->setAnchorPoint(0, 0);
    sprite->setFlippedX(true);
    sprite->setTextureRect({0, 0, 30, 40});
    EXPECT_FLOAT_EQ(sprite->contentSize().width, 30);
    sprite->setTexture("Stage/b.png");
    EXPECT_FLOAT_EQ(sprite->anchorPoint().x, 0.5f);
    EXPECT_FALSE(sprite->isFlippedX());
    EXPECT_FALSE(sprite->region().has_value());
    EXPECT_EQ(sprite->file(), "Stage/b.png");
}

TEST(Engine, OpacityStaysWithinItsRange) {
    Node node;
    // Tries both ends of 0..255 and a value beyond each: -5 is kept as 0 and 999 as 255.
    for (auto [given, kept] : std::vector<std::pair<int, int>>{{-5, 0}, {0, 0}, {128, 128}, {255, 255}, {999, 255}}) {
        node.setOpacity(given);
        EXPECT_EQ(node.opacity(), kept) << given;
    }
}
