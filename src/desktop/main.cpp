// stash: the game in a desktop window.

#include "desktop/DesktopGame.h"
#include "desktop/DesktopOptions.h"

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

namespace {

// An installed game keeps its pack beside the program's folder (wherever the
// whole tree was put); a game run from its build folder uses the build's pack.
std::filesystem::path defaultAssets() {
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path installed = std::filesystem::path(base) / STASH_INSTALLED_ASSETS;
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_directory(installed, ec)) return installed.lexically_normal();
    }
    return STASH_ASSET_DIR;
}

}  // namespace

int main(int argc, char* argv[]) {
    const ParsedOptions parsed = parseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc), defaultAssets());
    if (!parsed.error.empty()) {
        std::cerr << "stash: " << parsed.error << '\n' << kDesktopUsage;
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
    auto game = DesktopGame::open(parsed.options, error);
    if (!game) {
        std::cerr << "stash: " << error << '\n';
        return 1;
    }
    return game->run();
}
