// The runner as a script author meets it: its options, exit codes and store.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The status is the runner's exit code, or -1 when the shell could not be started or did not end
// by itself. The text holds standard output and standard error in one stream.
struct PlayRun {
    int status;
    std::string out;
};

// The runner with its arguments and, when given, the script on its input;
// shell lines before it set its limits.
PlayRun stashPlay(const std::string& arguments, const std::string& script = "", const std::string& limits = "") {
    std::string command = std::string(STASH_PLAY) + ' ' + arguments + " 2>&1";
    if (!script.empty()) command = "printf '" + script + "' | " + command;
    command = limits + command;
    PlayRun run{-1, ""};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        run.out.append(buffer, n);
    int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

TEST(StashPlayCommand, BadUsageExitsWithTwo) {
    // In turn: no script at all, an option without its value, an unknown option, a missing file
    // and two scripts.
    for (const char* arguments : {"", "--assets", "--frobnicate x.play", "/nonexistent/script.play", "a.play b.play"}) {
        PlayRun run = stashPlay(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.out.find("usage: stash-play"), std::string::npos) << arguments;
    }
}

TEST(StashPlayCommand, TheStoreFileKeepsValuesBetweenRuns) {
    // The process id keeps test processes running side by side off each other's store.
    fs::path store = fs::temp_directory_path() / ("stash-play-store-" + std::to_string(::getpid()) + ".db");
    fs::remove(store);
    // The doubled backslash leaves \n for printf to expand. The script sets storycnt only, so the
    // mystage the second run expects has to come from the game.
    PlayRun first = stashPlay("--store " + store.string() + " -", "set storycnt 1\\nboot\\nframes 80\\n");
    EXPECT_EQ(first.status, 0) << first.out;
    PlayRun second = stashPlay("--store " + store.string() + " -", "expect mystage 1\\nexpect storycnt 1\\n");
    EXPECT_EQ(second.status, 0) << second.out;
    // SQLite keeps its write-ahead log and shared memory under these suffixes. Removing a file
    // that is not there is no error.
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(store.string() + suffix);
}

// Scripts from outside: a device or a pipe named as the script, a line or a
// file far past anything the game writes, are bad scripts (status 2) with
// the line named, read no further than the limit.
TEST(StashPlayCommand, ScriptsThatAreNotFilesOrTooLongAreBadScriptsNamingTheLine) {
    const fs::path folder = fs::temp_directory_path() / ("stash-play-hostile-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path pipe = folder / "script.fifo";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path longLine = folder / "long-line.play";
    {
        std::ofstream out(longLine);
        out << "boot\nframes 1\ntap " << std::string(5000, '1') << " 2\n";
    }
    const fs::path longScript = folder / "long-script.play";
    {
        // Lines of 4000 spaces and their ends: 8387 of them pass 32 MB.
        std::ofstream out(longScript);
        const std::string blankLine = std::string(4000, ' ') + '\n';
        for (int i = 0; i < 8500; ++i)
            out << blankLine;
    }
    const fs::path manyCommands = folder / "many-commands.play";
    {
        // Short commands past 32 MB, which would take ten times that as
        // commands: refused as the reading passes the limit, before any is
        // made (so the runner keeps within a fraction of that memory).
        std::ofstream out(manyCommands);
        const std::string lines = [] {
            std::string some;
            for (int i = 0; i < 1000; ++i)
                some += "frames 1\n";
            return some;
        }();
        for (int i = 0; i < 3800; ++i)
            out << lines;
    }
    struct Case {
        std::string arguments;
        std::string message;
        std::string limits;
    };
#if defined(__SANITIZE_ADDRESS__)
    const std::string littleMemory;  // the sanitizer's own memory is far past any such limit
#else
    const std::string littleMemory = "ulimit -v 200000; ";
#endif
    const std::vector<Case> cases{
        {"/dev/zero", "/dev/zero: it is not a plain file", ""},
        {pipe.string(), "script.fifo: it is not a plain file", ""},
        {"- < /dev/zero", "line 1: the line is longer than 4096 characters", ""},
        {longLine.string(), "line 3: the line is longer than 4096 characters", ""},
        {longScript.string(), "line 8387: the script is longer than 32 MB", ""},
        {manyCommands.string(), "line 3728271: the script is longer than 32 MB", littleMemory},
        {"- < " + manyCommands.string(), "line 3728271: the script is longer than 32 MB", littleMemory},
    };
    for (const Case& c : cases) {
        PlayRun run = stashPlay(c.arguments, "", c.limits);
        EXPECT_EQ(run.status, 2) << c.arguments << '\n' << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.arguments << '\n' << run.out;
    }
    fs::remove_all(folder);
}

TEST(StashPlayCommand, AByteOrderMarkIsSkippedAndControlBytesAreShownEscaped) {
    // The octal escapes are the bytes EF BB BF, the UTF-8 byte order mark. Left in place, they
    // would become part of the first command's name.
    PlayRun marked = stashPlay("-", "\\357\\273\\277set storycnt 1\\nboot\\nframes 2\\n");
    EXPECT_EQ(marked.status, 0) << marked.out;
    EXPECT_NE(marked.out.find("0 screen LogoScene"), std::string::npos) << marked.out;

    // ESC [2J clears a terminal, so echoing the command raw would wipe the very message that names
    // it.
    PlayRun control = stashPlay("-", "boot\\nb\\001o\\033[2Jot\\n");
    EXPECT_EQ(control.status, 2);
    EXPECT_NE(control.out.find("line 2: unknown command 'b\\x01o\\x1b[2Jot'"), std::string::npos) << control.out;
    EXPECT_EQ(control.out.find_first_of(std::string("\x01\x1b", 2)), std::string::npos) << "raw control bytes";
}

// A shot that cannot be written whole fails the script and leaves no cut
// picture: a disk that fills up part-way (here a limit on the size of the
// files the run writes) keeps an earlier shot of that name as it was.
TEST(StashPlayCommand, AScreenshotThatCannotBeWrittenFailsTheScriptAndLeavesNoPartOfIt) {
    const fs::path folder = fs::temp_directory_path() / ("stash-play-shot-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path fresh = folder / "fresh.png", earlier = folder / "earlier.png";
    std::ofstream(earlier) << "an earlier shot";
    const std::string full = "trap '' XFSZ; ulimit -f 8; ";
    for (const auto& [limit, file] :
         std::vector<std::pair<std::string, fs::path>>{{"", "/dev/full"}, {full, fresh}, {full, earlier}}) {
        PlayRun run = stashPlay("-", "boot\\nframes 2\\nshot " + file.string() + "\\n", limit);
        EXPECT_EQ(run.status, 1) << file << '\n' << run.out;
        EXPECT_NE(run.out.find("line 3: shot: cannot write " + file.string()), std::string::npos) << run.out;
    }
    EXPECT_FALSE(fs::exists(fresh));
    std::ifstream kept(earlier);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "an earlier shot");
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path(), earlier) << "left behind";
    PlayRun whole = stashPlay("-", "boot\\nframes 2\\nshot " + fresh.string() + "\\n");
    EXPECT_EQ(whole.status, 0) << whole.out;
    EXPECT_GT(fs::file_size(fresh), 8192u);
    fs::remove_all(folder);
}

// A pipe standing as a picture of the pack would hold the game on its first
// frame for ever; it is one warning and a placeholder.
TEST(StashPlayCommand, APipeInThePackIsOneWarningAndTheGamePlaysOn) {
    const fs::path pack = fs::temp_directory_path() / ("stash-play-pipe-pack-" + std::to_string(::getpid()));
    fs::remove_all(pack);
    fs::create_directories(pack / "Intro");
    ASSERT_EQ(::mkfifo((pack / "Intro/Logo.png").c_str(), 0600), 0);
    PlayRun run = stashPlay("--assets " + pack.string() + " -", "boot\\nframes 80\\n");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find(" screen StoryScene"), std::string::npos) << run.out;
    const std::string warning = "Intro/Logo.png is not a plain file";
    EXPECT_NE(run.out.find(warning), std::string::npos) << run.out;
    // The first and the last find meet at one place only if the warning appears once; the check
    // above rules out that both found nothing.
    EXPECT_EQ(run.out.find(warning), run.out.rfind(warning)) << run.out;
    fs::remove_all(pack);
}
