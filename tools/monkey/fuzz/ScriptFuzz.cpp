// Fuzzes the stash-play script reader: any bytes must be read without a
// crash, and a script it accepts must come back unchanged when written out
// and read again, as the monkey's reproducers are.

#include "script/ScriptText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void check(bool holds, const char* what, const std::string& line) {
    if (holds) return;
    std::fprintf(stderr, "script fuzz: %s: %s\n", what, line.c_str());
    std::abort();
}

bool sameCommand(const ScriptCommand& a, const ScriptCommand& b) {
    return a.kind == b.kind && a.text == b.text && a.number == b.number && a.points == b.points;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Script script = parseScript(in);
    if (script.error) {
        check(script.error->line >= 1, "an error without its line", script.error->message);
        return 0;
    }
    for (const ScriptCommand& command : script.commands) {
        std::string line = formatCommand(command);
        for (float p : command.points)
            check(std::isfinite(p) && std::fabs(p) <= 100000.0f, "a wild coordinate", line);
        if (command.kind == ScriptCommand::Kind::Frames)
            check(command.number >= 0 && command.number <= 100000000, "a wild frame count", line);
        std::istringstream again(line + '\n');
        Script reread = parseScript(again);
        check(!reread.error && reread.commands.size() == 1, "an accepted command that does not read back", line);
        check(sameCommand(reread.commands[0], command), "a command that reads back changed", line);
    }
    return 0;
}
