/*
 * Writes each event of a running game to a script at once, placed by the number of frames the
 * director has run. Every command passes through write, which first puts down the frames run since
 * the last one, so the script keeps the game's timing. The order is open, start before the game
 * asks for language or time, then input and answers between frameStarting and frameEnded calls,
 * and finish for the frames left over. The director is held by reference and must outlive the
 * recorder.
 */
#include "desktop/Recorder.h"

#include "platform/Director.h"
#include "script/ScriptInput.h"
#include "script/ScriptText.h"

#include <cstdio>

namespace {

using Kind = ScriptCommand::Kind;

// A key the script reader takes back as the same key: one word, no comment mark.
bool isScriptWord(const std::string& key) {
    // The reader would split a key at white space and drop what follows a "#", so such a key could
    // not come back whole.
    return !key.empty() && key.find_first_of(" \t\r\n\v\f#") == std::string::npos;
}

}  // namespace

std::unique_ptr<Recorder> Recorder::open(const std::filesystem::path& file, const Director& director,
                                         std::string& error) {
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<Recorder> recorder(new Recorder(file, director));
    if (!recorder->m_out) {
        error = "cannot write the recording " + file.string();
        return nullptr;
    }
    return recorder;
}

Recorder::Recorder(const std::filesystem::path& file, const Director& director)
    : m_file(file), m_out(file, std::ios::trunc), m_director(director) {}

// The language and time are remembered as they are written, so the game's first questions add no
// line unless the answer differs. Boot comes last because the saved values must be in place when
// the game launches.
void Recorder::start(Language language, std::time_t now, const SavedValues& saved) {
    m_out << "# A game recorded by stash --record: play it with stash-play or stash --replay.\n";
    m_language = language;
    m_time = now;
    ScriptCommand lang{Kind::Lang};
    lang.text = scriptLanguageCode(language);
    write(lang);
    write(makeCommand(Kind::Time, static_cast<long long>(now)));
    for (const auto& [key, value] : saved) {
        if (isScriptWord(key))
            write(makeSet(key, value));
        else
            std::fprintf(stderr, "stash: warning: the saved key '%s' cannot be written in a recording; left out\n",
                         key.c_str());
    }
    write(makeCommand(Kind::Boot));
}

void Recorder::input(Kind kind, Point at) {
    const bool touch = kind == Kind::Down || kind == Kind::Move || kind == Kind::Up;
    write(touch ? makeCommand(kind, {at.x, at.y}) : makeCommand(kind));
}

void Recorder::key(bool button, std::string_view name, KeyPhase phase) {
    write(makeKey(button ? Kind::Button : Kind::Key, name, phase));
}

void Recorder::languageAnswered(Language language) {
    // The game may ask again and again; only a change is worth a line.
    if (language == m_language) return;
    m_language = language;
    ScriptCommand lang{Kind::Lang};
    lang.text = scriptLanguageCode(language);
    write(lang);
}

void Recorder::timeAnswered(std::time_t seconds) {
    if (seconds == m_time) return;
    m_time = seconds;
    write(makeCommand(Kind::Time, static_cast<long long>(seconds)));
}

void Recorder::finish() {
    // Must be called outside a frame, since the count is taken whole here. A second call with no
    // new frames writes no line.
    const long run = m_director.framesRun();
    if (run > m_framesWritten) m_out << formatCommand(makeCommand(Kind::Frames, run - m_framesWritten)) << '\n';
    m_framesWritten = run;
    m_out.flush();
}

void Recorder::write(const ScriptCommand& command) {
    // Inside a frame the director has counted it already; what the frame
    // asked for must be set before the script runs it.
    const long before = m_director.framesRun() - (m_inFrame ? 1 : 0);
    if (before > m_framesWritten) m_out << formatCommand(makeCommand(Kind::Frames, before - m_framesWritten)) << '\n';
    m_framesWritten = before;
    // Each line goes out at once: a game that is killed leaves its input behind.
    m_out << formatCommand(command) << '\n' << std::flush;
    // The stream stays failed after the first error, so m_failed keeps the warning from repeating
    // with every command.
    if (!m_out && !m_failed) {
        m_failed = true;
        std::fprintf(stderr, "stash: warning: the recording %s cannot be written any further\n",
                     m_file.string().c_str());
    }
}
