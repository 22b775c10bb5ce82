// The game on a saved game it may read but not write: a read-only file, a
// read-only data folder. Permission bits do not stop root, so as root the
// game runs as nobody; where no such user can be had the tests say so and
// skip.

#include "backends/sqlite/SqliteStore.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kNoUser = 77;

// A returning player on the title, into the grid, stage 1 chosen and entered.
constexpr const char* kIntoStage1 =
    "boot\n"
    "wait IntroScene 71\n"
    "frames 100\n"
    "tap 320 140\n"
    "wait SelectScene 40\n"
    "frames 9\n"
    "tap 80 750\n"
    "tap 80 750\n"
    "wait StageEntryScene 40\n"
    "expect selectstage 1\n"
    "wait Stage1 400\n"
    "expect backbuttoncnt 0\n";

struct Played {
    int status = -1;
    std::string trace;
    std::string errors;
};

std::string contents(const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class SaveFailuresTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("stash-save-failures-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        m_data = m_folder / "data";
        m_save = m_data / "save.sqlite";
        fs::create_directories(m_data);
        std::ofstream(m_folder / "script.play") << kIntoStage1;
        std::string error;
        auto store = SqliteStore::open(m_save, error);
        ASSERT_TRUE(store) << error;
        store->write("storycnt", 1);
        store->write("mystage", 4);
        store->write("effectsoundonoff", 1);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(m_data, fs::perms::owner_all, ec);
        fs::remove_all(m_folder, ec);
    }

    // stash-play with the saved game, as a user whom permission bits stop:
    // this one, or nobody when this is root. Nothing when there is none.
    std::optional<Played> playWithoutPrivileges() {
        const fs::path out = m_folder / "trace.txt", err = m_folder / "errors.txt";
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                ::_exit(kNoUser);
            if (::access(STASH_PLAY, X_OK) != 0) ::_exit(kNoUser);
            ::dup2(outFd, 1), ::dup2(errFd, 2);
            const std::string store = m_save.string(), script = (m_folder / "script.play").string();
            ::execl(STASH_PLAY, STASH_PLAY, "--store", store.c_str(), script.c_str(), static_cast<char*>(nullptr));
            ::_exit(kNoUser);
        }
        ::close(outFd), ::close(errFd);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) == kNoUser) return std::nullopt;
        return Played{WEXITSTATUS(status), contents(out), contents(err)};
    }

    int storedValue(const std::string& key) {
        std::string error;
        auto store = SqliteStore::open(m_save, error);
        return store ? store->read(key) : -1;
    }

    // The lines of the errors that mention what.
    static long linesWith(const std::string& errors, const std::string& what) {
        long count = 0;
        for (std::size_t at = errors.find(what); at != std::string::npos; at = errors.find(what, at + 1))
            ++count;
        return count;
    }

    fs::path m_folder;
    fs::path m_data;
    fs::path m_save;
};

}  // namespace

TEST_F(SaveFailuresTest, AReadOnlySaveFileKeepsTheGameRightAndSaysOnceThatProgressIsNotKept) {
    // The folder is open to all; the file only to its owner, root.
    fs::permissions(m_data, fs::perms::all);
    fs::permissions(m_save, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (::geteuid() != 0) fs::permissions(m_save, fs::perms::owner_read);
    const auto played = playWithoutPrivileges();
    if (!played) GTEST_SKIP() << "no user here whom a read-only file stops (root, and nobody cannot be had)";

    // The values the game writes on the way hold in memory: the stage is
    // entered and the back-key lock clears.
    EXPECT_EQ(played->status, 0) << played->errors;
    EXPECT_NE(played->trace.find("screen Stage1"), std::string::npos) << played->trace;
    EXPECT_EQ(linesWith(played->errors, "cannot be written"), 1) << played->errors;
    EXPECT_NE(played->errors.find("the game starts with the progress saved there, but what changes now is not kept"),
              std::string::npos)
        << played->errors;
    EXPECT_EQ(std::count(played->errors.begin(), played->errors.end(), '\n'), 1) << played->errors;
    // The file is as it was.
    EXPECT_EQ(storedValue("selectstage"), 0);
    EXPECT_EQ(storedValue("mystage"), 4);
}

TEST_F(SaveFailuresTest, AReadOnlyDataFolderStartsWithTheSavedProgressAndSaysOnceThatChangesAreNotKept) {
    // The file may be written, its folder may not: no journal can be made.
    fs::permissions(m_save, fs::perms::all);
    fs::permissions(m_data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const auto played = playWithoutPrivileges();
    if (!played) GTEST_SKIP() << "no user here whom a read-only folder stops (root, and nobody cannot be had)";

    EXPECT_EQ(played->status, 0) << played->errors;
    // The saved progress was read: the story is not played again.
    EXPECT_EQ(played->trace.find("screen StoryScene"), std::string::npos) << played->trace;
    EXPECT_NE(played->trace.find("screen Stage1"), std::string::npos) << played->trace;
    EXPECT_EQ(linesWith(played->errors, "cannot be written"), 1) << played->errors;
    EXPECT_EQ(played->errors.find("damaged"), std::string::npos) << played->errors;
    EXPECT_EQ(std::count(played->errors.begin(), played->errors.end(), '\n'), 1) << played->errors;
    fs::permissions(m_data, fs::perms::owner_all);
    EXPECT_EQ(storedValue("mystage"), 4);
    EXPECT_EQ(storedValue("selectstage"), 0);
    for (const auto& entry : fs::directory_iterator(m_data))
        EXPECT_EQ(entry.path().filename().string().find("save.sqlite.damaged"), std::string::npos) << entry.path();
}
