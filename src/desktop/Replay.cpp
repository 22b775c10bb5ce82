/*
 * Reads a script and feeds it to the running game, one frame for each playFrame call. Commands
 * take effect between frames until one asks for frames or a wait; the counters then carry that
 * over to later calls. Touches leave marks stamped with their frame, which drawMarks shows until
 * they are too old. The first failure is kept as text and makes isOver true, so nothing further is
 * played.
 */
#include "desktop/Replay.h"

#include "app/Application.h"
#include "backends/sdl/SdlDevice.h"
#include "platform/Director.h"
#include "platform/RegularFile.h"
#include "platform/Store.h"
#include "script/ScriptInput.h"
#include "script/ScriptKeys.h"
#include "script/Walkthrough.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <sstream>

namespace {

using Kind = ScriptCommand::Kind;

constexpr int kMarkSize = 14;
constexpr int kFailureBorder = 10;

}  // namespace

std::unique_ptr<Replay> Replay::load(const std::filesystem::path& file, std::string& error) {
    std::string problem;
    // Two failures are told apart: a file that cannot be loaded has no line to name, while a
    // script that does not parse is reported with the line at fault.
    std::optional<Script> loaded = loadScript(file, problem);
    if (!loaded) {
        error = "cannot read the script " + file.string() + ": it " + problem;
        return nullptr;
    }
    Script script = std::move(*loaded);
    if (script.error) {
        error = file.string() + " line " + std::to_string(script.error->line) + ": " + script.error->message;
        return nullptr;
    }
    return std::make_unique<Replay>(std::move(script), file.string());
}

std::unique_ptr<Replay> Replay::walkthrough(const std::filesystem::path& playthrough, int stage, std::string& error) {
    std::string whole, problem;
    if (!readRegularFile(playthrough, kLargestScript, whole, problem)) {
        error = "cannot read the walkthroughs in " + playthrough.string() + ": it " + problem;
        return nullptr;
    }
    // The error is handed on to walkthroughOf, so its reason reaches the caller unchanged.
    const auto text = walkthroughOf(whole, stage, error);
    if (!text) return nullptr;
    std::istringstream lines(*text);
    Script script = parseScript(lines);
    if (script.error) {
        error = "the walkthrough of stage " + std::to_string(stage) + ", line " + std::to_string(script.error->line) +
                ": " + script.error->message;
        return nullptr;
    }
    // Lines count from 1; the stage's own part starts at its heading.
    const std::string heading = std::string(kWalkthroughStageStart) + std::to_string(stage) + "\n";
    const auto before = text->substr(0, text->find(heading));
    const int shownFrom = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    return std::make_unique<Replay>(std::move(script), "the walkthrough of stage " + std::to_string(stage), shownFrom);
}

Replay::Replay(Script script, std::string name, int shownFromLine)
    : m_script(std::move(script)), m_name(std::move(name)), m_shownFromLine(shownFromLine) {}

// Pending frames come first, then a pending wait, and only then the next command, so input goes in
// just before the frame it belongs to. Commands after the last frame are still carried out, in the
// call that returns false.
bool Replay::playFrame(const ReplayTarget& game) {
    Director& director = game.director;
    while (!isOver()) {
        if (m_framesLeft > 0) {
            --m_framesLeft;
            director.runFrame();
            return true;
        }
        if (m_waiting) {
            // Like stash-play, a wait counts its attempts, not frames run, so
            // it ends in the background too.
            if (isOnDisplay(director, m_waiting->text) || director.hasEnded()) {
                m_waiting = nullptr;
                continue;
            }
            // The display is checked before each attempt and once after the last: a wait of 3 runs
            // up to 3 frames and checks 4 times. Text already on display costs no frame.
            if (m_waitAttempts == m_waiting->number) {
                fail(*m_waiting, "wait " + m_waiting->text + ": not on display after " +
                                     std::to_string(m_waiting->number) + " frames");
                return false;
            }
            ++m_waitAttempts;
            director.runFrame();
            return true;
        }
        execute(m_script.commands[m_next++], game);
    }
    return false;
}

void Replay::execute(const ScriptCommand& command, const ReplayTarget& game) {
    // Set before anything else, since isHurrying compares it with the line where the shown part
    // starts.
    m_lastLine = command.line;
    if (deliverInput(command, game.director)) {
        mark(command, game.director.framesRun());
        return;
    }
    // The focus ring shows where a key lands.
    if (deliverKey(command, game.focus)) return;
    switch (command.kind) {
    case Kind::Lang:
        game.device.fixLanguage(scriptLanguage(command.text));
        break;
    case Kind::Time:
        game.device.fixTime(static_cast<std::time_t>(command.number));
        break;
    case Kind::Set:
        game.store.write(command.text, static_cast<int>(command.number));
        break;
    case Kind::Boot:
        game.application.applicationDidFinishLaunching();
        break;
    case Kind::Frames:
        // A count of 0 leaves nothing pending, and playFrame goes straight on to the next command.
        m_framesLeft = command.number;
        break;
    case Kind::Background:
        game.application.applicationDidEnterBackground();
        break;
    case Kind::Foreground:
        game.application.applicationWillEnterForeground();
        break;
    case Kind::Wait:
        // Points into m_script.commands, which must not change while the wait is pending.
        m_waiting = &command;
        m_waitAttempts = 0;
        break;
    case Kind::Expect: {
        const int stored = game.store.read(command.text);
        if (stored != command.number)
            fail(command, "expect " + command.text + ": stored " + std::to_string(stored) + ", expected " +
                              std::to_string(command.number));
        break;
    }
    default:
        // get, dump and shot write stash-play's output; the window has none.
        break;
    }
}

void Replay::mark(const ScriptCommand& command, long frame) {
    const auto& p = command.points;
    // The back key lands nowhere.
    if (p.size() < 2) return;
    // Two numbers are one point and four are two; the second point is drawn as an outline, like a
    // move or release.
    m_marks.push_back({{p[0], p[1]}, command.kind != Kind::Move && command.kind != Kind::Up, frame});
    if (p.size() == 4) m_marks.push_back({{p[2], p[3]}, false, frame});
    // Marks are added in frame order, so the stale ones are at the front and the loop can stop at
    // the first that is still shown.
    while (!m_marks.empty() && m_marks.front().frame + kMarkFrames < frame)
        m_marks.pop_front();
}

void Replay::fail(const ScriptCommand& command, const std::string& message) {
    m_failure = "line " + std::to_string(command.line) + ": " + message;
}

bool Replay::drawMarks(SDL_Renderer* renderer, long frame) const {
    bool drew = false;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const Mark& mark : m_marks) {
        // A mark of frame 100 is drawn through frame 140. Old ones are skipped here because
        // drawing is const; they are removed when the next touch is marked.
        if (mark.frame + kMarkFrames < frame) continue;
        drew = true;
        // Design points count y from the bottom and the renderer from the top: at a height of
        // 1136, y 1000 is drawn at 136, with its box starting at 129.
        const int x = int(mark.at.x), y = int(kDesignSize.height - mark.at.y);
        const SDL_Rect box{x - kMarkSize / 2, y - kMarkSize / 2, kMarkSize, kMarkSize};
        SDL_SetRenderDrawColor(renderer, 255, 220, 0, 220);
        if (mark.down)
            SDL_RenderFillRect(renderer, &box);
        else
            SDL_RenderDrawRect(renderer, &box);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        // One black pixel marks the exact point inside the box.
        SDL_RenderDrawPoint(renderer, x, y);
    }
    if (m_failure) {
        drew = true;
        SDL_SetRenderDrawColor(renderer, 230, 0, 0, 255);
        const int w = int(kDesignSize.width), h = int(kDesignSize.height);
        // The bars overlap in the corners, which does not show because the red is opaque.
        const SDL_Rect sides[] = {{0, 0, w, kFailureBorder},
                                  {0, h - kFailureBorder, w, kFailureBorder},
                                  {0, 0, kFailureBorder, h},
                                  {w - kFailureBorder, 0, kFailureBorder, h}};
        SDL_RenderFillRects(renderer, sides, 4);
    }
    return drew;
}
