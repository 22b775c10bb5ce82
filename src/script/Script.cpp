#include "script/Script.h"

#include "focus/FocusKeys.h"
#include "platform/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <sstream>
#include <string_view>
#include <unistd.h>

namespace {

using Kind = ScriptCommand::Kind;

// Coordinates may leave the design area (a letterbox bar), but not by much.
constexpr float kCoordinateLimit = 100000.0f;
constexpr long long kMaxFrames = 100000000;
constexpr long long kMaxTime = 1LL << 40;
// The three bytes of the UTF-8 byte-order mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Grammar {
    Kind kind;
    enum Args { None, Word, Number, WordNumber, Points2, Points4, WordOptionalNumber, KeyName } args;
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
    {"key", {Kind::Key, Grammar::KeyName}},
    {"button", {Kind::Button, Grammar::KeyName}},
};

// "key NAME", "key NAME down", "key NAME up", and the same for a button.
std::optional<std::string> keyCommand(const std::string& name, const std::vector<std::string>& args,
                                      ScriptCommand& command) {
    if (args.empty() || args.size() > 2) return name + " takes 1 or 2 arguments, got " + std::to_string(args.size());
    const bool key = command.kind == Kind::Key;
    if (!focusKeyNamed(focusKeyNames(!key), args[0])) {
        std::string known;
        for (const FocusKeyName& entry : focusKeyNames(!key))
            known += std::string(known.empty() ? "" : ", ") + std::string(entry.name);
        return "unknown " + name + " '" + args[0] + "' (" + known + ")";
    }
    command.text = args[0];
    command.number = PressAndRelease;
    if (args.size() == 1) return std::nullopt;
    if (args[1] == "down")
        command.number = PressOnly;
    else if (args[1] == "up")
        command.number = ReleaseOnly;
    else
        return name + " " + args[0] + " takes 'down' or 'up' after it, not '" + args[1] + "'";
    return std::nullopt;
}

// The whole word must be a number that fits. "-5" passes, while "12x" leaves characters over, "+5"
// is not accepted by from_chars, and a value too large for long long gives an error code.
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
    // from_chars also reads "inf" and "nan", which the finite test turns away. Without it a NaN
    // would pass the limit in checkRange, since comparing it with the limit is false.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Checks the numbers a command takes against what the game can use.
std::optional<std::string> checkRange(const ScriptCommand& c) {
    // Returns the message for a value out of range, or nothing when the command is fine. Commands
    // without a number or points pass through untouched.
    switch (c.kind) {
    case Kind::Time:
        if (c.number < 0 || c.number > kMaxTime) return "time must be from 0 to " + std::to_string(kMaxTime);
        break;
    case Kind::Frames:
        if (c.number < 0 || c.number > kMaxFrames) return "frames must be from 0 to " + std::to_string(kMaxFrames);
        break;
    case Kind::Wait:
        // Unlike a frame count, a wait limit of 0 is refused.
        if (c.number < 1 || c.number > kMaxFrames) return "wait limit must be from 1 to " + std::to_string(kMaxFrames);
        break;
    case Kind::Set:
    case Kind::Expect:
        // The number was read as a long long, so a value beyond the range of int is still intact
        // here and can be reported instead of being cut short later.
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
    case Grammar::KeyName:
        problem = keyCommand(name, args, command);
        break;
    }
    if (!problem) problem = checkRange(command);
    return problem;
}

}  // namespace

namespace {

// Why the reading of a script stopped before its end, if it did.
enum class Cut { None, LongLine, LargeScript };

// The script's bytes as they come, read no further than its limits: up to a
// line of more than kLongestScriptLine bytes, or to the end of the line that
// passes kLargestScript (its line end counted, and one after a last line
// without it). So a file with no line ends (/dev/zero) or far past the limit
// is never taken in whole, and no command of a script too large is built.
Cut readScriptText(std::streambuf& source, std::string& text) {
    std::size_t lineLength = 0;
    bool large = false;
    for (int c = source.sbumpc();; c = source.sbumpc()) {
        if (c == std::char_traits<char>::eof()) {
            if (lineLength > 0 && text.size() + 1 > kLargestScript) return Cut::LargeScript;
            return large ? Cut::LargeScript : Cut::None;
        }
        if (c == '\n') {
            text.push_back('\n');
            if (large || text.size() > kLargestScript) return Cut::LargeScript;
            lineLength = 0;
            continue;
        }
        if (lineLength == kLongestScriptLine) return Cut::LongLine;
        text.push_back(char(c));
        ++lineLength;
        large = large || text.size() > kLargestScript;
    }
}

// Reads a file through its descriptor as it is parsed, so that a script far
// past the limit is read no further than that.
class DescriptorReader : public std::streambuf {
public:
    explicit DescriptorReader(int fd) : m_fd(fd) {}
    ~DescriptorReader() override { ::close(m_fd); }
    DescriptorReader(const DescriptorReader&) = delete;
    DescriptorReader& operator=(const DescriptorReader&) = delete;
    int failure() const { return m_failure; }

protected:
    int_type underflow() override {
        ssize_t got;
        do
            got = ::read(m_fd, m_buffer, sizeof m_buffer);
        while (got < 0 && errno == EINTR);
        if (got < 0) m_failure = errno;
        if (got <= 0) return traits_type::eof();
        setg(m_buffer, m_buffer, m_buffer + got);
        return traits_type::to_int_type(m_buffer[0]);
    }

private:
    int m_fd;
    int m_failure = 0;
    char m_buffer[65536];
};

// The script that source holds; sizeHint is the number of bytes it is known
// to hold (0 when that is not known).
Script parseReadScript(std::streambuf& source, std::uint64_t sizeHint) {
    Script script;
    std::string text;
    text.reserve(std::size_t(std::min<std::uint64_t>(sizeHint, kLargestScript + kLongestScriptLine + 1)));
    const Cut cut = readScriptText(source, text);
    int lineNumber = 0;
    for (std::size_t from = 0; from < text.size();) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) {
            // The start of a line too long, not read on.
            if (cut == Cut::LongLine) break;
            end = text.size();
        }
        std::string_view line(text.data() + from, end - from);
        const bool last = end + 1 >= text.size();
        from = end + 1;
        ++lineNumber;
        if (cut == Cut::LargeScript && last) {
            script.error = ScriptError{lineNumber, "the script is longer than " + std::to_string(kLargestScript >> 20) +
                                                       " MB; no script of the game is near that"};
            return script;
        }
        // An editor's byte-order mark before the first command is not part of it.
        if (lineNumber == 1 && line.substr(0, kByteOrderMark.size()) == kByteOrderMark)
            line.remove_prefix(kByteOrderMark.size());
        line = line.substr(0, line.find('#'));
        std::istringstream words{std::string(line)};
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
        // A script past the limit is refused at its end: its commands are not kept.
        if (cut != Cut::LargeScript) script.commands.push_back(std::move(command));
    }
    if (cut == Cut::LongLine)
        script.error = ScriptError{lineNumber + 1, "the line is longer than " + std::to_string(kLongestScriptLine) +
                                                       " characters; no command is near that long"};
    return script;
}

}  // namespace

Script parseScript(std::istream& in) {
    Script script = parseReadScript(*in.rdbuf(), 0);
    // Only a script read to its end has no error.
    if (!script.error) in.setstate(std::ios::eofbit);
    return script;
}

std::optional<Script> loadScript(const std::filesystem::path& path, std::string& problem) {
    std::uint64_t size = 0;
    const int fd = openRegularFile(path, size, problem);
    if (fd < 0) return std::nullopt;
    DescriptorReader reader(fd);
    Script script = parseReadScript(reader, size);
    if (reader.failure()) {
        problem = std::string("cannot be read (") + std::strerror(reader.failure()) + ")";
        return std::nullopt;
    }
    return script;
}
