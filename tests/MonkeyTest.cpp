#include "script/ScriptText.h"
#include "tools/monkey/Minimiser.h"
#include "tools/monkey/WriteRules.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <sstream>

namespace {

// Each value equals its place counted from 1, so in oneTo(200) the 3 and the 7 are the third and
// seventh steps.
std::vector<int> oneTo(int n) {
    std::vector<int> steps(static_cast<std::size_t>(n));
    std::iota(steps.begin(), steps.end(), 1);
    return steps;
}

// Fails once a 3 and, later, a 7 have been played; needs the steps up to the 7.
std::optional<std::size_t> threeThenSeven(const std::vector<int>& steps) {
    auto three = std::find(steps.begin(), steps.end(), 3);
    if (three == steps.end()) return std::nullopt;
    // The search starts at the 3, so an earlier 7 does not count: {7, 3} does not fail, while {3,
    // 7} fails after 2 steps.
    auto seven = std::find(three, steps.end(), 7);
    if (seven == steps.end()) return std::nullopt;
    // The index plus one makes a count. In oneTo(200) the 7 has index 6, so the answer is 7 and
    // the 193 steps behind it can go at once.
    return static_cast<std::size_t>(seven - steps.begin()) + 1;
}

// With no simpler forms on offer the minimiser can only drop steps, which makes the expected
// result exact.
std::vector<int> noSimplerForms(const int&) {
    return {};
}

}  // namespace

TEST(MonkeyMinimiser, KeepsOnlyTheStepsTheFailureNeeds) {
    int probes = 0;
    Minimiser<int> minimiser(
        [&](const std::vector<int>& steps) {
            ++probes;
            return threeThenSeven(steps);
        },
        noSimplerForms, 1000);
    EXPECT_EQ(minimiser.minimise(oneTo(200)), (std::vector<int>{3, 7}));
    // Cutting after the failing step first spares the long tail of trials.
    EXPECT_LT(probes, 60);
}

TEST(MonkeyMinimiser, OffersSimplerFormsUntilTheFailureNeedsThem) {
    // A wait of 1000 frames where the failure needs 300: halving and three
    // quarters bring it down to less than a third more than needed.
    auto needs300 = [](const std::vector<int>& steps) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (steps[i] >= 300) return i + 1;
        return std::nullopt;
    };
    // Taking the half first, 1000 goes to 500; 250 is too short, so 375 follows; its own forms,
    // 187 and 281, are both too short, and the search ends there.
    auto shorter = [](const int& n) { return std::vector<int>{n / 2, n * 3 / 4}; };
    Minimiser<int> minimiser(needs300, shorter, 1000);
    // 5 and 8 never cause the failure, so both must be dropped and one step remains.
    std::vector<int> shortest = minimiser.minimise({5, 1000, 8});
    ASSERT_EQ(shortest.size(), 1u);
    EXPECT_GE(shortest[0], 300);
    // Any value from 400 up still has a simpler form that fails, since 400 * 3 / 4 is 300, so a
    // finished search ends below it.
    EXPECT_LT(shortest[0], 400);
}

TEST(MonkeyMinimiser, StaysWithinItsTrialsAndNeverLosesTheFailure) {
    // The smallest budgets run out long before the list is down to two steps; whatever is handed
    // back then must still fail.
    for (int trials : {1, 2, 5, 20}) {
        int probes = 0;
        Minimiser<int> minimiser(
            [&](const std::vector<int>& steps) {
                ++probes;
                return threeThenSeven(steps);
            },
            noSimplerForms, trials);
        std::vector<int> result = minimiser.minimise(oneTo(64));
        // Counted inside the probe, so the limit is checked against the replays really made and
        // not against the minimiser's own tally.
        EXPECT_LE(probes, trials);
        EXPECT_TRUE(threeThenSeven(result)) << trials << " trials";
    }
}

TEST(MonkeyMinimiser, HandsBackAFailureThatDoesNotComeBackUnchanged) {
    Minimiser<int> minimiser([](const std::vector<int>&) { return std::optional<std::size_t>(); }, noSimplerForms, 100);
    EXPECT_EQ(minimiser.minimise({1, 2, 3}), (std::vector<int>{1, 2, 3}));
    // One trial is spent on replaying the list as given; as that does not fail, the other 99 are
    // left alone.
    EXPECT_EQ(minimiser.trialsLeft(), 99);
}

TEST(MonkeyReproducer, EveryCommandTheMonkeySendsReadsBackAsAStashPlayScript) {
    using Kind = ScriptCommand::Kind;
    const std::vector<ScriptCommand> sent{
        makeSet("selectstage", 26),
        makeSet("mystage", -2147483647 - 1),
        makeCommand(Kind::Time, 4294967295LL),
        makeCommand(Kind::Boot),
        makeCommand(Kind::Frames, 70LL),
        makeCommand(Kind::Tap, {-20, 1156}),
        makeCommand(Kind::Down, {219.5f, 150}),
        makeCommand(Kind::Move, {0.25f, 1e-3f}),
        makeCommand(Kind::Up, {640, 0}),
        makeCommand(Kind::Drag, {320, 75, 575, 245}),
        makeCommand(Kind::Back),
        makeCommand(Kind::Background),
        makeCommand(Kind::Foreground),
        makeKey(Kind::Key, "shift+tab", PressAndRelease),
        makeKey(Kind::Key, "enter", PressOnly),
        makeKey(Kind::Button, "west", ReleaseOnly),
    };
    std::istringstream in(formatScript(sent));
    Script script = parseScript(in);
    ASSERT_FALSE(script.error) << script.error->message;
    ASSERT_EQ(script.commands.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(script.commands[i].kind, sent[i].kind) << formatCommand(sent[i]);
        EXPECT_EQ(script.commands[i].text, sent[i].text) << formatCommand(sent[i]);
        EXPECT_EQ(script.commands[i].number, sent[i].number) << formatCommand(sent[i]);
        EXPECT_EQ(script.commands[i].points, sent[i].points) << formatCommand(sent[i]);
    }
}

TEST(MonkeyReproducer, FrameCountsNextToEachOtherBecomeOne) {
    using Kind = ScriptCommand::Kind;
    // 3, 0 and 4 add up to 7. The back key keeps the last count apart from them, and as that count
    // is 0 it disappears.
    auto shortened =
        joinFrames({makeCommand(Kind::Frames, 3LL), makeCommand(Kind::Frames, 0LL), makeCommand(Kind::Frames, 4LL),
                    makeCommand(Kind::Back), makeCommand(Kind::Frames, 0LL)});
    EXPECT_EQ(formatScript(shortened), "frames 7\nback\n");
}

TEST(MonkeyWriteRules, JudgesTheGamesWritesNotTheDamageItWasGiven) {
    struct Case {
        const char* key;
        int before;
        int now;
        bool fault;
    };
    // The value before matters as much as the new one: mystage from 25 to 26 is a fault, but from
    // 40 to 41 it is not, because 40 was already out of range. A selectstage of 0 is a fault even
    // if it was 0 before.
    const std::vector<Case> cases{
        {"mystage", 0, 1, false},                                       // the first visit of the title screen
        {"mystage", 25, 26, true},                                      // raised past the last stage
        {"mystage", 40, 41, false},                                     // carried on from a damaged save
        {"selectstage", 9, 10, false},    {"selectstage", 0, 0, true},  // no stage 0 to play
        {"selectstage", 25, 26, true},    {"cleargameover", 1, 3, true},
        {"effectsoundonoff", 1, 2, true}, {"effectsoundonoff", 7, 8, false},
        {"adscnt", 2, 3, false},                                          // on its way back to 0
        {"adscnt", 3, 4, false},                                          // 3 is never left behind: damage
        {"adscnt", 2, 4, true},           {"backbuttoncnt", 0, 6, true},  // two handlers took one release
        {"gameovercnt", 0, 77, false},                                    // each stage has its own numbers
    };
    for (const Case& c : cases)
        EXPECT_EQ(judgeWrite(c.key, c.before, c.now).has_value(), c.fault)
            << c.key << " " << c.before << " -> " << c.now;
}
