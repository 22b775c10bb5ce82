#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// An area of the screen in SDL's screen coordinates, origin at the top left.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenArea&) const = default;
};

// The window as the player left it: the inside of the window when it is not
// full screen, and whether it was. Kept in the data folder beside the saved
// game, so the next launch opens it the same way.
struct WindowPlacement {
    ScreenArea windowed;
    bool fullscreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

// The file's text: one "key value" line each for x, y, width, height and
// fullscreen (0 or 1).
std::string windowPlacementText(const WindowPlacement& placement);
// Nothing for a text that is not exactly that: a key missing, twice or
// unknown, a number that is not one, a size below the window's smallest.
std::optional<WindowPlacement> parseWindowPlacement(const std::string& text);

// Where the window opens: the kept size where it fits on one of the
// displays, else the first size for the usable area; the kept place where
// the window lies wholly on one display there, else centred.
struct OpeningWindow {
    ScreenArea area;  // x and y count only when not centred
    bool centred = true;
    bool fullscreen = false;
    bool operator==(const OpeningWindow&) const = default;
};
OpeningWindow openingWindow(const std::optional<WindowPlacement>& kept, const std::vector<ScreenArea>& displays,
                            int usableWidth, int usableHeight);

// Reads the kept placement; nothing without a file, and nothing with a
// warning for a file that cannot be read or is damaged.
std::optional<WindowPlacement> loadWindowPlacement(const std::filesystem::path& file, std::string& warning);
// Writes it through a new file put in place, so a write cut short leaves the
// old one whole; false with the reason.
bool saveWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement, std::string& error);
