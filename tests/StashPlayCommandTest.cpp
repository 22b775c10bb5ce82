// The runner as a script author meets it: its options, exit codes and store.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct PlayRun {
    int status;
    std::string out;
};

PlayRun stashPlay(const std::string& arguments, const std::string& script = "") {
    std::string command = std::string(STASH_PLAY) + ' ' + arguments + " 2>&1";
    if (!script.empty()) command = "printf '" + script + "' | " + command;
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
    for (const char* arguments : {"", "--assets", "--frobnicate x.play", "/nonexistent/script.play", "a.play b.play"}) {
        PlayRun run = stashPlay(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.out.find("usage: stash-play"), std::string::npos) << arguments;
    }
}

TEST(StashPlayCommand, TheStoreFileKeepsValuesBetweenRuns) {
    fs::path store = fs::temp_directory_path() / ("stash-play-store-" + std::to_string(::getpid()) + ".db");
    fs::remove(store);
    PlayRun first = stashPlay("--store " + store.string() + " -", "set storycnt 1\\nboot\\nframes 80\\n");
    EXPECT_EQ(first.status, 0) << first.out;
    PlayRun second = stashPlay("--store " + store.string() + " -", "expect mystage 1\\nexpect storycnt 1\\n");
    EXPECT_EQ(second.status, 0) << second.out;
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(store.string() + suffix);
}
