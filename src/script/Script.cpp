#include "script/Script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>

namespace {

using Kind = ScriptCommand::Kind;

// Coordinates may leave the design area (a letterbox bar), but not by much.
constexpr float kCoordinateLimit = 100000.0f;
constexpr long long kMaxFrames = 100000000;
constexpr long long kMaxTime = 1LL << 40;

struct Grammar {
    Kind kind;
    enum Args { None, Word, Number, WordNumber, Points2, Points4, WordOptionalNumber } args;
};

const std::map<std::string, Grammar, std::less<>> kGrammar{
    {"lang", {Kind::Lang, Grammar::Word}},
    {"time", {Kind::Time, Grammar::Number}},
    {"set", {Kind::Set, Grammar::WordNumber}},
    {"boot", {Kind::Boot, Grammar::None}},
    {"frames", {Kind::Frames, Grammar::Number}},
    {"down", {Kind::Down, Grammar::Points2}},
    {"move", {Kind::Move, Grammar::Points2}},
    {"up", {Kind::Up, Grammar::Points2}},
    {"tap", {Kind::Tap, Grammar::Points2}},
    {"drag", {Kind::Drag, Grammar::Points4}},
    {"back", {Kind::Back, Grammar::None}},
    {"background", {Kind::Background, Grammar::None}},
    {"foreground", {Kind::Foreground, Grammar::None}},
    {"wait", {Kind::Wait, Grammar::WordOptionalNumber}},
    {"get", {Kind::Get, Grammar::Word}},
    {"expect", {Kind::Expect, Grammar::WordNumber}},
    {"dump", {Kind::Dump, Grammar::None}},
    {"shot", {Kind::Shot, Grammar::Word}},
};

std::optional<long long> wholeNumber(const std::string& word) {
    long long value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<float> coordinate(const std::string& word) {
    float value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Checks the numbers a command takes against what the game can use.
std::optional<std::string> checkRange(const ScriptCommand& c) {
    switch (c.kind) {
    case Kind::Time:
        if (c.number < 0 || c.number > kMaxTime) return "time must be from 0 to " + std::to_string(kMaxTime);
        break;
    case Kind::Frames:
        if (c.number < 0 || c.number > kMaxFrames) return "frames must be from 0 to " + std::to_string(kMaxFrames);
        break;
    case Kind::Wait:
        if (c.number < 1 || c.number > kMaxFrames) return "wait limit must be from 1 to " + std::to_string(kMaxFrames);
        break;
    case Kind::Set:
    case Kind::Expect:
        if (c.number < std::numeric_limits<int>::min() || c.number > std::numeric_limits<int>::max())
            return "value must be a 32-bit integer";
        break;
    default:
        break;
    }
    for (float p : c.points)
        if (std::fabs(p) > kCoordinateLimit) return "coordinate out of range";
    return std::nullopt;
}

std::optional<std::string> parseLine(const std::string& name, const std::vector<std::string>& args,
                                     ScriptCommand& command) {
    auto it = kGrammar.find(name);
    if (it == kGrammar.end()) return "unknown command '" + name + "'";
    command.kind = it->second.kind;
    auto expectCount = [&](std::size_t n) -> std::optional<std::string> {
        if (args.size() == n) return std::nullopt;
        return name + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") + ", got " +
               std::to_string(args.size());
    };
    auto number = [&](const std::string& word) -> std::optional<std::string> {
        auto value = wholeNumber(word);
        if (!value) return "'" + word + "' is not a whole number";
        command.number = *value;
        return std::nullopt;
    };
    auto points = [&]() -> std::optional<std::string> {
        for (const std::string& word : args) {
            auto value = coordinate(word);
            if (!value) return "'" + word + "' is not a coordinate";
            command.points.push_back(*value);
        }
        return std::nullopt;
    };

    std::optional<std::string> problem;
    switch (it->second.args) {
    case Grammar::None:
        problem = expectCount(0);
        break;
    case Grammar::Word:
        if (!(problem = expectCount(1))) command.text = args[0];
        break;
    case Grammar::Number:
        if (!(problem = expectCount(1))) problem = number(args[0]);
        break;
    case Grammar::WordNumber:
        if (!(problem = expectCount(2))) {
            command.text = args[0];
            problem = number(args[1]);
        }
        break;
    case Grammar::Points2:
        if (!(problem = expectCount(2))) problem = points();
        break;
    case Grammar::Points4:
        if (!(problem = expectCount(4))) problem = points();
        break;
    case Grammar::WordOptionalNumber:
        if (args.size() == 1 || args.size() == 2) {
            command.text = args[0];
            command.number = 3000;
            if (args.size() == 2) problem = number(args[1]);
        } else {
            problem = name + " takes 1 or 2 arguments, got " + std::to_string(args.size());
        }
        break;
    }
    if (!problem) problem = checkRange(command);
    return problem;
}

}  // namespace

Script parseScript(std::istream& in) {
    Script script;
    std::string text;
    int lineNumber = 0;
    while (std::getline(in, text)) {
        ++lineNumber;
        if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        std::string name;
        if (!(words >> name)) continue;
        std::vector<std::string> args;
        for (std::string word; words >> word;)
            args.push_back(word);
        ScriptCommand command{};
        command.line = lineNumber;
        if (auto problem = parseLine(name, args, command)) {
            script.error = ScriptError{lineNumber, *problem};
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    if (in.bad()) script.error = ScriptError{lineNumber + 1, "the script cannot be read"};
    return script;
}
