#pragma once

#include "platform/Geometry.h"
#include "script/Script.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class Application;
class Director;
class FocusCursor;
class SdlDevice;
class Store;
struct SDL_Renderer;

// What a replay plays on: the running game's input, launch and set-up.
struct ReplayTarget {
    Director& director;
    Store& store;
    SdlDevice& device;
    Application& application;
    FocusCursor& focus;
};

// Plays a stash-play script in the running game, one frame at a time as the
// loop asks for them: its input between frames where the script puts it, its
// waits and checks with their meaning. Reading, dumping and shots belong to
// stash-play and are passed over. A failed wait or check ends the replay and
// is kept, to be shown.
class Replay {
public:
    // Null with "FILE line N: ..." when the script cannot be read.
    static std::unique_ptr<Replay> load(const std::filesystem::path& file, std::string& error);
    // Stage n's walkthrough, taken from the whole-game script: the way to the
    // stage is played at once, the stage itself in real time. Null with the
    // reason when there is none.
    static std::unique_ptr<Replay> walkthrough(const std::filesystem::path& playthrough, int stage, std::string& error);
    Replay(Script script, std::string name, int shownFromLine = 0);

    // Plays the script up to and including its next frame; false (and no
    // frame run) once it has ended or failed.
    bool playFrame(const ReplayTarget& game);
    // True while the script is still on its way to what it shows: those
    // frames are not worth watching in real time.
    bool isHurrying() const { return !isOver() && m_lastLine < m_shownFromLine; }
    bool isOver() const { return m_failure || (m_next >= m_script.commands.size() && !m_framesLeft && !m_waiting); }
    // "line N: what failed", once a wait ran out or a check failed.
    const std::optional<std::string>& failure() const { return m_failure; }
    const std::string& name() const { return m_name; }

    // Draws where the script's touches landed in the last moments, and a red
    // frame round the design area after a failure; true while there is any.
    bool drawMarks(SDL_Renderer* renderer, long frame) const;
    // Touch marks stay up this many frames.
    static constexpr long kMarkFrames = 40;

private:
    struct Mark {
        Point at;
        bool down = false;  // a press, else a move or a release
        long frame = 0;
    };

    void execute(const ScriptCommand& command, const ReplayTarget& game);
    void mark(const ScriptCommand& command, long frame);
    void fail(const ScriptCommand& command, const std::string& message);

    Script m_script;
    std::string m_name;
    int m_shownFromLine = 0;
    int m_lastLine = 0;
    std::size_t m_next = 0;
    long long m_framesLeft = 0;
    const ScriptCommand* m_waiting = nullptr;
    long long m_waitAttempts = 0;
    std::optional<std::string> m_failure;
    std::deque<Mark> m_marks;
};
