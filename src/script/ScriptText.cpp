/*
 * Builds script commands from values and writes commands back as script text. The makers fill only
 * the fields they are given and do not check that these suit the kind. formatCommand writes the
 * keyword, then the arguments its kind uses, then the points, and formatScript ends each such line
 * with a newline.
 */
#include "script/ScriptText.h"

#include <cstdio>

namespace {

using Kind = ScriptCommand::Kind;

const char* nameOf(Kind kind) {
    switch (kind) {
    case Kind::Lang:
        return "lang";
    case Kind::Time:
        return "time";
    case Kind::Set:
        return "set";
    case Kind::Boot:
        return "boot";
    case Kind::Frames:
        return "frames";
    case Kind::Down:
        return "down";
    case Kind::Move:
        return "move";
    case Kind::Up:
        return "up";
    case Kind::Tap:
        return "tap";
    case Kind::Drag:
        return "drag";
    case Kind::Back:
        return "back";
    case Kind::Background:
        return "background";
    case Kind::Foreground:
        return "foreground";
    case Kind::Wait:
        return "wait";
    case Kind::Get:
        return "get";
    case Kind::Expect:
        return "expect";
    case Kind::Dump:
        return "dump";
    case Kind::Shot:
        return "shot";
    case Kind::Key:
        return "key";
    case Kind::Button:
        return "button";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can point
    // out a kind that lacks a name.
    return "?";
}

}  // namespace

// With the points left out this makes a bare command, which for boot is written as just "boot".
ScriptCommand makeCommand(Kind kind, std::vector<float> points) {
    ScriptCommand command{kind};
    command.points = std::move(points);
    return command;
}

ScriptCommand makeCommand(Kind kind, long long number) {
    ScriptCommand command{kind};
    command.number = number;
    return command;
}

// The value is an int because the runner narrows it to one when it writes the store.
ScriptCommand makeSet(const std::string& key, int value) {
    ScriptCommand command{Kind::Set};
    command.text = key;
    command.number = value;
    return command;
}

// The name is copied into the command, so the view need not outlive the call. The phase travels in
// number, where deliverKey looks for it.
ScriptCommand makeKey(Kind kind, std::string_view name, KeyPhase phase) {
    ScriptCommand command{kind};
    command.text = name;
    command.number = phase;
    return command;
}

std::string formatCommand(const ScriptCommand& command) {
    std::string line = nameOf(command.kind);
    switch (command.kind) {
    case Kind::Time:
    case Kind::Frames:
        line += ' ' + std::to_string(command.number);
        break;
    case Kind::Set:
    case Kind::Expect:
    case Kind::Wait:
        line += ' ' + command.text + ' ' + std::to_string(command.number);
        break;
    case Kind::Lang:
    case Kind::Get:
    case Kind::Shot:
        line += ' ' + command.text;
        break;
    case Kind::Key:
    case Kind::Button:
        line += ' ' + command.text;
        // A full press and release gets no suffix.
        if (command.number == PressOnly) line += " down";
        if (command.number == ReleaseOnly) line += " up";
        break;
    default:
        break;
    }
    // Nine significant digits bring any finite float back exactly: 0.1f is written as 0.100000001,
    // and 320 stays 320.
    for (float p : command.points) {
        char number[32];
        std::snprintf(number, sizeof number, " %.9g", static_cast<double>(p));
        line += number;
    }
    return line;
}

std::string formatScript(const std::vector<ScriptCommand>& commands) {
    std::string text;
    for (const ScriptCommand& command : commands)
        text += formatCommand(command) + '\n';
    return text;
}

std::vector<ScriptCommand> joinFrames(const std::vector<ScriptCommand>& commands) {
    std::vector<ScriptCommand> joined;
    for (const ScriptCommand& command : commands) {
        // Dropping empty counts first lets the counts on either side meet: frames 3, frames 0,
        // frames 4 become frames 7.
        if (command.kind == Kind::Frames && command.number == 0) continue;
        if (command.kind == Kind::Frames && !joined.empty() && joined.back().kind == Kind::Frames)
            joined.back().number += command.number;
        else
            joined.push_back(command);
    }
    return joined;
}
