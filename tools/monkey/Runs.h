#pragma once

#include "script/Script.h"
#include "tools/monkey/Watch.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// One run of the game in a child process, as the monkey saw it.
struct RunReport {
    std::vector<ScriptCommand> commands;  // what was sent, up to the failure
    std::optional<Failure> failure;       // a broken rule, a crash or a hang
    std::size_t failedAt = 0;             // the command the failure came in
    long frames = 0;
    long events = 0;
    std::set<std::string> reached;
    std::map<std::string, long> framesOn;  // frames with each class on top
    int clears = 0;
    int gameOvers = 0;
};

// Plants a store and plays at random from the seed for about this many
// frames: by touch, or (keysOnly) with keys and gamepad buttons only.
RunReport explore(const std::filesystem::path& assets, std::uint64_t seed, long frames, bool keysOnly = false);

// Plays a stash-play script under the same checks.
RunReport replay(const std::filesystem::path& assets, const std::string& script, bool quiet);

// The shortest script found that fails the same way as the report, within
// the time given.
std::vector<ScriptCommand> shrink(const std::filesystem::path& assets, const RunReport& failing,
                                  std::chrono::seconds budget);
