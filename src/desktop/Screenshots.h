#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

class AssetFolder;
class Node;

// Where F12 puts its pictures: XDG_PICTURES_DIR (from the environment, else
// from the user's folder settings), else ~/Pictures when it is there, else
// the game's data folder.
std::filesystem::path picturesFolder(const std::filesystem::path& dataFolder);

// "stash-YYYY-MM-DD-HHMMSS.png" in local time, with "-2", "-3"... after it
// when a picture of that second is there already.
std::filesystem::path screenshotPath(const std::filesystem::path& folder, std::time_t when);

// Draws the design area at 640 x 1136 into a new picture in the folder; its
// path, or nothing with the reason.
std::optional<std::filesystem::path> takeScreenshot(const Node& root, AssetFolder& assets,
                                                    const std::filesystem::path& folder, std::string& error);
