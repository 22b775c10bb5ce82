/*
 * Turns a window placement into text and back, keeps that text in a file, and decides from it
 * where the next window opens. Loading passes the file through a strict parser, so a damaged file
 * counts as no placement at all. The opening decision then checks the kept values against the
 * displays present now, because a placement that parsed well may belong to a screen that is gone.
 */
#include "desktop/WindowPlacement.h"

#include "backends/sdl/ViewMapping.h"
#include "platform/RegularFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

namespace {

// Far beyond any real screen; a bigger number is a damaged file.
constexpr int kFarthest = 1 << 20;
// The file is a few short lines; anything much longer is not ours.
constexpr std::uint64_t kLongestFile = 4096;

constexpr std::array<const char*, 5> kKeys{"x", "y", "width", "height", "fullscreen"};

// The whole text must be one number: "12a", "+5" and "" all give nothing. The limit also keeps
// later sums small: x + width reaches at most 2097152, well inside an int.
std::optional<int> number(const std::string& text) {
    int value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size() || value < -kFarthest || value > kFarthest)
        return std::nullopt;
    return value;
}

// Edges may touch: an area at x 1120 and 800 wide ends at 1920 and still lies within a display
// 1920 wide at x 0.
bool contains(const ScreenArea& outer, const ScreenArea& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

std::string windowPlacementText(const WindowPlacement& placement) {
    const ScreenArea& area = placement.windowed;
    return "x " + std::to_string(area.x) + "\ny " + std::to_string(area.y) + "\nwidth " + std::to_string(area.width) +
           "\nheight " + std::to_string(area.height) + "\nfullscreen " + (placement.fullscreen ? "1" : "0") + "\n";
}

std::optional<WindowPlacement> parseWindowPlacement(const std::string& text) {
    std::map<std::string, int> values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t space = line.find(' ');
        // A blank line has no space either, so it makes the whole text invalid.
        if (space == std::string::npos) return std::nullopt;
        const std::string key = line.substr(0, space);
        const std::optional<int> value = number(line.substr(space + 1));
        if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end() || !value || values.count(key))
            return std::nullopt;
        values[key] = *value;
    }
    // Keys are known and unrepeated by now, so five entries mean that each one is present and the
    // lookups below add nothing.
    if (values.size() != kKeys.size()) return std::nullopt;
    const WindowSize smallest = smallestWindowSize();
    const WindowPlacement placement{{values["x"], values["y"], values["width"], values["height"]},
                                    values["fullscreen"] == 1};
    if (placement.windowed.width < smallest.width || placement.windowed.height < smallest.height) return std::nullopt;
    if (values["fullscreen"] != 0 && values["fullscreen"] != 1) return std::nullopt;
    return placement;
}

OpeningWindow openingWindow(const std::optional<WindowPlacement>& kept, const std::vector<ScreenArea>& displays,
                            int usableWidth, int usableHeight) {
    const WindowSize first = firstWindowSize(usableWidth, usableHeight);
    OpeningWindow opening{{0, 0, first.width, first.height}};
    if (!kept) return opening;
    // Full screen is kept even when the size or place below is given up.
    opening.fullscreen = kept->fullscreen;
    const ScreenArea& area = kept->windowed;
    // With no displays listed this is false, and the first size stays.
    const bool sizeFits = std::any_of(displays.begin(), displays.end(), [&](const ScreenArea& display) {
        return area.width <= display.width && area.height <= display.height;
    });
    if (!sizeFits) return opening;
    opening.area.width = area.width;
    opening.area.height = area.height;
    // The place is tested apart from the size. On a single 1920 x 1080 display at 0, 0, an 800 x
    // 900 window kept at x 1500 would end at 2300, so it keeps its size but opens centred.
    const bool placeFits = std::any_of(displays.begin(), displays.end(),
                                       [&](const ScreenArea& display) { return contains(display, area); });
    if (placeFits) {
        opening.area = area;
        opening.centred = false;
    }
    return opening;
}

std::optional<WindowPlacement> loadWindowPlacement(const std::filesystem::path& file, std::string& warning) {
    std::error_code ec;
    // A failed check also counts as no file here, and gives no warning.
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    // A plain file only, as everything the game reads: a pipe would hold the
    // launch before any window for ever.
    std::string text, problem;
    const bool read = readRegularFile(file, kLongestFile, text, problem);
    const std::optional<WindowPlacement> placement = read ? parseWindowPlacement(text) : std::nullopt;
    // The warning is written only on failure; otherwise the caller's string is left as it was.
    if (!placement)
        warning = file.string() + ' ' + (read ? "does not hold a window size and place" : problem) +
                  "; the window opens at its usual size";
    return placement;
}

bool saveWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement, std::string& error) {
    // The new file sits in the same folder, so the rename stays within one file system and can
    // replace the old file in a single step.
    std::filesystem::path fresh = file;
    fresh += ".new";
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << windowPlacementText(placement);
        // Buffered text may fail only when it reaches the disk, so it is flushed before the stream
        // is tested. The enclosing block closes the file before the rename.
        out.flush();
        if (!out) {
            error = "cannot write " + fresh.string();
            std::error_code ignored;
            std::filesystem::remove(fresh, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(fresh, file, ec);
    if (ec) {
        error = "cannot put " + fresh.string() + " in place: " + ec.message();
        // The message has already been taken from ec, so the removal may overwrite it.
        std::filesystem::remove(fresh, ec);
        return false;
    }
    return true;
}
