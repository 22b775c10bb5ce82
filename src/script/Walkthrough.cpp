/*
 * Cuts one stage's part out of the playthrough text and puts before it the lines that set the
 * saved values, boot the game and reach that stage's entry card. walkthroughOf checks the stage
 * number, then scans line by line; on failure it returns nothing and leaves the reason in error.
 */
#include "script/Walkthrough.h"

#include "ui/Navigation.h"

#include <sstream>

namespace {

constexpr std::string_view kPartEnd = "# -- next";

// Stages count from 1, row by row: stage 8 is column 2, row 1, so it taps 320 650.
std::string gridTap(int stage) {
    // The 5 x 5 grid: cells 120 apart across from x 80, 100 apart down from y 750.
    const int x = 80 + 120 * ((stage - 1) % 5);
    const int y = 750 - 100 * ((stage - 1) / 5);
    return "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

std::string entryToStage(int stage) {
    std::string script;
    script += "set storycnt 1\n";
    script += "set mystage " + std::to_string(stage) + "\n";
    // The how-to-play popup belongs to the first visit of stage 1 only.
    script += "set tutorialcnt " + std::string(stage > 1 ? "1" : "0") + "\n";
    script += "set effectsoundonoff 1\nset backgroundsoundonoff 1\n";
    script += "boot\nwait IntroScene 71\nframes 100\ntap 320 140\nwait SelectScene 40\nframes 9\n";
    script += gridTap(stage) + gridTap(stage);
    script += "wait StageEntryScene 40\n";
    return script;
}

}  // namespace

std::optional<std::string> walkthroughOf(std::string_view playthrough, int stage, std::string& error) {
    if (stage < 1 || stage > stageCount()) {
        error = "there is no stage " + std::to_string(stage) + " (1 to " + std::to_string(stageCount()) + ")";
        return std::nullopt;
    }
    const std::string start = std::string(kWalkthroughStageStart) + std::to_string(stage);
    std::istringstream lines{std::string(playthrough)};
    std::string part, line;
    bool inPart = false;
    while (std::getline(lines, line)) {
        // The whole line must match, so stage 1 does not start at the line of stage 10. The start
        // line itself is kept in the part.
        if (!inPart && line == start) inPart = true;
        if (!inPart) continue;
        // The part is returned only once its end line is seen, so a text cut off midway gives an
        // error, not a shortened walkthrough.
        if (line == kPartEnd) return entryToStage(stage) + part;
        part += line + "\n";
    }
    error = inPart ? "the part of stage " + std::to_string(stage) + " has no end line \"" + std::string(kPartEnd) + "\""
                   : "the playthrough has no part for stage " + std::to_string(stage);
    return std::nullopt;
}
