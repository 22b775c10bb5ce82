/*
 * Runs short play scripts through the parser and the runner and checks the exit status, the trace
 * and the error text. Status 0 is a completed run, 1 a failed wait or expectation, and 2 a script
 * refused before any of it runs. Trace lines begin with the number of frames run so far, so the
 * expected strings fix timing as well as order.
 */
#include "script/ScriptRunner.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Parse errors are not looked at here: the script goes to run() either way, and the status and
// error text it yields carry them. Each call has its own streams, so outcomes never mix.
Outcome play(const std::string& text) {
    std::istringstream in(text);
    Script script = parseScript(in);
    std::ostringstream out, err;
    ScriptRunner runner("/nonexistent", nullptr, out, err);
    int status = runner.run(script);
    return {status, out.str(), err.str()};
}

}  // namespace

TEST(ScriptRunner, BadScriptsAreRefusedWithTheirLineAndNothingRuns) {
    struct Case {
        const char* script;  // played after two good lines
        const char* message;
    };
    const std::vector<Case> cases{
        {"jump 1 2\n", "line 3: unknown command 'jump'"},
        {"# comment\n\ntap 10\n", "line 5: tap takes 2 arguments, got 1"},
        {"frames ten\n", "line 3: 'ten' is not a whole number"},
        {"frames -1\n", "line 3: frames must be from 0 to"},
        {"frames 2.5\n", "line 3: '2.5' is not a whole number"},
        {"down 10 nan\n", "line 3: 'nan' is not a coordinate"},
        {"down 1e9 0\n", "line 3: coordinate out of range"},
        {"set mystage 4294967296\n", "line 3: value must be a 32-bit integer"},
        {"wait IntroScene 0\n", "line 3: wait limit must be from 1"},
        {"wait\n", "line 3: wait takes 1 or 2 arguments, got 0"},
        {"boot now\n", "line 3: boot takes 0 arguments, got 1"},
        {"time -5\n", "line 3: time must be from 0"},
        {"key\n", "line 3: key takes 1 or 2 arguments, got 0"},
        {"key enter down now\n", "line 3: key takes 1 or 2 arguments, got 3"},
        {"key f5\n", "line 3: unknown key 'f5' (left, right, up, down, tab, shift+tab, enter, space, d, escape"},
        // A gamepad has no Enter, the keyboard no south button.
        {"button enter\n", "line 3: unknown button 'enter' (dpleft,"},
        {"key south\n", "line 3: unknown key 'south'"},
        {"key enter sideways\n", "line 3: key enter takes 'down' or 'up' after it, not 'sideways'"},
    };
    for (const Case& c : cases) {
        Outcome outcome = play(std::string("boot\nframes 5\n") + c.script + "frames 1\n");
        EXPECT_EQ(outcome.status, 2) << c.script;
        // rfind from position 0 can match only at the very start, so the message must open the
        // error text but may leave off its tail, such as an upper limit.
        EXPECT_EQ(outcome.err.rfind(c.message, 0), 0u) << c.script << " -> " << outcome.err;
        // Even the good boot and frames lines ahead of the bad one must leave no trace.
        EXPECT_EQ(outcome.out, "") << c.script;
    }
}

TEST(ScriptRunner, TraceStampsEventsWithTheFramesRunSoFar) {
    Outcome outcome = play("set storycnt 1\nset mystage 1\nboot\nframes 80\nget mystage\n");
    EXPECT_EQ(outcome.status, 0);
    // Position 0 means the trace opens with these lines. The newline in front of 71 and 80 below
    // keeps a stamp like 171 from matching.
    EXPECT_EQ(outcome.out.find("0 screen LogoScene\n10 preload Sound/backending.mp3\n"), 0u) << outcome.out;
    EXPECT_NE(outcome.out.find("\n71 screen IntroScene\n"), std::string::npos);
    EXPECT_NE(outcome.out.find("\n80 get mystage 1\n"), std::string::npos);
    // set writes without a trace line
    EXPECT_EQ(outcome.out.find("store storycnt"), std::string::npos);
}

TEST(ScriptRunner, WaitAndExpectFailWithStatusOne) {
    // The intro appears at frame 71, within the limit of 100. The second wait then uses up its 50
    // frames and is reported by its own line, 4.
    Outcome waited = play("set storycnt 1\nboot\nwait IntroScene 100\nwait SelectScene 50\nframes 1\n");
    EXPECT_EQ(waited.status, 1);
    EXPECT_NE(waited.err.find("line 4: wait SelectScene: not on display after 50 frames"), std::string::npos);
    EXPECT_NE(waited.out.find("71 screen IntroScene"), std::string::npos);

    Outcome expected = play("boot\nexpect effectsoundonoff 1\nexpect mystage 5\n");
    EXPECT_EQ(expected.status, 1);
    EXPECT_NE(expected.err.find("line 3: expect mystage: stored 0, expected 5"), std::string::npos);
}

TEST(ScriptRunner, AWaitInTheBackgroundStillEnds) {
    // The wait must use up its 10 frames in the background as well, or the script would never
    // return.
    Outcome outcome = play("boot\nbackground\nwait IntroScene 10\n");
    EXPECT_EQ(outcome.status, 1);
}

TEST(ScriptRunner, DumpListsTheDisplayTreeInDrawOrder) {
    // The leading 2 is the frame count and the number after "node" is the depth: the scene is 0
    // and both sprites directly under it are 1.
    Outcome outcome = play("lang ko\nboot\nframes 2\ndump\n");
    EXPECT_NE(outcome.out.find("2 node 0 LogoScene file=- pos=0,0 anchor=0,0 z=0 visible=1 opacity=255 scale=1 rot=0 "
                               "flip=0\n2 node 1 Sprite file=Intro/korLogo.png pos=0,0 anchor=0,0 z=0"),
              std::string::npos)
        << outcome.out;
    EXPECT_NE(outcome.out.find("2 node 1 Sprite file=Intro/blackbackground.png pos=0,0 anchor=0,0 z=100 visible=1 "
                               "opacity=195"),
              std::string::npos);
}
