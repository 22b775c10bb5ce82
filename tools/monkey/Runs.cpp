/*
 * Plays the game in child processes and turns what they report into a RunReport. The child writes
 * one line per fact, a keyword and then its values, and collect reads them back in the parent, so
 * the two sides must agree on the format. explore makes up commands from a seed and reports each
 * as text, while replay plays a given script and reports only positions in it. shrink replays ever
 * shorter versions of a failing run and uses failedAt from each to decide where to cut.
 */
#include "tools/monkey/Runs.h"

#include "script/ScriptText.h"
#include "tools/monkey/Child.h"
#include "tools/monkey/Explorer.h"
#include "tools/monkey/Minimiser.h"
#include "tools/monkey/Session.h"

#include <sstream>

namespace {

using Kind = ScriptCommand::Kind;

// Seconds a command may take before its run counts as hung; a frame takes
// well under a millisecond even under the sanitizers.
unsigned watchdogFor(const ScriptCommand& command) {
    long long frames = command.kind == Kind::Frames ? command.number : 0;
    // Whole hundreds of frames add a second each: a wait of 600 gets 36 seconds, one of 99 gets
    // 30, as does a command that is not a wait.
    return static_cast<unsigned>(30 + frames / 100);
}

void reportLine(std::FILE* report, const std::string& line) {
    std::fputs(line.c_str(), report);
    std::fputc('\n', report);
    // Flushed at each line, since a child that dies would take buffered lines with it, and the
    // last ones tell where it failed.
    std::fflush(report);
}

// told carries the count already sent from call to call, so a command that reaches nothing new
// adds no lines. Once the count differs, the whole set goes out again, not just the new names.
void reportReached(std::FILE* report, const Session& session, std::size_t& told) {
    const auto& reached = session.watch().reached();
    if (reached.size() == told) return;
    for (const std::string& name : reached)
        reportLine(report, "reach " + name);
    told = reached.size();
}

int finish(std::FILE* report, const Session& session, const std::optional<Failure>& failure) {
    std::size_t told = 0;
    reportReached(report, session, told);
    const Watch& watch = session.watch();
    for (const auto& [name, frames] : watch.framesOn())
        reportLine(report, "on " + name + ' ' + std::to_string(frames));
    // collect reads these four numbers by position, so the order must stay the same in both
    // places.
    reportLine(report, "done " + std::to_string(session.frames()) + ' ' + std::to_string(session.events()) + ' ' +
                           std::to_string(watch.clears()) + ' ' + std::to_string(watch.gameOvers()));
    if (!failure) return kChildPassed;
    // A tab ends the kind, so that a kind with spaces in it comes back whole.
    reportLine(report, "fail " + failure->kind + '\t' + failure->message);
    return kChildFailed;
}

// Reads what the child reported back into a report.
RunReport collect(const ChildResult& child) {
    RunReport report;
    std::string script;
    for (const std::string& line : child.lines) {
        std::string_view text(line);
        auto space = text.find(' ');
        std::string_view kind = text.substr(0, space);
        std::string rest(space == std::string_view::npos ? std::string_view() : text.substr(space + 1));
        if (kind == "cmd") {
            script += rest + '\n';
        } else if (kind == "at") {
            // Each position replaces the one before, which leaves the command being played when
            // the run ended.
            report.failedAt = std::stoul(rest);
        } else if (kind == "reach") {
            report.reached.insert(rest);
        } else if (kind == "on") {
            auto split = rest.find(' ');
            report.framesOn[rest.substr(0, split)] = std::stol(rest.substr(split + 1));
        } else if (kind == "done") {
            std::istringstream numbers(rest);
            numbers >> report.frames >> report.events >> report.clears >> report.gameOvers;
        } else if (kind == "fail") {
            auto tab = rest.find('\t');
            report.failure = Failure{rest.substr(0, tab), tab == std::string::npos ? "" : rest.substr(tab + 1)};
        }
    }
    std::istringstream in(script);
    report.commands = parseScript(in).commands;
    // Comes last so that a death outranks a fail line: a child can report a failure and still
    // crash before it exits.
    if (!child.death.empty()) report.failure = Failure{child.death, child.deathNote};
    return report;
}

}  // namespace

RunReport explore(const std::filesystem::path& assets, std::uint64_t seed, long frames, bool keysOnly) {
    ChildResult child = runInChild(
        [&](std::FILE* report) {
            Session session(assets);
            std::size_t told = 0;
            Explorer explorer(
                seed, session,
                [&](const ScriptCommand& command) {
                    // Sent ahead of the next command, so that what the previous one reached is on
                    // record even if this one kills the child.
                    reportReached(report, session, told);
                    reportLine(report, "cmd " + formatCommand(command));
                    armWatchdog(watchdogFor(command));
                },
                keysOnly);
            auto failure = explorer.run(frames);
            return finish(report, session, failure);
        },
        false);
    RunReport report = collect(child);
    // Commands are reported before they are played, so the last one is where the run stopped: 12
    // commands give index 11. A run that passed gets its last index too, so failedAt alone does
    // not mean failure.
    if (!report.commands.empty()) report.failedAt = report.commands.size() - 1;
    return report;
}

RunReport replay(const std::filesystem::path& assets, const std::string& script, bool quiet) {
    std::istringstream in(script);
    Script parsed = parseScript(in);
    if (parsed.error) {
        RunReport report;
        report.failure =
            Failure{"bad script", "line " + std::to_string(parsed.error->line) + ": " + parsed.error->message};
        return report;
    }
    ChildResult child = runInChild(
        [&](std::FILE* report) {
            Session session(assets);
            std::optional<Failure> failure;
            for (std::size_t i = 0; i < parsed.commands.size() && !failure && !session.ended(); ++i) {
                reportLine(report, "at " + std::to_string(i));
                armWatchdog(watchdogFor(parsed.commands[i]));
                failure = session.play(parsed.commands[i]);
            }
            return finish(report, session, failure);
        },
        quiet);
    RunReport report = collect(child);
    // This child sends positions and no command text, so the list comes from the parse above,
    // which failedAt indexes.
    report.commands = parsed.commands;
    return report;
}

std::vector<ScriptCommand> shrink(const std::filesystem::path& assets, const RunReport& failing,
                                  std::chrono::seconds budget) {
    constexpr int kMaxTrials = 600;
    const std::string kind = failing.failure ? failing.failure->kind : "";
    auto deadline = std::chrono::steady_clock::now() + budget;
    auto probe = [&](const std::vector<ScriptCommand>& candidate) -> std::optional<std::size_t> {
        // Out of time looks like "no longer fails" to the minimiser, so it rejects what is left
        // and keeps the shortest sequence found so far.
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        RunReport run = replay(assets, formatScript(candidate), true);
        // Only the kind has to match; the message may differ between runs.
        if (!run.failure || run.failure->kind != kind) return std::nullopt;
        // An index becomes a count of steps: failing at index 4 needs the first 5.
        return run.failedAt + 1;
    };
    // Half or three quarters of a wait: the failure may need less time.
    auto simpler = [](const ScriptCommand& command) {
        std::vector<ScriptCommand> forms;
        // From 2 up, both forms are shorter than the original and at least 1 (100 gives 50 and 75,
        // 3 gives 1 and 2), so simplifying a wait again and again comes to an end.
        if (command.kind == Kind::Frames && command.number > 1) {
            for (long long n : {command.number / 2, command.number * 3 / 4}) {
                ScriptCommand shorter = command;
                shorter.number = n;
                forms.push_back(shorter);
            }
        }
        return forms;
    };
    std::vector<ScriptCommand> start(failing.commands.begin(),
                                     failing.commands.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                    failing.failedAt + 1, failing.commands.size())));
    Minimiser<ScriptCommand> minimiser(probe, simpler, kMaxTrials);
    std::vector<ScriptCommand> shortest = minimiser.minimise(joinFrames(start));
    std::vector<ScriptCommand> joined = joinFrames(shortest);
    // Joining changes the sequence, so it must prove itself in one more replay, which is outside
    // the trial count but still bound by the deadline.
    if (joined.size() < shortest.size() && probe(joined)) return joined;
    return shortest;
}
