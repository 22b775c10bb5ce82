/*
 * Judges a running game by two sources: the trace lines added since the last check, and the tree
 * of nodes on the display. Both afterFrame() and afterInput() read the trace first, then walk the
 * tree, which yields a hash of what is shown and the class on top. A hash equal to the last one
 * raises the counters of unchanged frames or inputs, and a different one resets them. Only
 * afterFrame() gives the stuck verdict, from counters that both methods feed.
 */
#include "tools/monkey/Watch.h"

#include "backends/headless/Trace.h"
#include "platform/Director.h"
#include "platform/Sprite.h"
#include "stages/TouchTables.h"
#include "tools/monkey/WriteRules.h"

#include <charconv>
#include <vector>

namespace {

// Stages are left out, since isScreen() knows them by their number.
const std::set<std::string, std::less<>> kScreens{
    "LogoScene", "IntroScene", "StoryScene", "SelectScene", "StageEntryScene",
};
// ClearGameOverScene belongs here despite its name: it may stand on a screen, but it fails the
// check when it runs as the screen itself.
const std::set<std::string, std::less<>> kPopups{
    "BackButtonPopup", "SettingPopup", "DescriptionPopup", "MenuPopup",
    "GetItemPopup",    "FullPopup",    "PianoPopup",       "ClearGameOverScene",
};

}  // namespace

// The names must be spelled as inspectDisplay() records them, which is by class name, or a place
// would look unreached for good. That makes 5 screens, 8 popups, Stage1 to Stage25 without leading
// zeros, and the ending: 39 places.
std::set<std::string> everyPlaceToReach() {
    std::set<std::string> places(kScreens.begin(), kScreens.end());
    places.insert(kPopups.begin(), kPopups.end());
    for (int stage = 1; stage <= 25; ++stage)
        places.insert("Stage" + std::to_string(stage));
    places.insert(Watch::kEnding);
    return places;
}

namespace {

bool isScreen(const std::string& name) {
    return kScreens.count(name) > 0 || stageNumberOf(name) > 0;
}

bool isPopup(const std::string& name) {
    return kPopups.count(name) > 0;
}

// FNV-1a over the parts of a node a player can see.
struct Hash {
    std::uint64_t value = 1469598103934665603ULL;
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            value = (value ^ bytes[i]) * 1099511628211ULL;
    }
    void add(float f) { add(&f, sizeof f); }
    void add(int i) { add(&i, sizeof i); }
    // The closing zero byte is hashed too, so that "ab" then "c" differs from "a" then "bc".
    void add(const std::string& s) { add(s.data(), s.size() + 1); }
};

// Whatever is not added here can change without counting as a change of the display, and so can't
// keep a screen from being called stuck. Nodes are hashed in draw order, so a mere reordering of
// different nodes counts as a change.
void hashNode(const Node& node, Hash& hash) {
    if (node.isGameClass()) hash.add(node.className());
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) hash.add(sprite->file());
    hash.add(node.isVisible() ? 1 : 0);
    hash.add(node.opacity());
    hash.add(node.position().x);
    hash.add(node.position().y);
    hash.add(node.anchorPoint().x);
    hash.add(node.anchorPoint().y);
    hash.add(node.scale());
    hash.add(node.rotation());
    hash.add(node.isFlippedX() ? 1 : 0);
    hash.add(node.z());
}

// Splits a trace line "frame kind rest".
bool splitLine(const std::string& line, std::string_view& kind, std::string_view& rest) {
    // Both results are views into the line, which must outlive them. "120 store mystage 3" gives
    // the kind "store" and the rest "mystage 3"; a line with nothing after its kind gives an empty
    // rest.
    std::string_view text(line);
    auto first = text.find(' ');
    if (first == std::string_view::npos) return false;
    text.remove_prefix(first + 1);
    auto second = text.find(' ');
    kind = text.substr(0, second);
    rest = second == std::string_view::npos ? std::string_view() : text.substr(second + 1);
    return true;
}

// The switch that must be on for this sound event, if any: stopping the
// music needs none.
const char* switchOf(std::string_view kind, std::string_view rest) {
    // The caller looks the name up among the values planted or seen written. A switch in neither
    // reads 0, so it counts as off.
    if (kind == "effect") return "effectsoundonoff";
    if (kind == "music" && (rest.substr(0, 5) == "play " || rest == "pause" || rest == "resume"))
        return "backgroundsoundonoff";
    return nullptr;
}

std::string pathOf(const Node& node) {
    std::string path = node.className();
    for (const Node* up = node.parent(); up; up = up->parent())
        path = up->className() + " > " + path;
    return path;
}

struct Walk {
    const Node& root;
    Hash hash;
    std::map<std::string, int> popups;
    std::vector<std::string> seen;  // the screen, then its popups in draw order
    bool ending = false;
};

// The game's last scene: once the ending's button to the maker's other game
// is up, the game stays there for good, as it means to, until the player
// leaves it.
bool isEndingButton(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const Node* screen = node.parent();
    return sprite && sprite->isVisible() && sprite->file() == "Button/gamelist.png" && screen &&
           screen->className() == "Stage25";
}

// Visits a node before its children, in draw order, and stops at the first broken rule. The root
// is never passed in, as inspectDisplay() deals with it, so each node here has a parent.
std::optional<Failure> inspectNode(Walk& walk, const Node& node) {
    hashNode(node, walk.hash);
    if (isEndingButton(node)) walk.ending = true;
    if (node.isGameClass()) {
        std::string name = node.className();
        if (isScreen(name)) return Failure{"screen inside a screen: " + name, pathOf(node) + " is a screen inside"};
        if (isPopup(name)) {
            ++walk.popups[name];
            const Node* parent = node.parent();
            // A popup may stand on the screen itself or on another popup; one inside a plain
            // container node fails.
            if (parent != &walk.root && !isPopup(parent->className()))
                return Failure{"popup off the screen: " + name, pathOf(node) + " stands on no screen or popup"};
            // Goes from the popup up to, but not including, the root, as a hidden ancestor hides
            // the popup too.
            for (const Node* up = &node; up != &walk.root; up = up->parent())
                if (!up->isVisible())
                    return Failure{"popup hidden: " + name,
                                   pathOf(node) + " takes the touches but " + up->className() + " is hidden"};
            walk.seen.push_back(name);
        }
    }
    for (const Node* child : node.childrenInDrawOrder())
        if (auto failure = inspectNode(walk, *child)) return failure;
    return std::nullopt;
}

}  // namespace

std::optional<Failure> Watch::afterFrame(const Director& director, const Trace& trace) {
    if (auto failure = readTrace(trace)) return failure;
    std::uint64_t before = m_signature;
    if (auto failure = inspectDisplay(director)) return failure;
    // Counted under the class that inspectDisplay() has just found, so a frame that fails a check
    // before this is not counted.
    ++m_framesOn[m_topClass];
    if (m_signature != before) {
        // The frame counter must stay first in this condition, or the && would skip its increment.
        // With 3000 unchanged frames but only 5 inputs nothing is reported yet; the verdict falls
        // in the first unchanged frame where all the conditions hold.
        displayChanged();
    } else if (++m_unchangedFrames >= kStuckFrames && m_unchangedInputs >= kStuckInputs && everyWayOutTried() &&
               !m_atEnding) {
        return Failure{"stuck on " + m_topClass,
                       "nothing on the display changed for " + std::to_string(m_unchangedFrames) + " frames and " +
                           std::to_string(m_unchangedInputs) + " touches and back-key presses on " + m_topClass +
                           (targetsOf(m_topClass).empty() ? "" : ", every button of it tried")};
    }
    return std::nullopt;
}

std::optional<Failure> Watch::afterInput(const Director& director, const Trace& trace, std::optional<Point> touchedAt) {
    if (auto failure = readTrace(trace)) return failure;
    std::uint64_t before = m_signature;
    if (auto failure = inspectDisplay(director)) return failure;
    if (m_signature != before) {
        displayChanged();
        return std::nullopt;
    }
    if (!director.isAnimating()) return std::nullopt;  // nobody sees it in the background
    ++m_unchangedInputs;
    if (touchedAt) {
        // The tried targets are kept as indexes into the top class's table. They stay valid
        // because another class on top also changes the hash, which clears them. A touch where
        // areas overlap marks each of them.
        const TouchTargets targets = targetsOf(m_topClass);
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (targets[i].area.contains(*touchedAt)) m_triedTargets.insert(i);
    }
    return std::nullopt;
}

void Watch::displayChanged() {
    m_unchangedFrames = 0;
    m_unchangedInputs = 0;
    m_triedTargets.clear();
}

bool Watch::everyWayOutTried() const {
    // The quit button is a way out of the game, not of the screen; a drop
    // target is reached by a drag, not by a tap.
    const TouchTargets targets = targetsOf(m_topClass);
    // A class with no known targets passes at once, which leaves the verdict to the two counters.
    for (std::size_t i = 0; i < targets.size(); ++i)
        if ((targets[i].use == TouchUse::Press || targets[i].use == TouchUse::Hold) && !m_triedTargets.count(i))
            return false;
    return true;
}

std::optional<Failure> Watch::readTrace(const Trace& trace) {
    const auto& lines = trace.lines();
    while (m_traceRead < lines.size()) {
        // The position moves on before the line is judged, so each line is judged once, even one
        // that fails.
        const std::string& line = lines[m_traceRead++];
        std::string_view kind, rest;
        if (!splitLine(line, kind, rest)) continue;
        if (kind == "screen") {
            std::string stamp = line.substr(0, line.find(' '));
            // The stamp is kept between calls and when the trace is emptied, so two screens in one
            // frame are caught even if separate checks read them.
            if (stamp == m_lastScreenStamp)
                return Failure{"two screens in one frame", "a second screen started in frame " + stamp + ": " + line};
            m_lastScreenStamp = stamp;
        }
        // Switched-off sound stays off, whatever a damaged switch says.
        if (const char* gate = switchOf(kind, rest); gate && m_values[gate] != 1)
            return Failure{std::string(kind) + " while switched off",
                           line + " while " + gate + " is " + std::to_string(m_values[gate])};
        if (kind != "store") continue;
        auto space = rest.find(' ');
        if (space == std::string_view::npos) continue;
        std::string key(rest.substr(0, space));
        std::string_view number = rest.substr(space + 1);
        // Stays 0 when the text is not a number, as from_chars then leaves it alone.
        int now = 0;
        std::from_chars(number.data(), number.data() + number.size(), now);
        if (key == "cleargameover") {
            // A write of 1 counts as a clear and 2 as a game over; 0 counts as neither.
            m_clears += now == 1;
            m_gameOvers += now == 2;
        }
        int& known = m_values[key];
        // Needs the old value, so known is updated only afterwards. For mystage, 25 to 26 is a
        // failure, but 900 to 901 passes because 900 was already out of range.
        auto problem = judgeWrite(key, known, now);
        known = now;
        if (problem) return Failure{"bad write of " + key, *problem + " at " + line};
    }
    return std::nullopt;
}

std::optional<Failure> Watch::inspectDisplay(const Director& director) {
    m_newlyReached.clear();
    const Scene* root = director.runningScene();
    if (!root) {
        // A missing scene is accepted only until the first screen has been recorded.
        if (m_reached.empty()) return std::nullopt;  // not booted yet
        return Failure{"no screen", "no screen is running any more"};
    }
    std::string name = root->className();
    if (isPopup(name) || !root->isGameClass()) return Failure{"not a screen: " + name, name + " runs as the screen"};
    Walk walk{*root};
    walk.seen.push_back(name);
    hashNode(*root, walk.hash);
    for (const Node* child : root->childrenInDrawOrder())
        if (auto failure = inspectNode(walk, *child)) return failure;
    for (const auto& [popup, count] : walk.popups)
        if (count > 1)
            return Failure{"two " + popup + " open",
                           std::to_string(count) + " " + popup + " popups are open at once on " + name};
    // The results are stored only once the whole walk has passed, so after a failure the signature
    // and the top class are still those of the last good display.
    m_atEnding = walk.ending;
    if (m_atEnding && m_reached.insert(kEnding).second) m_newlyReached.push_back(kEnding);
    for (const std::string& seen : walk.seen)
        if (m_reached.insert(seen).second) m_newlyReached.push_back(seen);
    // The list starts with the screen, so it is never empty. Stage3, MenuPopup, SettingPopup gives
    // SettingPopup, the popup drawn last.
    m_topClass = walk.seen.back();
    m_signature = walk.hash.value;
    return std::nullopt;
}
