// stash: the game in a desktop window.

#include "desktop/DesktopGame.h"
#include "desktop/DesktopOptions.h"
#include "platform/Printable.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_main.h>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#ifndef STASH_ASSET_DIR
#define STASH_ASSET_DIR "assets"
#endif
#ifndef STASH_VERSION
#define STASH_VERSION "unknown"
#endif
#ifndef STASH_INSTALLED_ASSETS
#define STASH_INSTALLED_ASSETS "../share/stash/assets"
#endif
#ifndef STASH_PLAYTHROUGH
#define STASH_PLAYTHROUGH "playthrough.play"
#endif
#ifndef STASH_ICON
#define STASH_ICON ""
#endif
#ifndef STASH_INSTALLED_ICON
#define STASH_INSTALLED_ICON "../share/icons/hicolor/256x256/apps/org.stashgame.Stash.png"
#endif
#ifndef STASH_INSTALLED_PLAYTHROUGH
#define STASH_INSTALLED_PLAYTHROUGH "../share/stash/playthrough.play"
#endif

namespace {

// An installed game keeps its pack, its whole-game script and its icon beside
// the program's folder (wherever the whole tree was put); a game run from its
// build folder uses the build's pack and icon and the script of the tests.
std::filesystem::path installedOr(const char* installed, const char* built) {
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path path = std::filesystem::path(base) / installed;
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) return path.lexically_normal();
    }
    return built;
}

}  // namespace

int main(int argc, char* argv[]) {
    ParsedOptions parsed = parseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc),
                                               installedOr(STASH_INSTALLED_ASSETS, STASH_ASSET_DIR),
                                               installedOr(STASH_INSTALLED_PLAYTHROUGH, STASH_PLAYTHROUGH));
    parsed.options.icon = installedOr(STASH_INSTALLED_ICON, STASH_ICON);
    if (!parsed.error.empty()) {
        std::cerr << "stash: " << printable(parsed.error) << '\n' << kDesktopUsage;
        return 2;
    }
    if (parsed.help) {
        std::cout << kDesktopUsage;
        return 0;
    }
    if (parsed.version) {
        std::cout << "stash " STASH_VERSION "\n";
        return 0;
    }
    std::string error;
    bool badScript = false;
    auto game = DesktopGame::open(parsed.options, error, &badScript);
    if (!game) {
        std::cerr << "stash: " << printable(error) << '\n';
        // As stash-play: a script that cannot be played is status 2.
        return badScript ? 2 : 1;
    }
    return game->run();
}
