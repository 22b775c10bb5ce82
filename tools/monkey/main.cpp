// stash-monkey: plays the real game headless from a random saved state with
// random touches, and checks after every frame that nothing breaks. On a
// failure it prints the shortest stash-play script that brings it back.

#include "script/ScriptText.h"
#include "tools/monkey/Runs.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <string>

#ifndef STASH_ASSET_DIR
// Used when the build defines no folder. It is a relative path, so it depends on the directory the
// program is started in.
#define STASH_ASSET_DIR "assets"
#endif

namespace {

constexpr const char* kUsage =
    "usage: stash-monkey [--assets DIR] [--segment FRAMES] [--shrink-seconds S] [--keep-going] [--must-reach-all]\n"
    "                    [--keys] SEED FRAMES\n"
    "       stash-monkey [--assets DIR] --replay SCRIPT\n";

struct Options {
    std::string assets = STASH_ASSET_DIR;
    // The most frames asked of one run; a longer total is split over several runs.
    long segment = 8000;
    // Spent per failure, so with --keep-going each failure may take this long.
    long shrinkSeconds = 120;
    bool keepGoing = false;
    // Fail unless every screen, stage, popup and the ending came up.
    bool mustReachAll = false;
    // Keys and gamepad buttons only, no touch.
    bool keysOnly = false;
    // When not empty it selects replay, and the seed and frames stay unused.
    std::string replayPath;
    std::uint64_t seed = 0;
    long frames = 0;
};

int usageError(const std::string& message) {
    std::cerr << "stash-monkey: " << message << '\n' << kUsage;
    // Usage errors give 2, apart from the 1 for a failure found and the 0 for a good run.
    return 2;
}

bool wholeNumber(const std::string& text, long long low, long long high, long long& value) {
    char* end = nullptr;
    // strtoll sets errno on overflow but never resets it, so an old error would refuse a good
    // number.
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 10);
    // Without the test for empty text, "" would pass as 0. "12x" is refused because reading stops
    // at the x. The value is written even when the answer is false, so callers must look at the
    // answer first.
    return !text.empty() && *end == '\0' && errno == 0 && value >= low && value <= high;
}

std::string joined(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

// Each run of a seed gets its own stream of randomness.
std::uint64_t runSeed(std::uint64_t seed, int run) {
    // Seed 2, run 3 gives 2000009, the same each time, so a run can be repeated. Neighbouring
    // seeds share no value until a run number passes 1000003; the unsigned product may wrap.
    return seed * 1000003ULL + static_cast<std::uint64_t>(run);
}

// Shrinks a failure, checks the script brings it back, prints it and keeps
// it in a file beside the run.
void reportFailure(const Options& options, const RunReport& report, const std::string& name) {
    // The report must hold a failure, which is read here without a check.
    std::cout << "FAIL " << name << ": " << report.failure->kind << ": " << report.failure->message << '\n';
    // Flushed with endl because the shrinking that follows can be long and silent.
    std::cout << "shrinking " << report.commands.size() << " commands..." << std::endl;
    auto shortest = shrink(options.assets, report, std::chrono::seconds(options.shrinkSeconds));
    std::string script = formatScript(shortest);
    std::string file = "monkey-" + name + ".play";
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the replay starts and survives if that goes wrong.
    std::ofstream(file) << "# stash-monkey " << name << ": " << report.failure->kind << "\n" << script;
    // Replays the written text, not the command list, so a command that changes when formatted and
    // parsed again shows up here.
    RunReport again = replay(options.assets, script, false);
    // Only the kind is compared: messages carry frame numbers and counts, which shrinking can
    // change.
    bool same = again.failure && again.failure->kind == report.failure->kind;
    std::cout << "reproducer (" << shortest.size() << " commands, "
              << (same ? "fails the same way" : "DOES NOT fail the same way") << ", kept in " << file
              << "; run it with stash-monkey --replay " << file << "):\n"
              << script << "end of reproducer\n";
    if (same) std::cout << "replayed: " << again.failure->message << '\n';
}

int runReplay(const Options& options) {
    std::ifstream file(options.replayPath);
    if (!file) return usageError("cannot read " + options.replayPath);
    std::stringstream text;
    text << file.rdbuf();
    RunReport report = replay(options.assets, text.str(), false);
    std::cout << "replay " << options.replayPath << ": " << report.frames << " frames, " << report.events
              << " events\nreached: " << joined(report.reached) << '\n';
    if (!report.failure) {
        std::cout << "ok\n";
        return 0;
    }
    std::cout << "FAIL: " << report.failure->kind << ": " << report.failure->message << " (command "
              << report.failedAt + 1 << ")\n";
    return 1;
}

int runSeedFrames(const Options& options) {
    std::cout << "stash-monkey seed " << options.seed << ", " << options.frames << " frames"
              << (options.keysOnly ? ", keys and buttons only" : "") << std::endl;
    long framesRun = 0, events = 0;
    int failures = 0, clears = 0, gameOvers = 0;
    std::set<std::string> reached;
    std::map<std::string, long> framesOn;
    // Each run is charged at least 1000 frames, or all it was asked for if that is less. One that
    // fails after 30 frames costs 1000, so a total of 20000 ends after 20 such runs at most. The
    // total printed below is this charge and can exceed the frames really played.
    for (int run = 1; framesRun < options.frames; ++run) {
        // The last run takes what is left: 20000 frames in segments of 8000 give 8000, 8000 and
        // 4000.
        long frames = std::min(options.segment, options.frames - framesRun);
        RunReport report = explore(options.assets, runSeed(options.seed, run), frames, options.keysOnly);
        // A run that quits early still uses up some of the frames, so the seed ends.
        framesRun += std::max(report.frames, std::min(frames, 1000L));
        events += report.events;
        reached.insert(report.reached.begin(), report.reached.end());
        for (const auto& [name, count] : report.framesOn)
            framesOn[name] += count;
        clears += report.clears;
        gameOvers += report.gameOvers;
        std::cout << "run " << run << ": " << report.frames << " frames, " << report.events << " events, "
                  << report.commands.size() << " commands" << (report.failure ? "" : ", ok") << std::endl;
        if (!report.failure) continue;
        ++failures;
        // The name also makes the file name: seed 7, run 3 is kept in monkey-seed7-run3.play.
        reportFailure(options, report, "seed" + std::to_string(options.seed) + "-run" + std::to_string(run));
        // Leaves only the loop, so the summary is still printed.
        if (!options.keepGoing) break;
    }
    std::cout << "frames " << framesRun << ", events " << events << ", stage clears " << clears << ", game overs "
              << gameOvers << ", failures " << failures << '\n'
              << "reached: " << joined(reached) << '\n'
              << "frames on top:";
    for (const auto& [name, count] : framesOn)
        std::cout << ' ' << name << '=' << count;
    std::cout << '\n';
    if (options.mustReachAll) {
        std::set<std::string> missing;
        // Measured over all the runs together, so no single run has to reach everything. Places
        // are matched by the names the watch records.
        for (const std::string& place : everyPlaceToReach())
            if (!reached.count(place)) missing.insert(place);
        if (!missing.empty()) {
            std::cout << "NOT REACHED: " << joined(missing) << '\n';
            return 1;
        }
    }
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i past the value, so the loop doesn't read it again as an argument. The next
        // argument is taken as it is, even if it starts with a dash.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        long long number = 0;
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--keep-going") {
            options.keepGoing = true;
        } else if (arg == "--must-reach-all") {
            options.mustReachAll = true;
        } else if (arg == "--keys") {
            options.keysOnly = true;
        } else if (arg == "--assets" || arg == "--replay") {
            const char* text = value();
            if (!text) return usageError(arg + " needs a value");
            (arg == "--assets" ? options.assets : options.replayPath) = text;
        } else if (arg == "--segment" || arg == "--shrink-seconds") {
            const char* text = value();
            if (!text || !wholeNumber(text, 1, 100000000, number)) return usageError(arg + " needs a positive number");
            (arg == "--segment" ? options.segment : options.shrinkSeconds) = static_cast<long>(number);
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A negative SEED such as -5 also ends here. A lone "-" counts as positional and is
            // refused later as a number.
            return usageError("unknown option " + arg);
        } else {
            positional.push_back(arg);
        }
    }
    // Tested after all arguments are read, so the order of options doesn't matter.
    if (!options.replayPath.empty()) {
        if (!positional.empty()) return usageError("--replay takes no SEED or FRAMES");
        return runReplay(options);
    }
    long long seed = 0, frames = 0;
    if (positional.size() != 2) return usageError("SEED and FRAMES are needed");
    // The upper limit is that of the signed type wholeNumber() reads into, which makes the cast to
    // unsigned below exact.
    if (!wholeNumber(positional[0], 0, std::numeric_limits<long long>::max(), seed))
        return usageError("SEED must be a whole number from 0");
    // The limit of 1000000000 fits a 32-bit long, so the cast below loses nothing on platforms
    // where long is that small.
    if (!wholeNumber(positional[1], 1, 1000000000, frames)) return usageError("FRAMES must be from 1 to 1000000000");
    options.seed = static_cast<std::uint64_t>(seed);
    options.frames = static_cast<long>(frames);
    return runSeedFrames(options);
}
