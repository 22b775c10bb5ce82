/*
 * Rewrites a touch script as key presses by playing it along the way. planKeys feeds one Planner
 * the text line by line; each touch becomes focus moves found by a search over the focus cursor,
 * and each key is run on the planner's own runner before it is written out. A line is thus planned
 * against the places the earlier lines left behind, so lines must come in order. The first failure
 * fills plan.problem and ends the walk.
 */
#include "tests/support/KeyPlanner.h"

#include "focus/FocusCursor.h"
#include "script/ScriptRunner.h"
#include "script/ScriptText.h"
#include "stage_framework/StageFrame.h"

#include <cmath>
#include <deque>
#include <map>
#include <sstream>
#include <vector>

namespace {

using Kind = ScriptCommand::Kind;

constexpr FocusKey kMoves[] = {FocusKey::Left, FocusKey::Right, FocusKey::Up,
                               FocusKey::Down, FocusKey::Next,  FocusKey::Previous};

class Planner {
public:
    Planner() : m_runner(STASH_ASSET_DIR, nullptr, m_trace, m_problems) {}

    bool line(const std::string& text, KeyPlan& plan);

private:
    bool play(const ScriptCommand& command, KeyPlan& plan, bool keep = true);
    bool press(std::string_view name, KeyPhase phase, KeyPlan& plan);
    // The keys that bring the focus to a place holding the point; false
    // when none does.
    // With offFrom, a point in no place is reached by the place nearest to
    // it that does not hold offFrom: a finger slid off a button.
    bool reach(Point at, bool carrying, KeyPlan& plan, std::optional<Point> offFrom = std::nullopt);
    bool fail(const std::string& message, KeyPlan& plan);

    // Declared before m_runner, whose constructor is handed both: members are built in declaration
    // order.
    std::ostringstream m_trace, m_problems;
    ScriptRunner m_runner;
    std::string m_line;
};

bool Planner::fail(const std::string& message, KeyPlan& plan) {
    plan.problem = "'" + m_line + "': " + message;
    return false;
}

// Runs the command as a script of its own on the one lasting runner, and adds its text to the plan
// only after it has run without failure. With keep false the caller has already copied the line.
bool Planner::play(const ScriptCommand& command, KeyPlan& plan, bool keep) {
    Script script;
    script.commands.push_back(command);
    if (m_runner.run(script) != 0) return fail("the script fails: " + m_problems.str(), plan);
    if (keep) plan.script += formatCommand(command) + "\n";
    return true;
}

bool Planner::press(std::string_view name, KeyPhase phase, KeyPlan& plan) {
    // A release ends a press that was counted when it went down, so it adds nothing.
    if (phase != ReleaseOnly) ++plan.presses;
    return play(makeKey(Kind::Key, name, phase), plan);
}

bool Planner::reach(Point at, bool carrying, KeyPlan& plan, std::optional<Point> offFrom) {
    FocusCursor& focus = m_runner.focus();
    // The search below works on indices into this list. No key is pressed until the route is
    // complete, so the indices hold throughout.
    const std::vector<TouchTarget> places = focus.places();
    if (!focus.place()) return fail("no place to focus on", plan);
    const std::size_t start = *focus.place();
    // Of the places holding the point, the smallest: a tap there on a
    // picture lying in a bigger place touches the picture.
    std::optional<std::size_t> target;
    auto size = [&](std::size_t i) {
        const TouchArea& a = places[i].area;
        return (a.right - a.left) * (a.top - a.bottom);
    };
    // While an item is carried, only drop places count. Of two places equal in size, the earlier
    // one stays.
    for (std::size_t i = 0; i < places.size(); ++i)
        if ((!carrying || places[i].use == TouchUse::Drop) && places[i].area.contains(at) &&
            (!target || size(i) < size(*target)))
            target = i;
    auto distance = [&](std::size_t i) {
        const TouchArea& a = places[i].area;
        return std::hypot((a.left + a.right) / 2 - at.x, (a.bottom + a.top) / 2 - at.y);
    };
    // Nearest is measured to the middle of each place, not to its edge.
    if (!target && offFrom)
        for (std::size_t i = 0; i < places.size(); ++i)
            if (!places[i].area.contains(*offFrom) && (!target || distance(i) < distance(*target))) target = i;
    if (!target) {
        std::string listed;
        for (const TouchTarget& place : places)
            listed += " [" + std::to_string(int(place.area.left)) + "," + std::to_string(int(place.area.right)) + "," +
                      std::to_string(int(place.area.bottom)) + "," + std::to_string(int(place.area.top)) + "]";
        return fail("no place there to focus on among" + listed, plan);
    }
    auto wanted = [&](std::size_t i) { return i == *target; };
    // The fewest keys, by a breadth-first walk over what each key does.
    std::map<std::size_t, std::pair<std::size_t, FocusKey>> cameFrom;
    std::deque<std::size_t> waiting{start};
    // When the focus is already there, no key is needed and the walk is skipped.
    bool found = wanted(start);
    std::size_t goal = start;
    while (!found && !waiting.empty()) {
        const std::size_t from = waiting.front();
        waiting.pop_front();
        // Among routes of equal length, the order of kMoves decides which one is taken.
        for (FocusKey key : kMoves) {
            const std::optional<std::size_t> to = focus.placeAfter(from, key, carrying);
            // start has no entry in cameFrom and is tested by itself. No place is queued twice, so
            // the walk ends even where the keys lead in circles.
            if (!to || *to == start || cameFrom.count(*to)) continue;
            cameFrom[*to] = {from, key};
            if (wanted(*to)) {
                found = true;
                goal = *to;
                break;
            }
            waiting.push_back(*to);
        }
    }
    if (!found) return fail("the keys do not reach the place there", plan);
    std::vector<FocusKey> keys;
    // Traced back from the goal, hence the insertion at the front: with 5 reached from 2 by Down
    // and 2 from start by Right, the keys come out as Right, Down.
    for (std::size_t place = goal; place != start; place = cameFrom[place].first)
        keys.insert(keys.begin(), cameFrom[place].second);
    for (FocusKey key : keys)
        if (!press(nameOfFocusKey(kKeyboardKeys, key), PressAndRelease, plan)) return false;
    return true;
}

bool Planner::line(const std::string& text, KeyPlan& plan) {
    m_line = text;
    std::istringstream in(text);
    const Script parsed = parseScript(in);
    if (parsed.error) return fail(parsed.error->message, plan);
    // A line without a command has nothing to play and is copied as written.
    if (parsed.commands.empty()) {
        plan.script += text + "\n";
        return true;
    }
    const ScriptCommand& command = parsed.commands.front();
    const auto& p = command.points;
    switch (command.kind) {
    case Kind::Tap:
        ++plan.touches;
        return reach({p[0], p[1]}, false, plan) && press("enter", PressAndRelease, plan);
    case Kind::Down:
        ++plan.touches;
        return reach({p[0], p[1]}, false, plan) && press("enter", PressOnly, plan);
    // The touch was counted at its Down, so a lone release counts none.
    case Kind::Up:
        return press("enter", ReleaseOnly, plan);
    case Kind::Drag:
        ++plan.touches;
        // Outside the slot, Enter is held while the focus moves and released at the end place;
        // passing the first point lets an end in no place count as sliding off.
        if (!kItemSlotOnScreen.contains({p[0], p[1]}))
            return reach({p[0], p[1]}, false, plan) && press("enter", PressOnly, plan) &&
                   reach({p[2], p[3]}, false, plan, Point{p[0], p[1]}) && press("enter", ReleaseOnly, plan);
        // From the slot, D stays held over the moves. With two arrow keys between, this counts one
        // touch and three presses.
        return press("d", PressOnly, plan) && reach({p[2], p[3]}, true, plan) && press("d", ReleaseOnly, plan);
    case Kind::Move:
        return fail("a move of its own is not planned", plan);
    default:
        // Copied in its own wording, so play is told not to add its formatted text as well.
        plan.script += text + "\n";
        return play(command, plan, false);
    }
}

}  // namespace

// After a failure the plan still holds the script and counts gathered up to that point.
KeyPlan planKeys(const std::string& touchScript) {
    KeyPlan plan;
    Planner planner;
    std::istringstream lines(touchScript);
    for (std::string text; std::getline(lines, text);)
        if (!planner.line(text, plan)) break;
    return plan;
}
