#pragma once

#include "focus/FocusKeys.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

// One line of a stash-play script, checked and ready to run.
struct ScriptCommand {
    enum class Kind {
        Lang,
        Time,
        Set,
        Boot,
        Frames,
        Down,
        Move,
        Up,
        Tap,
        Drag,
        Back,
        Background,
        Foreground,
        Wait,
        Get,
        Expect,
        Dump,
        Shot,
        Key,
        Button,
    };
    Kind kind;
    int line = 0;
    std::string text;      // language code, key, class name or file
    long long number = 0;  // time, value, frame count, wait limit or how a key goes (KeyPhase)
    std::vector<float> points;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct Script {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error;  // set: the script must not run
};

// Far longer than any line or script the game writes or plays (its whole
// playthrough is 20 KB); a longer one is a bad script, not read on.
inline constexpr std::size_t kLongestScriptLine = 4096;
inline constexpr std::uint64_t kLargestScript = 32u << 20;

// Reads the whole script; the first bad line stops the reading.
Script parseScript(std::istream& in);
// The script in the plain file at path; nothing, with problem set in words
// that follow the path, when it cannot be read (a pipe or a device is not
// read: use parseScript on standard input for one).
std::optional<Script> loadScript(const std::filesystem::path& path, std::string& problem);
