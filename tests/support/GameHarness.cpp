/*
 * Drives the game frame by frame: a test puts values in the store, boots the application, then
 * runs the director's frames and taps between them. What happened is read back in two ways, from
 * the visible nodes of the running scene or from the trace, whose lines are a frame number, a
 * space and an event. Stored values have to go in before boot() if the first screens are to see
 * them. Frames run only when a method here asks for them, so waits are counted in frames, not in
 * time.
 */
#include "tests/support/GameHarness.h"

#include "script/ScriptRunner.h"
#include "stages/StageCatalogue.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace {

// A hidden node ends the search below it, so a visible sprite under a hidden parent is not
// counted. Parents come before their children.
void collectVisible(const Node& node, const std::string& file, std::vector<const Sprite*>& out) {
    if (!node.isVisible()) return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->file() == file)
        out.push_back(sprite);
    for (const auto& child : node.children())
        collectVisible(*child, file, out);
}

}  // namespace

GameHarness::GameHarness(Store* persistent) : m_platform(STASH_ASSET_DIR, persistent) {}

void GameHarness::boot() {
    m_application.applicationDidFinishLaunching();
}

void GameHarness::frames(int count) {
    for (int i = 0; i < count; ++i)
        m_platform.director().runFrame();
}

void GameHarness::enterStage(int number) {
    // Written before createStage(), so a stage that reads its number while being built finds it.
    m_platform.rawStore().write("selectstage", number);
    m_platform.director().replaceScene(createStage(number));
    frames(1);
}

void GameHarness::bootIntoStage(int number) {
    stored("storycnt", 1);
    stored("mystage", number);
    stored("effectsoundonoff", 1);
    stored("tutorialcnt", 1);
    boot();
    enterStage(number);
}

// Looks before each frame and once after the last, so a limit of 71 means at most 71 frames and 72
// looks, and a limit of 0 only looks.
bool GameHarness::runUntil(const std::string& className, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (showing(className)) return true;
        m_platform.director().runFrame();
    }
    return showing(className);
}

bool GameHarness::playToStageGrid(int mystage) {
    stored("storycnt", 1);
    stored("mystage", mystage);
    stored("effectsoundonoff", 1);
    stored("backgroundsoundonoff", 1);
    boot();
    if (!runUntil("IntroScene", 71)) return false;
    frames(99);  // the start button has risen
    tap({320, 140});
    if (!runUntil("SelectScene", 38)) return false;
    frames(8);  // the grid has faded in
    return true;
}

void GameHarness::tap(Point p) {
    down(p);
    up(p);
}

std::string GameHarness::screen() const {
    const Scene* running = m_platform.director().runningScene();
    return running ? running->className() : "";
}

bool GameHarness::showing(const std::string& className) const {
    return isOnDisplay(m_platform.director(), className);
}

std::vector<const Sprite*> GameHarness::sprites(const std::string& file) const {
    std::vector<const Sprite*> found;
    if (const Scene* running = m_platform.director().runningScene()) collectVisible(*running, file, found);
    return found;
}

const Sprite* GameHarness::sprite(const std::string& file) const {
    auto found = sprites(file);
    return found.empty() ? nullptr : found.front();
}

// A missing sprite fails the test without ending it: the caller gets a blank sprite and can go on.
const Sprite& GameHarness::shown(const std::string& file) const {
    if (const Sprite* found = sprite(file)) return *found;
    ADD_FAILURE() << file << " is not on display";
    static const std::unique_ptr<Sprite> kStandIn = Sprite::create();
    return *kStandIn;
}

std::vector<std::string> GameHarness::traceOf(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : trace()) {
        auto space = line.find(' ');
        // Only the text after the first space is compared: the prefix "store " finds "120 store
        // mystage 2" whatever its frame.
        if (space != std::string::npos && line.compare(space + 1, prefix.size(), prefix) == 0) lines.push_back(line);
    }
    return lines;
}

::testing::AssertionResult GameHarness::traced(const std::string& line) const {
    if (std::find(trace().begin(), trace().end(), line) != trace().end()) return ::testing::AssertionSuccess();
    const auto space = line.find(' ');
    long frame = 0;
    // Without a space, find() gives npos, so the end is held to the line's length. "120 store
    // mystage 2" parses to 120 and stops at the space, so tracedAt() can show what came near that
    // frame.
    const auto [end, error] = std::from_chars(line.data(), line.data() + std::min(space, line.size()), frame);
    if (space == std::string::npos || error != std::errc() || end != line.data() + space)
        return ::testing::AssertionFailure() << "no \"" << line << "\" in the trace";
    return tracedAt(frame, line.substr(space + 1));
}

::testing::AssertionResult GameHarness::gameOverAt(long frame, int picture) const {
    if (auto shown = tracedAt(frame, "store gameovercnt " + std::to_string(picture)); !shown) return shown;
    return tracedAt(frame, "store cleargameover 2");
}

::testing::AssertionResult GameHarness::tracedAt(long frame, const std::string& event) const {
    const std::string line = std::to_string(frame) + " " + event;
    if (std::find(trace().begin(), trace().end(), line) != trace().end()) return ::testing::AssertionSuccess();
    // For frame 120 the failure lists the lines stamped 115 to 125, so an event that came a little
    // early or late shows up.
    constexpr long kAround = 5;
    auto failure = ::testing::AssertionFailure() << "no \"" << line << "\"; the trace from frame " << frame - kAround
                                                 << " to " << frame + kAround << ":";
    for (const std::string& traceLine : trace()) {
        const long stamp = std::atol(traceLine.c_str());
        if (stamp >= frame - kAround && stamp <= frame + kAround) failure << "\n  " << traceLine;
    }
    return failure;
}
