#pragma once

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
    };
    Kind kind;
    int line = 0;
    std::string text;      // language code, key, class name or file
    long long number = 0;  // time, value, frame count or wait limit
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

// Reads the whole script; the first bad line stops the reading.
Script parseScript(std::istream& in);
