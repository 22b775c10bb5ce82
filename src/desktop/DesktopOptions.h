#pragma once

#include "platform/Device.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// How the desktop game was asked to run.
struct DesktopOptions {
    std::filesystem::path assets;
    std::filesystem::path dataFolder;  // empty: the user's data folder
    std::optional<Language> language;  // empty: the system's preferred language
    std::filesystem::path frameLog;    // empty: no frame log
    std::filesystem::path record;      // empty: the game is not recorded
    std::filesystem::path replay;      // empty: the player plays
    // 1 to 25: the stage's walkthrough plays in the window; 0: none.
    int solve = 0;
    // The whole-game script the walkthroughs are taken from.
    std::filesystem::path playthrough;
    // The window's icon, as the desktop menus show it; empty: SDL's own.
    std::filesystem::path icon;
};

struct ParsedOptions {
    DesktopOptions options;
    bool help = false;
    bool version = false;
    std::string error;  // set: the command line cannot be used
};

extern const char* const kDesktopUsage;

// The defaults are where the build or the installed game keeps its pack and
// its whole-game script.
ParsedOptions parseDesktopOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultAssets,
                                  const std::filesystem::path& defaultPlaythrough);
