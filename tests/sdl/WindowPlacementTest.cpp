/*
 * Checks how a window's place, size and full-screen state are turned into text, read back, matched
 * against the displays present and kept in a file. The first test works on strings alone, the
 * second on made-up display rectangles, and the third on real files in a temporary folder. A
 * placement that can't be used comes back as nullopt from parsing and loading, and openingWindow
 * then falls back to the usual size, centred. Loading also fills in a warning, except when there
 * is no file yet.
 */
#include "backends/sdl/ViewMapping.h"
#include "desktop/WindowPlacement.h"
#include "tests/sdl/SdlFixtures.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// The temporary stream closes at the end of the statement, so the text is in the file before the
// next load. Earlier content is truncated.
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

TEST(WindowPlacementTest, TheKeptTextReadsBackAndADamagedOneIsRefused) {
    // A negative x is valid: a display to the left of the main one has negative coordinates.
    const WindowPlacement placement{{-1200, 35, 519, 922}, true};
    EXPECT_EQ(windowPlacementText(placement), "x -1200\ny 35\nwidth 519\nheight 922\nfullscreen 1\n");
    EXPECT_EQ(parseWindowPlacement(windowPlacementText(placement)), placement);
    // The keys may come in another order, and the last line may lack its line end.
    EXPECT_EQ(parseWindowPlacement("fullscreen 0\nheight 922\nwidth 519\ny 0\nx 0"),
              (WindowPlacement{{0, 0, 519, 922}, false}));

    // Lacks only the fullscreen line. Cases built on it add that line where needed, so each text
    // has a single defect.
    const std::string whole = "x 10\ny 20\nwidth 519\nheight 922\n";
    const std::vector<std::pair<const char*, std::string>> damaged{
        {"empty", ""},
        {"a key missing", whole},
        {"a key twice", whole + "fullscreen 0\nx 11\n"},
        {"an unknown key", whole + "fullscreen 0\nmaximised 1\n"},
        {"not a number", "x ten\ny 20\nwidth 519\nheight 922\nfullscreen 0\n"},
        {"a number and more", "x 10px\ny 20\nwidth 519\nheight 922\nfullscreen 0\n"},
        {"far beyond any screen", "x 99999999\ny 20\nwidth 519\nheight 922\nfullscreen 0\n"},
        {"fullscreen neither 0 nor 1", whole + "fullscreen 2\n"},
        {"a blank line", whole + "\nfullscreen 0\n"},
        {"Windows line ends", "x 10\r\ny 20\r\nwidth 519\r\nheight 922\r\nfullscreen 0\r\n"},
        {"narrower than the smallest window",
         "x 10\ny 20\nwidth " + std::to_string(smallestWindowSize().width - 1) + "\nheight 922\nfullscreen 0\n"},
        {"lower than the smallest window", "x 10\ny 20\nwidth 519\nheight 0\nfullscreen 0\n"},
    };
    for (const auto& [name, text] : damaged)
        EXPECT_EQ(parseWindowPlacement(text), std::nullopt) << name;
}

TEST(WindowPlacementTest, AKeptSizeOrPlaceThatFitsNoDisplayIsLeftForTheUsualOne) {
    // A laptop's screen with a bigger one to its left.
    const std::vector<ScreenArea> displays{{0, 0, 1280, 800}, {-1920, -200, 1920, 1080}};
    // The usual size comes from the usable 760 of the laptop's 800 points: nine tenths is 684
    // high, and so 385 wide.
    const WindowSize usual = firstWindowSize(1280, 760);
    const OpeningWindow centredUsual{{0, 0, usual.width, usual.height}, true, false};
    struct OpeningCase {
        const char* name;
        std::optional<WindowPlacement> kept;
        OpeningWindow opening;
    };
    // A kept place counts only if one display holds the whole window, edges included. From x -200
    // to 200 the window lies on two displays, so its place is dropped, but 400 by 700 fits one and
    // stays. A height of 1136 exceeds both 800 and 1080, so the size goes too. Full screen
    // survives even when place and size are lost.
    const std::vector<OpeningCase> cases{
        {"nothing kept", std::nullopt, centredUsual},
        {"on the laptop", WindowPlacement{{100, 50, 400, 700}, false}, {{100, 50, 400, 700}, false, false}},
        {"on the big screen, full screen",
         WindowPlacement{{-1900, -150, 600, 1000}, true},
         {{-1900, -150, 600, 1000}, false, true}},
        {"touching the laptop's edges", WindowPlacement{{0, 0, 1280, 800}, false}, {{0, 0, 1280, 800}, false, false}},
        {"across both screens: the size alone",
         WindowPlacement{{-200, 50, 400, 700}, false},
         {{0, 0, 400, 700}, true, false}},
        {"where a screen used to be", WindowPlacement{{3000, 100, 400, 700}, false}, {{0, 0, 400, 700}, true, false}},
        {"taller than every screen", WindowPlacement{{0, 0, 600, 1136}, false}, centredUsual},
        {"wider than every screen, full screen",
         WindowPlacement{{0, 0, 2000, 700}, true},
         {{0, 0, usual.width, usual.height}, true, true}},
    };
    for (const OpeningCase& c : cases)
        EXPECT_EQ(openingWindow(c.kept, displays, 1280, 760), c.opening) << c.name;
    // With no display reported, nothing kept can be shown.
    EXPECT_EQ(openingWindow(WindowPlacement{{0, 0, 400, 700}, false}, {}, 1280, 760), centredUsual);
}

TEST(WindowPlacementTest, TheFileIsReplacedWholeAndAnUnreadableOneWarns) {
    TempFolder folder("stash-window-placement");
    const std::filesystem::path file = folder.path() / "window.txt";
    std::string warning, error;
    EXPECT_EQ(loadWindowPlacement(file, warning), std::nullopt);
    EXPECT_EQ(warning, "") << "a first launch has nothing to warn about";

    const WindowPlacement placement{{10, 20, 519, 922}, false};
    ASSERT_TRUE(saveWindowPlacement(file, placement, error)) << error;
    EXPECT_EQ(loadWindowPlacement(file, warning), placement);
    EXPECT_EQ(warning, "");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "window.txt.new"));

    // The order matters. The two cases that write text come first, while the path is still a
    // regular file, since opening a pipe for writing would wait for a reader. Each later case
    // removes what the one before left, and the folder from the last is what the failing save
    // below runs into. Loading must also return from a pipe nobody writes to and from a device
    // whose data never ends.
    const std::vector<std::pair<const char*, std::function<void()>>> spoilt{
        {"damaged", [&] { writeFile(file, "x 10\ny twenty\n"); }},
        {"far too long", [&] { writeFile(file, windowPlacementText(placement) + std::string(5000, '#')); }},
        {"a pipe", [&] { std::filesystem::remove(file), mkfifo(file.c_str(), 0600); }},
        {"a link to a device",
         [&] { std::filesystem::remove(file), std::filesystem::create_symlink("/dev/zero", file); }},
        {"a folder", [&] { std::filesystem::remove(file), std::filesystem::create_directory(file); }},
    };
    for (const auto& [name, spoil] : spoilt) {
        SCOPED_TRACE(name);
        spoil();
        // Cleared so that a warning from the previous case can't satisfy the check for the file's
        // name.
        warning.clear();
        EXPECT_EQ(loadWindowPlacement(file, warning), std::nullopt);
        EXPECT_NE(warning.find(file.string()), std::string::npos) << warning;
    }
    // A folder standing where the file goes: the write says so and leaves
    // nothing behind.
    EXPECT_FALSE(saveWindowPlacement(file, placement, error));
    EXPECT_NE(error.find("window.txt"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "window.txt.new"));
    // A missing parent folder makes the save fail; it isn't created on the way.
    EXPECT_FALSE(saveWindowPlacement(folder.path() / "gone" / "window.txt", placement, error));
}

}  // namespace
