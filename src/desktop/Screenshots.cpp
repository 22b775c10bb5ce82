/*
 * Picks a folder for screenshots, finds a free file name in it and has the picture saved there.
 * picturesFolder tries its candidates in order and falls back to the data folder; takeScreenshot
 * makes the folder it is given if needed and asks screenshotPath for the name just before saving.
 * File system checks use error codes, so a folder that cannot be read does not throw into the
 * game.
 */
#include "desktop/Screenshots.h"

#include "backends/sdl/Screenshot.h"
#include "desktop/UserFolders.h"
#include "platform/RegularFile.h"

#include <sstream>
#include <system_error>

namespace {

// The user's folder settings are a few lines.
constexpr std::uint64_t kLargestSettings = 64 * 1024;

// XDG_PICTURES_DIR="$HOME/Pictures" as the user's folder settings file writes it.
std::filesystem::path configuredPictures(const std::filesystem::path& home) {
    const std::filesystem::path config = configHome();
    if (config.empty()) return {};
    // A plain file of a few lines: a pipe there would hold the game at F12.
    std::string text, problem;
    if (!readRegularFile(config / "user-dirs.dirs", kLargestSettings, text, problem)) return {};
    std::istringstream settings(text);
    const std::string key = "XDG_PICTURES_DIR=";
    for (std::string line; std::getline(settings, line);) {
        // The key must start the line, so a commented or indented entry is passed over. The first
        // match decides, even if its folder turns out not to exist.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty()) return {};
            // The 5 is the length of "$HOME": with home at /home/user, "$HOME/Pictures" becomes
            // /home/user/Pictures. Without a home the entry cannot be resolved and is given up.
            value = home.string() + value.substr(5);
        }
        return value;
    }
    return {};
}

bool isFolder(const std::filesystem::path& path) {
    std::error_code ec;
    // An empty path stands for "no candidate", and an error while looking counts as no folder.
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

}  // namespace

std::filesystem::path picturesFolder(const std::filesystem::path& dataFolder) {
    const std::filesystem::path home = absolutePathFromEnvironment("HOME");
    for (const std::filesystem::path& candidate : {absolutePathFromEnvironment("XDG_PICTURES_DIR"),
                                                   configuredPictures(home), home.empty() ? home : home / "Pictures"})
        if (isFolder(candidate)) return candidate;
    // Not checked for existence, as takeScreenshot creates the folder it is given.
    return dataFolder;
}

std::filesystem::path screenshotPath(const std::filesystem::path& folder, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    // The stamp takes 17 characters and its end mark for a four-digit year, well within 32.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    const std::string base = std::string("stash-") + stamp;
    std::filesystem::path path = folder / (base + ".png");
    std::error_code ec;
    // Numbering starts at 2 because the plain name is the first picture of that second. When the
    // check itself fails, exists returns false and the loop ends with the current name.
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path = folder / (base + "-" + std::to_string(n) + ".png");
    return path;
}

std::optional<std::filesystem::path> takeScreenshot(const Node& root, AssetFolder& assets,
                                                    const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    // The result is not looked at here: if the folder could not be made, saving into it fails and
    // gives the reason.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path path = screenshotPath(folder, std::time(nullptr));
    if (!saveScreenshot(root, assets, path.string(), error)) return std::nullopt;
    return path;
}
