/*
 * Feeds script commands to a headless game one at a time and has the watch judge the result.
 * play() sends a command through runOne(), which turns an error of the runner into a Failure, and
 * then asks the watch about the display and the trace. The trace is shared: the watch reads it
 * from where it last stopped, so checked() may empty it only after a check that found nothing.
 */
#include "tools/monkey/Session.h"

#include "script/ScriptText.h"

namespace {

using Kind = ScriptCommand::Kind;

// Enough trace to read between two checks, little enough to stay small.
constexpr std::size_t kTraceKept = 20000;

bool isInput(Kind kind) {
    switch (kind) {
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
    case Kind::Tap:
    case Kind::Drag:
    case Kind::Back:
    case Kind::Key:
    case Kind::Button:
    case Kind::Background:
    case Kind::Foreground:
        return true;
    default:
        return false;
    }
}

}  // namespace

Session::Session(const std::filesystem::path& assets)
    : m_runner(assets, nullptr, m_discard, m_errors), m_headless(m_runner.headless()) {
    m_headless.trace().echoTo(nullptr);
}

std::optional<Failure> Session::runOne(const ScriptCommand& command) {
    Script script;
    script.commands.push_back(command);
    if (m_runner.run(script) == 0) return std::nullopt;
    std::string message = m_errors.str();
    // Emptied so that the next failure's message doesn't begin with this one.
    m_errors.str("");
    while (!message.empty() && message.back() == '\n')
        message.pop_back();
    return Failure{"script check failed", message};
}

std::optional<Failure> Session::checked(std::optional<Failure> failure) {
    Trace& trace = m_headless.trace();
    if (!failure && trace.lines().size() > kTraceKept) {
        trace.clear();
        // Must go with the clear: a read position left at 20001 would skip that many new lines.
        m_watch.traceCleared();
    }
    return failure;
}

std::optional<Failure> Session::play(const ScriptCommand& command) {
    Director& director = m_headless.director();
    const Trace& trace = m_headless.trace();
    // Noted before the command runs, so that the game's next write is judged against the planted
    // value.
    if (command.kind == Kind::Set) m_watch.planted(command.text, static_cast<int>(command.number));
    if (command.kind != Kind::Frames) {
        const long fingersBefore = m_runner.focus().fingersDown();
        if (auto failure = runOne(command)) return failure;
        if (isInput(command.kind)) ++m_events;
        std::optional<Point> touchedAt;
        if (command.kind == Kind::Tap || command.kind == Kind::Down || command.kind == Kind::Drag)
            touchedAt = Point{command.points[0], command.points[1]};
        // Keys and buttons carry no point of their own, so the focus cursor's last point stands in
        // when its finger count moved.
        if (m_runner.focus().fingersDown() != fingersBefore) touchedAt = m_runner.focus().lastFingerDown();
        return checked(m_watch.afterInput(director, trace, touchedAt));
    }
    const ScriptCommand oneFrame = makeCommand(Kind::Frames, 1LL);
    for (long long i = 0; i < command.number && !director.hasEnded(); ++i) {
        long before = director.framesRun();
        if (auto failure = runOne(oneFrame)) return failure;
        // Checking here would count a frame that never ran towards the stuck limit.
        if (director.framesRun() == before) continue;  // in the background no frame runs
        if (auto failure = checked(m_watch.afterFrame(director, trace))) return failure;
    }
    return std::nullopt;
}
