#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// What a run in a child process left: the lines it reported, and whether it
// died (a crash, a sanitizer report, an abort) or hung.
struct ChildResult {
    std::vector<std::string> lines;
    int exitCode = 0;       // when it exited
    std::string death;      // empty, "crash" or "hang"
    std::string deathNote;  // the signal or exit code, for the report
};

// Runs body in a child process, so that a crash or a sanitizer report ends
// only that run and the monkey can still shrink what led to it. body writes
// report lines to the stream it is given and returns the exit code; quiet
// sends the child's standard error away (the shrinking runs).
ChildResult runInChild(const std::function<int(std::FILE* report)>& body, bool quiet);

// Arms the child's watchdog: a run still busy after this many seconds is
// killed and counts as hung.
void armWatchdog(unsigned seconds);

// Exit codes of a child body.
inline constexpr int kChildPassed = 0;
inline constexpr int kChildFailed = 3;
