#include "backends/sqlite/SqliteStore.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct StoreFile : ::testing::Test {
    // The process number and the test's name keep runs side by side out of each other's folders.
    fs::path folder = fs::temp_directory_path() / ("stash-store-" + std::to_string(::getpid()) + "-" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path path = folder / "save.db";
    // Tests that loop over cases call this again to give each case an empty folder. The store of
    // the case before has to be closed by then.
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Expects success: a failure is recorded with its reason and null is returned. A test that
    // wants a refusal calls SqliteStore::open itself.
    std::unique_ptr<SqliteStore> open() {
        std::string error;
        auto store = SqliteStore::open(path, error);
        EXPECT_TRUE(store) << error;
        return store;
    }
    std::vector<fs::path> keptAside() {
        std::vector<fs::path> kept;
        // Matches the start of the name. The order of a folder's entries is not fixed, so a test
        // may rely on the first element when there is just one.
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find("save.db.damaged-") == 0) kept.push_back(entry.path());
        return kept;
    }
};

void writeBytes(const fs::path& path, const std::string& bytes) {
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement and can be opened right after.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads byte by byte with nothing skipped, so files can be compared exactly, zeros and line
    // ends included.
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST_F(StoreFile, ValuesSurviveClosingAndReopening) {
    {
        auto store = open();
        store->write("storycnt", 1);
        store->write("gameovercnt", -17);
        // add() answers the new total, and a key never written counts from 0.
        EXPECT_EQ(store->add("mystage", 1), 1);
        EXPECT_EQ(store->add("mystage", 2), 3);
    }
    auto store = open();
    EXPECT_EQ(store->read("storycnt"), 1);
    EXPECT_EQ(store->read("gameovercnt"), -17);
    EXPECT_EQ(store->read("mystage"), 3);
    EXPECT_EQ(store->read("never written"), 0);
    using Entries = std::vector<std::pair<std::string, int>>;
    // The entries come sorted by key, not in the order written, and reading an absent key has not
    // created it.
    EXPECT_EQ(store->entries(), (Entries{{"gameovercnt", -17}, {"mystage", 3}, {"storycnt", 1}}));
}

TEST_F(StoreFile, AddingWrapsLikeA32BitInteger) {
    auto store = open();
    // The largest 32-bit value. Adding 1 to it as a plain int is undefined in C++, so the store
    // has to wrap the sum in another way.
    store->write("mystage", 2147483647);
    EXPECT_EQ(store->add("mystage", 1), -2147483648);
    EXPECT_EQ(store->add("mystage", -1), 2147483647);
}

TEST_F(StoreFile, KeysAreDataNeverSql) {
    auto store = open();
    // Pasted into a statement, the quote would end the text and the rest would run as SQL. The
    // reads below show that both the key and the table survived.
    const std::string hostile = "x'); DROP TABLE savedata; --";
    store->write(hostile, 5);
    store->write("storycnt", 1);
    EXPECT_EQ(store->read(hostile), 5);
    EXPECT_EQ(store->read("storycnt"), 1);
}

TEST_F(StoreFile, ADamagedOrForeignFileIsKeptAsideAndAFreshStoreStarts) {
    // The lengths are given because the constructor would otherwise stop at the first zero byte.
    // The second case has the right 16 opening bytes and then 84 of nonsense, together the 100
    // bytes of an SQLite header.
    const std::vector<std::pair<const char*, std::string>> damages{
        {"random bytes", std::string("this is not a database at all\0\x01\x02", 33)},
        {"a truncated database header", std::string("SQLite format 3\0", 16) + std::string(84, '\x7f')},
    };
    for (const auto& [what, bytes] : damages) {
        SetUp();
        writeBytes(path, bytes);
        auto store = open();
        ASSERT_TRUE(store) << what;
        store->write("storycnt", 1);
        EXPECT_EQ(store->read("storycnt"), 1) << what;
        auto kept = keptAside();
        ASSERT_EQ(kept.size(), 1u) << what;
        EXPECT_EQ(readBytes(kept[0]), bytes) << what;
    }
}

TEST_F(StoreFile, AnotherProgramsDatabaseIsKeptAsideNotWrittenInto) {
    const std::vector<std::pair<const char*, const char*>> foreign{
        {"other tables", "CREATE TABLE contacts (name TEXT); INSERT INTO contacts VALUES ('x')"},
        // Readable as ours, but every write over a key would fail.
        {"a savedata table without a unique key",
         "CREATE TABLE savedata (key TEXT, value INTEGER); INSERT INTO savedata VALUES ('mystage', 3)"},
        {"a savedata view", "CREATE TABLE t (k, v); CREATE VIEW savedata AS SELECT k AS key, v AS value FROM t"},
    };
    for (const auto& [what, sql] : foreign) {
        SCOPED_TRACE(what);
        SetUp();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        // Closed before the bytes are read, so the copy holds the finished file and no other
        // connection is in the store's way.
        sqlite3_close(db);
        const std::string original = readBytes(path);

        auto store = open();
        store->write("storycnt", 1);
        EXPECT_EQ(store->read("storycnt"), 1);
        // The second case holds a "mystage" of 3. Reading 0 shows that nothing is taken over from
        // a table that is not the game's own.
        EXPECT_EQ(store->read("mystage"), 0);
        // Without this the next open would be refused, as this store still has the save.
        store.reset();
        EXPECT_EQ(open()->read("storycnt"), 1);
        // The other program's file is intact where it was kept.
        ASSERT_EQ(keptAside().size(), 1u);
        EXPECT_EQ(readBytes(keptAside()[0]), original);
    }
}

// Files SQLite reads in its own way: its view of them, not a guess from
// their bytes, decides what the game reads and whether writes last.
TEST_F(StoreFile, ASaveSqliteReadsOddlyKeepsItsProgressAndItsWrites) {
    struct OddCase {
        const char* name;
        const char* sql;
        bool newerFormat;  // the header byte naming the version SQLite needs to write
    };
    const std::vector<OddCase> cases{
        {"a schema row whose type reads taBle",
         "PRAGMA writable_schema = ON; UPDATE sqlite_master SET type = 'taBle' WHERE type = 'table'", false},
        // SQLite opens a file that asks for a newer writer read-only.
        {"a header naming a newer file format", "PRAGMA journal_mode = DELETE", true},
    };
    for (const OddCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The store is a temporary and closes at the end of the statement, which leaves the file
        // free for the raw connection.
        open()->write("mystage", 12);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        if (c.newerFormat) {
            std::string bytes = readBytes(path);
            bytes[18] = 3;
            writeBytes(path, bytes);
        }
        const std::string original = readBytes(path);

        ::testing::internal::CaptureStderr();
        auto store = open();
        const std::string warning = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(store->read("mystage"), 12);
        // Adding shows that the old progress was carried over and not just displayed; the
        // reopening below shows that the sum reached the disk.
        EXPECT_EQ(store->add("mystage", 1), 13);
        EXPECT_TRUE(store->isKeeping());
        store.reset();
        EXPECT_EQ(open()->read("mystage"), 13);
        // The file that cannot be written is kept unchanged and its progress moves to a new one,
        // with a warning. The odd schema row is no obstacle to SQLite, so that save stays in place
        // without a word.
        if (c.newerFormat) {
            ASSERT_EQ(keptAside().size(), 1u);
            EXPECT_EQ(readBytes(keptAside()[0]), original);
            EXPECT_NE(warning.find("its progress goes on in a new saved game"), std::string::npos) << warning;
        } else {
            EXPECT_TRUE(keptAside().empty());
            EXPECT_EQ(warning, "");
        }
    }
}

TEST_F(StoreFile, AStoredValueOfTheWrongTypeReadsZero) {
    {
        auto store = open();
        store->write("mystage", 4);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
    // SQLite lets a column hold values of another type, so text can stand where a number belongs.
    // 99999999999 is a number but does not fit 32 bits.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO savedata VALUES ('text', 'abc'), ('huge', 99999999999); "
                           "UPDATE savedata SET value = 'x' WHERE key = 'mystage'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    auto store = open();
    EXPECT_EQ(store->read("text"), 0);
    EXPECT_EQ(store->read("huge"), 0);
    // A recording starts from what the game would read.
    using Entries = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(store->entries(), (Entries{{"huge", 0}, {"mystage", 0}, {"text", 0}}));
    // An unreadable value counts as 0 here too, so the sum is 1 and the key is usable again.
    EXPECT_EQ(store->add("mystage", 1), 1);
}

TEST_F(StoreFile, AKilledWriterLeavesWholeFramesAndEveryFrameItConfirmed) {
    // A child writes an increasing counter into several keys each frame,
    // says now and then which frame it knows to be in the file, and is
    // killed mid-loop. Every key must then hold the same frame's value, and
    // none older than the last one confirmed.
    const std::vector<std::string> keys{"a", "b", "c", "d"};
    int confirmed[2];
    ASSERT_EQ(::pipe(confirmed), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(confirmed[0]);
        std::string error;
        auto store = SqliteStore::open(path, error);
        if (!store) ::_exit(3);
        for (int frame = 1;; ++frame) {
            for (const std::string& key : keys)
                store->write(key, frame);
            store->frameEnded();
            if (frame % 25 != 0) continue;
            store->flush();
            if (::write(confirmed[1], &frame, sizeof frame) != sizeof frame) ::_exit(4);
        }
    }
    // A writer that dies early closes the pipe rather than leave this waiting.
    ::close(confirmed[1]);
    int last = 0;
    for (int frame = 0; last < 100 && ::read(confirmed[0], &frame, sizeof frame) == sizeof frame;)
        last = frame;
    ASSERT_GE(last, 100) << "the writer stopped by itself";
    ::usleep(50 * 1000);
    ::kill(child, SIGKILL);
    for (int frame = 0; ::read(confirmed[0], &frame, sizeof frame) == sizeof frame;)
        last = frame;
    ::close(confirmed[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

    auto store = open();
    const int first = store->read(keys.front());
    EXPECT_GE(first, last);
    for (const std::string& key : keys)
        EXPECT_EQ(store->read(key), first) << key;
    EXPECT_TRUE(keptAside().empty());
}

TEST_F(StoreFile, ALinkOrFolderWhereTheSaveBelongsIsMovedAsideWithItsCause) {
    struct PlaceCase {
        const char* name;
        // Puts something other than a file at the save's place. The second path is a folder that
        // has to stay empty.
        std::function<void(const fs::path& save, const fs::path& elsewhere)> make;
        std::string cause;
    };
    const std::vector<PlaceCase> cases{
        {"a link to nothing",
         [](const fs::path& save, const fs::path& elsewhere) { fs::create_symlink(elsewhere / "target.db", save); },
         "which does not exist"},
        {"a link to a folder",
         [](const fs::path& save, const fs::path& elsewhere) { fs::create_symlink(elsewhere, save); },
         "which is a folder"},
        {"a folder", [](const fs::path& save, const fs::path&) { fs::create_directory(save); },
         "is a folder, not a saved game"},
        // Opening a pipe would wait for a writer for ever.
        {"a pipe", [](const fs::path& save, const fs::path&) { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); },
         "is not a file"},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const fs::path elsewhere = folder / "elsewhere";
        fs::create_directories(elsewhere);
        c.make(path, elsewhere);
        ::testing::internal::CaptureStderr();
        auto store = open();
        const std::string warning = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(store);
        store->write("storycnt", 1);
        EXPECT_EQ(store->read("storycnt"), 1);
        EXPECT_TRUE(store->isKeeping());
        // The new save is a file of its own in the data folder; nothing was
        // made where the link pointed.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        // Opening through the link to nothing would have created target.db in here.
        EXPECT_TRUE(fs::is_empty(elsewhere));
        ASSERT_EQ(keptAside().size(), 1u);
        EXPECT_NE(warning.find(c.cause), std::string::npos) << warning;
        EXPECT_NE(warning.find(keptAside()[0].string()), std::string::npos) << warning;
    }
}

TEST_F(StoreFile, APipeStandingAsTheJournalIsMovedAsideAndTheProgressIsRead) {
    // Follows the progress through both rounds: 5, then 6 after the first journal name and 7 after
    // the second.
    int mystage = 5;
    open()->write("mystage", mystage);
    for (const char* journal : {"-wal", "-shm"}) {
        SCOPED_TRACE(journal);
        // Works because the closed store has left no journal behind; mkfifo fails on a name
        // already taken.
        ASSERT_EQ(::mkfifo((path.string() + journal).c_str(), 0600), 0);
        ::testing::internal::CaptureStderr();
        auto store = open();
        const std::string warning = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->read("mystage"), mystage);
        mystage = store->add("mystage", 1);
        EXPECT_TRUE(store->isKeeping());
        EXPECT_NE(warning.find(std::string("save.db") + journal + " is not a plain file"), std::string::npos)
            << warning;
    }
    EXPECT_EQ(open()->read("mystage"), 7);
}

TEST_F(StoreFile, ALinkToASaveIsFollowed) {
    // In contrast to a link that leads nowhere, one that leads to a real save is used as it is and
    // not moved aside.
    const fs::path real = folder / "real.db";
    {
        std::string error;
        SqliteStore::open(real, error)->write("mystage", 7);
    }
    fs::create_symlink(real, path);
    EXPECT_EQ(open()->read("mystage"), 7);
    EXPECT_TRUE(keptAside().empty());
}

TEST_F(StoreFile, AFailedWriteKeepsTheValueAndSaysOnceThatProgressIsNotKept) {
    auto store = open();
    store->write("mystage", 2);
    store->flush();
    // Another hold on the file that outlasts the store's patience.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.string().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    ::testing::internal::CaptureStderr();
    store->write("selectstage", 1);
    store->frameEnded();
    EXPECT_EQ(store->add("mystage", 1), 3);
    store->frameEnded();
    store->write("storycnt", 1);
    store->flush();
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(store->read("selectstage"), 1);
    EXPECT_EQ(store->read("mystage"), 3);
    EXPECT_FALSE(store->isKeeping());
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_NE(warnings.find("progress can no longer be saved to " + path.string()), std::string::npos) << warnings;
    // The file stays as it was at its last good write.
    store.reset();
    auto reopened = open();
    EXPECT_EQ(reopened->read("mystage"), 2);
    EXPECT_EQ(reopened->read("selectstage"), 0);
}

// Two copies of the game on one saved game: the second would add to the
// progress it read at its opening and write back less than the first had.
TEST_F(StoreFile, ASecondCopyOfTheGameIsRefusedWhileTheFirstHasTheSaveOpen) {
    auto first = open();
    first->write("mystage", 2);
    std::string error;
    ::testing::internal::CaptureStderr();
    // The refusal is told through the empty result and the error text, with nothing printed.
    EXPECT_FALSE(SqliteStore::open(path, error));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(error.find("already running there"), std::string::npos) << error;
    // The refused copy touched nothing: the first goes on keeping its progress.
    EXPECT_TRUE(keptAside().empty());
    first->add("mystage", 2);
    EXPECT_TRUE(first->isKeeping());
    // Closing the first store frees the save. The second then reads 2 + 2 = 4, so nothing was lost
    // to the refused attempt.
    first.reset();
    auto second = open();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->read("mystage"), 4);
}

// A folder with little room left: the write-ahead journal must not take the
// room the values need. A file size limit of 64 KB stands in for the disk.
TEST_F(StoreFile, OnALittleRoomEveryWriteIsKeptAndTheJournalStaysAFewPages) {
    const std::vector<std::string> keys = {"mystage", "storycnt", "tutorialcnt", "adscnt", "avadscnt", "lv19plus"};
    constexpr int kRounds = 100;
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        struct rlimit room {
            64 * 1024, 64 * 1024
        };
        ::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &room) != 0) ::_exit(5);
        std::string error;
        auto store = SqliteStore::open(path, error);
        if (!store) ::_exit(3);
        std::uintmax_t largest = 0;
        for (int round = 1; round <= kRounds; ++round) {
            for (const std::string& key : keys)
                store->write(key, round);
            store->flush();
            std::error_code ec;
            largest = std::max<std::uintmax_t>(largest, fs::file_size(path.string() + "-wal", ec));
        }
        if (!store->isKeeping()) ::_exit(1);
        // A few pages of 4 KB, not hundreds.
        ::_exit(largest <= 8 * 4096 ? 0 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a write was lost, 2: the journal grew past 8 pages";
    auto store = open();
    for (const std::string& key : keys)
        EXPECT_EQ(store->read(key), kRounds) << key;
}

// Ways past the lock that keeps a second copy of the game off a saved game:
// another name for the same file, or something other than a plain file
// where the lock file belongs. Each is refused with a message, and the first
// copy's progress stays whole.
TEST_F(StoreFile, TheLockCannotBeSidesteppedByAnotherNameOrAnOddLockFile) {
    struct SidestepCase {
        const char* name;
        // Makes the way past; answers the name the second copy opens.
        std::function<fs::path(const fs::path& save)> make;
        bool firstOpen;  // a first copy has the save open meanwhile
        std::string refusal;
    };
    const std::vector<SidestepCase> cases{
        {"a symbolic link to the save",
         [](const fs::path& save) {
             fs::create_symlink(save, save.parent_path() / "link.db");
             return save.parent_path() / "link.db";
         },
         true, "already running there"},
        {"a hard link to the save",
         [](const fs::path& save) {
             fs::create_hard_link(save, save.parent_path() / "hard.db");
             return save.parent_path() / "hard.db";
         },
         true, "already running there"},
        {"a pipe as the lock file",
         [](const fs::path& save) {
             fs::remove(save.string() + ".lock");
             EXPECT_EQ(::mkfifo((save.string() + ".lock").c_str(), 0600), 0);
             return save;
         },
         false, "save.db.lock is not a plain file"},
        {"a folder as the lock file",
         [](const fs::path& save) {
             fs::remove(save.string() + ".lock");
             fs::create_directory(save.string() + ".lock");
             return save;
         },
         false, "save.db.lock is not a plain file"},
        {"a link to /dev/null as the lock file",
         [](const fs::path& save) {
             fs::remove(save.string() + ".lock");
             fs::create_symlink("/dev/null", save.string() + ".lock");
             return save;
         },
         false, "save.db.lock is not a plain file"},
    };
    for (const SidestepCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        {
            auto made = open();
            made->write("mystage", 9);
        }
        auto first = c.firstOpen ? open() : nullptr;
        const fs::path other = c.make(path);
        std::string error;
        EXPECT_FALSE(SqliteStore::open(other, error));
        EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
        EXPECT_TRUE(keptAside().empty());
        if (first) {
            first->add("mystage", 1);
            first.reset();
            EXPECT_EQ(open()->read("mystage"), 10);
        } else {
            fs::remove(path.string() + ".lock");
            EXPECT_EQ(open()->read("mystage"), 9);
        }
    }
}

namespace {

// A file system of its own for the calling process (a child of the test):
// a tmpfs of the given size at folder, in a mount namespace of its own, as
// root or as a user who may make a user namespace. False when neither.
bool smallDiskAt(const fs::path& folder, int kilobytes) {
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    const std::string size = "size=" + std::to_string(kilobytes) + "k";
    return ::mount("stash-test", folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
}

// Writes a file until the disk has no room left.
void fillDisk(const fs::path& filler) {
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // The last partial block, byte by byte.
    while (::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
}

// More than the room a journal and a file keep from their last writes: a
// frame of these needs new pages.
void writeMany(SqliteStore& store, int value) {
    for (int key = 0; key < 400; ++key)
        store.write("key " + std::to_string(key) + std::string(100, '.'), value);
}

bool keepsAgainSoon(SqliteStore& store) {
    for (int tries = 0; tries < 50 && !store.isKeeping(); ++tries) {
        ::usleep(100 * 1000);
        store.flush();
    }
    return store.isKeeping();
}

}  // namespace

// A full disk: the game plays on with what it had and says so once, and
// writes again (all it kept meanwhile) once there is room; a new saved game
// on a full disk plays without keeping, and is made once there is room.
// A small tmpfs stands in for the disk.
TEST_F(StoreFile, OnAFullDiskTheGamePlaysOnSaysSoAndWritesAgainWhenThereIsRoom) {
    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(output[1], STDERR_FILENO);
        if (!smallDiskAt(folder, 1024)) ::_exit(77);
        const fs::path filler = folder / "filler";
        std::string error;
        auto reopen = [&](const fs::path& at) { return SqliteStore::open(at, error); };
        // A save the disk fills under.
        auto store = reopen(path);
        if (!store) ::_exit(10);
        store->write("mystage", 3);
        store->flush();
        fillDisk(filler);
        store->write("mystage", 4);
        writeMany(*store, 1);
        store->flush();
        if (store->isKeeping() || store->read("mystage") != 4) ::_exit(11);
        fs::remove(filler);
        if (!keepsAgainSoon(*store)) ::_exit(12);
        store.reset();
        store = reopen(path);
        if (!store || store->read("mystage") != 4 || store->read("key 399" + std::string(100, '.')) != 1) ::_exit(13);
        store.reset();
        // A save opened on a full disk.
        fillDisk(filler);
        store = reopen(path);
        if (!store || store->isKeeping() || store->read("mystage") != 4) ::_exit(20);
        store->add("mystage", 1);
        writeMany(*store, 2);
        store->flush();
        fs::remove(filler);
        if (!keepsAgainSoon(*store)) ::_exit(21);
        store.reset();
        if (reopen(path)->read("mystage") != 5) ::_exit(22);
        // A new saved game on a full disk.
        const fs::path fresh = folder / "fresh.db";
        fillDisk(filler);
        store = reopen(fresh);
        if (!store || store->isKeeping()) ::_exit(30);
        store->write("storycnt", 1);
        writeMany(*store, 3);
        store->flush();
        if (store->read("storycnt") != 1) ::_exit(31);
        fs::remove(filler);
        if (!keepsAgainSoon(*store)) ::_exit(32);
        store.reset();
        if (reopen(fresh)->read("storycnt") != 1) ::_exit(33);
        ::_exit(0);
    }
    ::close(output[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, std::size_t(got));
    ::close(output[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no small file system can be made here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed at step " << WEXITSTATUS(status) << "\n" << said;
    const std::string full = "the disk is full: progress is not being kept";
    EXPECT_EQ(std::count_if(said.begin(), said.end(), [](char c) { return c == '\n'; }), 6) << said;
    std::size_t times = 0;
    for (std::size_t at = said.find(full); at != std::string::npos; at = said.find(full, at + 1))
        ++times;
    EXPECT_EQ(times, 3u) << said;
    EXPECT_NE(said.find("there is room on the disk again"), std::string::npos) << said;
}
