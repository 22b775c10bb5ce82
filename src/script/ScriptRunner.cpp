/*
 * Plays a parsed script's commands in order against one headless game, until a command fails or
 * the game ends. Each command is first offered to the touch and key deliverers, and what both
 * decline goes through the switch in execute. What get and dump report goes out through the
 * platform's trace, while failures go to the error stream with their script line.
 */
#include "script/ScriptRunner.h"

#include "platform/Printable.h"
#include "platform/Sprite.h"
#include "script/ScriptInput.h"
#include "script/ScriptKeys.h"

#include <cstdio>

namespace {

using Kind = ScriptCommand::Kind;

// Six significant digits without trailing zeros: 320.0 prints as 320, 0.25 stays 0.25.
std::string formatNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

ScriptRunner::ScriptRunner(std::filesystem::path assets, Store* persistent, std::ostream& out, std::ostream& err)
    : m_platform(std::move(assets), persistent), m_out(out), m_err(err) {
    // The trace is given the address of the caller's stream, so that stream must outlive the
    // runner.
    m_platform.trace().echoTo(&m_out);
}

int ScriptRunner::run(const Script& script) {
    if (script.error) {
        m_err << "line " << script.error->line << ": " << printable(script.error->message) << '\n';
        return 2;
    }
    for (const ScriptCommand& command : script.commands) {
        if (!execute(command)) return 1;
        // A game that quits counts as success: the commands left, expects included, are skipped
        // and the result is 0.
        if (m_platform.director().hasEnded()) break;
    }
    m_out.flush();
    return 0;
}

// Flushes the trace first, so that it comes before the error when both streams share a terminal.
// The result is false so that callers can return it directly.
bool ScriptRunner::fail(const ScriptCommand& command, const std::string& message) {
    m_out.flush();
    m_err << "line " << command.line << ": " << printable(message) << '\n';
    return false;
}

bool ScriptRunner::execute(const ScriptCommand& command) {
    Director& director = m_platform.director();
    if (deliverInput(command, director) || deliverKey(command, m_focus)) return true;
    switch (command.kind) {
    case Kind::Lang:
        m_platform.device().setLanguage(scriptLanguage(command.text));
        break;
    case Kind::Time:
        m_platform.device().setTime(static_cast<std::time_t>(command.number));
        break;
    case Kind::Set:
        m_platform.rawStore().write(command.text, static_cast<int>(command.number));
        break;
    case Kind::Boot:
        m_application.applicationDidFinishLaunching();
        break;
    case Kind::Frames:
        // The end is tested before each frame, so a game that quits midway gets no further frames.
        for (long long i = 0; i < command.number && !director.hasEnded(); ++i)
            director.runFrame();
        break;
    // The deliverers above have already taken these. They are listed so that the switch names
    // every kind and a compiler can warn when a new one is added.
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
    case Kind::Tap:
    case Kind::Drag:
    case Kind::Back:
    case Kind::Key:
    case Kind::Button:
        break;
    case Kind::Background:
        m_application.applicationDidEnterBackground();
        break;
    case Kind::Foreground:
        m_application.applicationWillEnterForeground();
        break;
    case Kind::Wait:
        return waitFor(command);
    case Kind::Get:
        m_platform.trace().line("get " + command.text + ' ' + std::to_string(m_platform.rawStore().read(command.text)));
        break;
    case Kind::Expect: {
        int stored = m_platform.rawStore().read(command.text);
        // The stored int is widened for the comparison, so an expected number beyond the int range
        // fails instead of wrapping into a match.
        if (stored != command.number)
            return fail(command, "expect " + command.text + ": stored " + std::to_string(stored) + ", expected " +
                                     std::to_string(command.number));
        break;
    }
    case Kind::Dump:
        // Before a scene is running this prints nothing and the script goes on, whereas a shot
        // fails there.
        if (const Scene* running = director.runningScene()) dump(*running, 0);
        break;
    case Kind::Shot: {
        // Empty until setShotFunction has been called.
        if (!m_shot) return fail(command, "shot: this runner was built without a renderer");
        const Scene* running = director.runningScene();
        if (!running) return fail(command, "shot: nothing is on display yet (boot first)");
        std::string error;
        if (!m_shot(*running, m_platform.assets(), command.text, error)) return fail(command, "shot: " + error);
        break;
    }
    }
    return true;
}

bool ScriptRunner::waitFor(const ScriptCommand& command) {
    Director& director = m_platform.director();
    if (runUntilOnDisplay(director, command.text, command.number)) return true;
    return fail(command,
                "wait " + command.text + ": not on display after " + std::to_string(command.number) + " frames");
}

// Prints a parent's line before its children's, one depth further in for each level, so the tree
// can be rebuilt from the depth numbers.
void ScriptRunner::dump(const Node& node, int depth) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    // Plain nodes and sprites without a file print "-", which keeps the field filled on every
    // line.
    std::string file = sprite && !sprite->file().empty() ? sprite->file() : "-";
    m_platform.trace().line("node " + std::to_string(depth) + ' ' + node.className() + " file=" + file +
                            " pos=" + formatNumber(node.position().x) + ',' + formatNumber(node.position().y) +
                            " anchor=" + formatNumber(node.anchorPoint().x) + ',' + formatNumber(node.anchorPoint().y) +
                            " z=" + std::to_string(node.z()) + " visible=" + (node.isVisible() ? "1" : "0") +
                            " opacity=" + std::to_string(node.opacity()) + " scale=" + formatNumber(node.scale()) +
                            " rot=" + formatNumber(node.rotation()) + " flip=" + (node.isFlippedX() ? "1" : "0"));
    for (const Node* child : node.childrenInDrawOrder())
        dump(*child, depth + 1);
}
