/*
 * Runs the command named by STASH_ASSETGEN as a child process on small input files and checks its
 * exit code, its output and the stamp file. One good run comes first and has to produce a stamp.
 * Each bad pair of list and recipes then overwrites the inputs in the same folder, and the command
 * runs again.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct GeneratorRun {
    int status = -1;
    std::string out;
};

GeneratorRun assetgen(const fs::path& folder) {
    // sounds.txt is not an argument although the messages name it, so the tests put it beside
    // assets.txt. The 2>&1 is needed because popen reads standard output only.
    const std::string command = std::string(STASH_ASSETGEN) + " " + (folder / "assets.txt").string() + " " +
                                (folder / "pack").string() + " " + (folder / "stamp").string() + " 2>&1";
    GeneratorRun run;
    FILE* pipe = popen(command.c_str(), "r");
    for (char buffer[512]; pipe && fgets(buffer, sizeof buffer, pipe);)
        run.out += buffer;
    // pclose waits for the child to end, so it comes after the output is drained. A pipe that
    // never opened gives -1, which matches neither expected status.
    run.status = pipe ? WEXITSTATUS(pclose(pipe)) : -1;
    return run;
}

void write(const fs::path& file, const std::string& text) {
    // The temporary stream closes at the semicolon, so the text is written out before the next
    // run.
    std::ofstream(file) << text;
}

// Lists and recipes from outside, as a hostile or careless hand would write
// them: each run fails naming the line, prints no raw control byte, and
// leaves no stamp that calls the pack whole, not even one from a good run
// before it into the same folder.
TEST(AssetgenCommand, BadListsAndRecipesFailNamingTheLineAndLeaveNoStamp) {
    const fs::path folder = fs::temp_directory_path() / ("stash-assetgen-hostile-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string list = "Sound/buttonup.mp3 effect\n";
    // Ends in a space and no newline, so each case can add one last field, such as q=0.
    const std::string recipe = "Sound/buttonup.mp3 whoosh 300 0.35 ";
    write(folder / "assets.txt", list);
    write(folder / "sounds.txt", recipe + "to=3\n");
    GeneratorRun good = assetgen(folder);
    ASSERT_EQ(good.status, 0) << good.out;
    // Without this stamp the first bad case could not show that an old one is removed.
    ASSERT_TRUE(fs::exists(folder / "stamp"));

    struct Case {
        const char* name;
        std::string list;
        std::string recipes;
        std::string message;
    };
    const std::vector<Case> cases{
        {"a huge q", list, recipe + "q=1e300\n", "sounds.txt:1: q: '1e300' is outside 0.1..50"},
        {"no width at all", list, recipe + "q=0\n", "sounds.txt:1: q: '0' is outside 0.1..50"},
        {"a glide below nothing", list, recipe + "to=-1\n", "sounds.txt:1: to: '-1' is outside 0.05..20"},
        {"a list cut before its sounds", "Intro/adsblack.png 640x100 art black\n", recipe + "to=3\n",
         "1: Sound/buttonup.mp3 is not a sound of the asset list"},
        {"a control byte in a name", list, "Sound/button\x1b[2Jup.mp3 whoosh 300 0.35\n",
         "Sound/button\\x1b[2Jup.mp3 is not a sound of the asset list"},
    };
    for (const Case& c : cases) {
        write(folder / "assets.txt", c.list);
        write(folder / "sounds.txt", c.recipes);
        GeneratorRun run = assetgen(folder);
        EXPECT_EQ(run.status, 1) << c.name << '\n' << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.name << '\n' << run.out;
        EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << c.name << ": a raw control byte";
        EXPECT_FALSE(fs::exists(folder / "stamp")) << c.name;
    }
    fs::remove_all(folder);
}

}  // namespace
