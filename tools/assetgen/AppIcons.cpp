// Writes the game's icon (art/AppIcon.cpp) in every size it is shown at:
//   stash-appicons DESKTOP_DIR WEB_DIR
// DESKTOP_DIR gets the tree the desktop's menus look in,
// hicolor/NxN/apps/org.stashgame.Stash.png at 16 to 512 pixels and
// hicolor/scalable/apps/org.stashgame.Stash.svg. WEB_DIR gets the browser
// game's: icon-192.png and icon-512.png (rounded tiles), icon-maskable-512.png
// (for phones that cut the icon to a shape of their own) and
// apple-touch-icon.png (180 x 180, square: that browser rounds it itself).

#include "tools/assetgen/Png.h"
#include "tools/assetgen/art/AppIcon.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr const char* kAppId = "org.stashgame.Stash";
constexpr int kDesktopSides[] = {16, 24, 32, 48, 64, 128, 256, 512};
// The scalable icon's own size, which a menu scales as it likes.
constexpr double kScalableSide = 256;

struct WebIcon {
    const char* file;
    int side;
    IconFrame frame;
};

constexpr WebIcon kWebIcons[] = {
    {"icon-192.png", 192, IconFrame::Tile},
    {"icon-512.png", 512, IconFrame::Tile},
    {"icon-maskable-512.png", 512, IconFrame::Maskable},
    {"apple-touch-icon.png", 180, IconFrame::Square},
};

bool makeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return !error;
}

bool written(const std::filesystem::path& path, bool ok) {
    if (!ok) std::fprintf(stderr, "stash-appicons: cannot write %s\n", path.string().c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: stash-appicons DESKTOP_DIR WEB_DIR\n");
        return 1;
    }
    const std::filesystem::path hicolor = std::filesystem::path(argv[1]) / "hicolor", web(argv[2]);
    const std::string file = std::string(kAppId) + ".png";
    for (int side : kDesktopSides) {
        const auto folder = hicolor / (std::to_string(side) + "x" + std::to_string(side)) / "apps";
        if (!written(folder / file, makeFolder(folder) && writePng(folder / file, paintAppIcon(side, IconFrame::Tile))))
            return 1;
    }
    const auto scalable = hicolor / "scalable" / "apps";
    const auto svg = scalable / (std::string(kAppId) + ".svg");
    if (!written(svg, makeFolder(scalable) && writeAppIconSvg(svg, kScalableSide))) return 1;
    for (const WebIcon& icon : kWebIcons)
        if (!written(web / icon.file,
                     makeFolder(web) && writePng(web / icon.file, paintAppIcon(icon.side, icon.frame))))
            return 1;
    return 0;
}
