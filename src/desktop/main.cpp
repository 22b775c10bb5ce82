// stash: the game in a desktop window.

#include "desktop/DesktopGame.h"
#include "desktop/DesktopOptions.h"

#include <SDL2/SDL_main.h>
#include <iostream>
#include <string>
#include <vector>

#ifndef STASH_ASSET_DIR
#define STASH_ASSET_DIR "assets"
#endif

int main(int argc, char* argv[]) {
    const ParsedOptions parsed = parseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc), STASH_ASSET_DIR);
    if (!parsed.error.empty()) {
        std::cerr << "stash: " << parsed.error << '\n' << kDesktopUsage;
        return 2;
    }
    if (parsed.help) {
        std::cout << kDesktopUsage;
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
