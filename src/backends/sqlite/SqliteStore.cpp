#include "backends/sqlite/SqliteStore.h"

#include "backends/sqlite/SqliteCalls.h"
#include "platform/Printable.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS savedata (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";
// A stored value that is not a 32-bit integer (a damaged row) counts as 0.
constexpr const char* kReadAll =
    "SELECT key, CASE WHEN typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647 THEN value ELSE 0 "
    "END FROM savedata";

// What a look at the file found: a store this game can use, a file that is
// not one (damaged, or another program's), or a file that cannot be read
// from here at all (the folder or the file shut to this user).
enum class Verdict { Usable, Damaged, Unreachable };

// Tables as SQLite itself resolves them, not as the schema rows spell them:
// a damaged row can name its type "taBle" and still be loaded as one.
constexpr const char* kTables =
    "SELECT count(*), sum(type = 'table' AND name = 'savedata' COLLATE NOCASE) FROM pragma_table_list "
    "WHERE schema = 'main' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";

bool isAccessProblem(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
           primary == SQLITE_IOERR || primary == SQLITE_AUTH || primary == SQLITE_BUSY;
}

// A sound database whose savedata table reads, or an empty one. The full
// check, not the quick one: a key index that no longer matches its rows
// passes the quick check, and then writes of those keys are lost.
Verdict inspect(sqlite3* db) {
    Statement check(db, "PRAGMA integrity_check");
    if (!check) return isAccessProblem(sqlite3_errcode(db)) ? Verdict::Unreachable : Verdict::Damaged;
    const int step = sqlite3_step(check.handle);
    if (step != SQLITE_ROW) return isAccessProblem(step) ? Verdict::Unreachable : Verdict::Damaged;
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.handle, 0));
    if (!verdict || std::string_view(verdict) != "ok") return Verdict::Damaged;

    Statement tables(db, kTables);
    if (!tables || sqlite3_step(tables.handle) != SQLITE_ROW) return Verdict::Damaged;
    const int count = sqlite3_column_int(tables.handle, 0);
    const int ours = sqlite3_column_int(tables.handle, 1);
    if (count == 0) return Verdict::Usable;
    if (ours != 1) return Verdict::Damaged;
    // A savedata table of another shape (no such columns, or no unique key
    // to write over) would read, then lose every write.
    if (!Statement(db, kWriteValue)) return Verdict::Damaged;
    Statement probe(db, "SELECT key, value FROM savedata LIMIT 1");
    if (!probe) return Verdict::Damaged;
    const int row = sqlite3_step(probe.handle);
    return row == SQLITE_ROW || row == SQLITE_DONE ? Verdict::Usable : Verdict::Damaged;
}

sqlite3* openDatabase(const std::string& name, int flags, std::string& error) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    return db;
}

// The saved file as it is, for reading only, when its folder cannot take
// the files SQLite keeps beside a database: nothing else writes it meanwhile.
sqlite3* openUnchanging(const std::filesystem::path& path, std::string& error) {
    char* uri = sqlite3_mprintf("file:%q?immutable=1", std::filesystem::absolute(path).string().c_str());
    sqlite3* db = openDatabase(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
    sqlite3_free(uri);
    return db;
}

// Write-ahead journal on and our table present; false when the file cannot
// be written (it is still read). The journal is folded into the file, and
// synced, after every commit (one a frame at most, and few at all) and cut
// back, rather than after a thousand pages: a commit is then kept through a
// power cut once it returns, and on a nearly full disk, room the journal
// takes is room the values do not get.
bool prepareForWriting(sqlite3* db) {
    return !sqlite3_db_readonly(db, "main") && execute(db, "PRAGMA journal_mode = WAL") &&
           execute(db, "PRAGMA synchronous = NORMAL") && execute(db, "PRAGMA wal_autocheckpoint = 1") &&
           execute(db, "PRAGMA journal_size_limit = 32768") && execute(db, kCreateTable);
}

// Every stored value; none yet in a file that has no table.
bool loadValues(sqlite3* db, MemoryStore& values) {
    Statement tables(db, kTables);
    if (!tables || sqlite3_step(tables.handle) != SQLITE_ROW) return false;
    if (sqlite3_column_int(tables.handle, 1) != 1) return true;
    Statement rows(db, kReadAll);
    if (!rows) return false;
    int step = 0;
    while ((step = sqlite3_step(rows.handle)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.handle, 0));
        if (key) values.write(key, sqlite3_column_int(rows.handle, 1));
    }
    return step == SQLITE_DONE;
}

constexpr const char* kFreshStart = "a new saved game started";

std::filesystem::path asideName(const std::filesystem::path& path) {
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::filesystem::path aside = path;
    aside += std::string(".damaged-") + stamp;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
        aside = path;
        aside += std::string(".damaged-") + stamp + "-" + std::to_string(n);
    }
    return aside;
}

// Keeps what stands at path for whoever wants to rescue it, journals with
// it, and says why and what follows; false (with error set) when it cannot
// be moved.
bool moveAside(const std::filesystem::path& path, const std::string& cause, const char* outcome, bool withJournals,
               std::string& error) {
    const std::filesystem::path aside = asideName(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        error =
            path.string() + " " + cause + ", and it cannot be moved aside to " + aside.string() + ": " + ec.message();
        return false;
    }
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        if (!withJournals) break;
        std::filesystem::path from = path, to = aside;
        from += journal;
        to += journal;
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
    }
    std::fprintf(stderr, "stash: warning: %s %s; it was kept as %s and %s\n", printable(path.string()).c_str(),
                 printable(cause).c_str(), printable(aside.string()).c_str(), outcome);
    return true;
}

// What is wrong with the place of the saved game itself, or nothing: SQLite
// would follow a dangling link and make its target wherever it points, and
// cannot open a folder.
std::string placeProblem(const std::filesystem::path& path) {
    struct stat own {};
    if (lstat(path.c_str(), &own) != 0) return "";
    if (S_ISREG(own.st_mode)) return "";
    if (!S_ISLNK(own.st_mode)) return S_ISDIR(own.st_mode) ? "is a folder, not a saved game" : "is not a file";
    std::error_code ec;
    const std::string target = std::filesystem::read_symlink(path, ec).string();
    struct stat pointed {};
    if (stat(path.c_str(), &pointed) != 0) return "is a link to " + target + ", which does not exist";
    if (S_ISDIR(pointed.st_mode)) return "is a link to " + target + ", which is a folder";
    if (!S_ISREG(pointed.st_mode)) return "is a link to " + target + ", which is not a file";
    return "";
}

// The locks that keep a second copy of the game off a saved game: one on
// the save file itself, whatever name it is reached by (a link, another
// hard link to it), and one on the file beside it (save.sqlite.lock), the
// one copies of the game before this one look at.
class SaveLock {
public:
    SaveLock() = default;
    ~SaveLock() {
        release(m_beside);
        release(m_save);
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // False when another copy holds it, or when something other than a
    // plain file stands where it belongs: a pipe, a folder or a link there
    // would let two copies past each other. A folder that takes no new file
    // (read-only) gets none; the save's own lock still holds.
    bool takeBeside(const std::filesystem::path& save, std::string& error) {
        if (save == ":memory:") return true;
        std::filesystem::path file = save;
        file += ".lock";
        struct stat own {};
        if (lstat(file.c_str(), &own) == 0 && !S_ISREG(own.st_mode)) {
            error = file.string() + " is not a plain file, so the saved game cannot be kept from a second copy of " +
                    "the game; remove it to play";
            return false;
        }
        m_beside = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags | O_NOFOLLOW, 0644);
        if (m_beside < 0) m_beside = ::open(file.c_str(), O_RDONLY | kFlags | O_NOFOLLOW);
        return m_beside < 0 || hold(m_beside, file, error);
    }
    // The lock on the save file itself, made empty if it is not there yet;
    // taken again for a new file after the old one was moved aside. None
    // where no file can be made (a read-only folder without a save).
    bool takeOnSave(const std::filesystem::path& save, std::string& error) {
        if (save == ":memory:") return true;
        int fd = ::open(save.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
        if (fd < 0) fd = ::open(save.c_str(), O_RDONLY | kFlags);
        if (fd < 0) return true;
        if (!hold(fd, save, error)) return false;
        release(m_save);
        m_save = fd;
        return true;
    }
    // The descriptors, now the store's to close once SQLite has closed the
    // file (closing one while SQLite has it open would drop SQLite's locks).
    std::vector<int> hand() {
        std::vector<int> fds;
        for (int* fd : {&m_beside, &m_save})
            if (*fd >= 0) fds.push_back(std::exchange(*fd, -1));
        return fds;
    }

private:
    static constexpr int kFlags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

    // False (fd closed) when another copy of the game holds the lock.
    static bool hold(int& fd, const std::filesystem::path& file, std::string& error) {
        struct stat status {};
        if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            release(fd);
            error = file.string() + " is not a plain file";
            return false;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
        release(fd);
        error = "the game is already running there (another copy of it holds " + file.string() + ")";
        return false;
    }
    static void release(int& fd) {
        if (fd >= 0) close(fd);
        fd = -1;
    }

    int m_beside = -1;
    int m_save = -1;
};

}  // namespace

// The saved game open for writing again, or null.
sqlite3* reopenForWriting(const std::filesystem::path& path) {
    std::string error;
    sqlite3* db = openDatabase(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    if (db && inspect(db) == Verdict::Usable && prepareForWriting(db)) return db;
    sqlite3_close(db);
    return nullptr;
}

std::unique_ptr<SqliteStore> SqliteStore::open(const std::filesystem::path& path, std::string& error) {
    // Before anything else: a second copy must not even move the first
    // one's file aside.
    SaveLock lock;
    if (!lock.takeBeside(path, error)) return nullptr;
    if (const std::string problem = placeProblem(path); !problem.empty())
        if (!moveAside(path, problem, kFreshStart, false, error)) return nullptr;
    // SQLite would wait for ever reading a pipe that stands as its journal.
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path beside = path;
        beside += journal;
        struct stat own {};
        if (lstat(beside.c_str(), &own) == 0 && !S_ISREG(own.st_mode) &&
            !moveAside(beside, "is not a plain file", "the saved game goes on without it", false, error))
            return nullptr;
    }
    if (!lock.takeOnSave(path, error)) return nullptr;

    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* db = openDatabase(path.string(), flags, error);
    if (!db) {
        // A new saved game on a disk with no room for it: the game plays,
        // and the file is made once there is room.
        std::error_code ec;
        if (!isDiskFull(SQLITE_CANTOPEN, path) || std::filesystem::exists(path, ec)) return nullptr;
        std::unique_ptr<SqliteStore> store(new SqliteStore(nullptr, path, lock.hand()));
        store->m_writer->waitForRoom();
        return store;
    }
    Verdict verdict = inspect(db);
    const bool folderShut = verdict == Verdict::Unreachable;
    if (folderShut) {
        sqlite3_close(db);
        if (!(db = openUnchanging(path, error))) return nullptr;
        verdict = inspect(db);
        if (verdict == Verdict::Unreachable) {
            error = "the saved game " + path.string() + " cannot be read: " + sqlite3_errmsg(db);
            sqlite3_close(db);
            return nullptr;
        }
    }
    // A file SQLite may read but not write, though this user may: its header
    // names a newer file format than SQLite writes (or was damaged to). Its
    // values go on in a new file, which SQLite writes in its own format.
    const bool formatReadOnly =
        verdict == Verdict::Usable && !folderShut && sqlite3_db_readonly(db, "main") && access(path.c_str(), W_OK) == 0;
    MemoryStore carried;
    const bool carrying = formatReadOnly && loadValues(db, carried);
    if (formatReadOnly && !carrying) verdict = Verdict::Damaged;
    if (verdict == Verdict::Damaged || carrying) {
        sqlite3_close(db);
        if (!moveAside(path,
                       carrying ? "is in a file format that cannot be written here"
                                : "is not a usable saved game (damaged, or another program's)",
                       carrying ? "its progress goes on in a new saved game" : kFreshStart, true, error) ||
            !lock.takeOnSave(path, error))
            return nullptr;
        if (!(db = openDatabase(path.string(), flags, error))) return nullptr;
        if (inspect(db) != Verdict::Usable || !prepareForWriting(db)) {
            error = "a new saved game cannot be set up at " + path.string() + ": " + sqlite3_errmsg(db);
            sqlite3_close(db);
            return nullptr;
        }
    }

    const bool writable = !folderShut && prepareForWriting(db);
    const bool full = !writable && isDiskFull(folderShut ? SQLITE_IOERR : sqlite3_extended_errcode(db), path);
    const std::string reason = folderShut                        ? "its folder is read-only"
                               : sqlite3_db_readonly(db, "main") ? "the file is read-only"
                                                                 : sqlite3_errmsg(db);
    MemoryStore values;
    if (!loadValues(db, values)) {
        error = "the saved game " + path.string() + " cannot be read: " + sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    if (!writable) {
        sqlite3_close(db);
        db = nullptr;
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(db, path, lock.hand()));
    store->m_values = std::move(values);
    if (full) {
        store->m_writer->waitForRoom();
    } else if (!writable) {
        store->m_writer->stopKeeping("the saved game " + path.string() + " cannot be written (" + reason +
                                     "); the game starts with the progress saved there, but what changes now is not "
                                     "kept");
    }
    if (carrying) {
        for (const auto& [key, value] : carried.values())
            store->write(key, value);
        store->frameEnded();
    }
    return store;
}

SqliteStore::SqliteStore(sqlite3* db, std::filesystem::path path, std::vector<int> locks)
    : m_path(std::move(path)),
      m_locks(std::move(locks)),
      m_writer(std::make_unique<SaveWriter>(db, m_path, [this] { return reopenForWriting(m_path); })) {}

SqliteStore::~SqliteStore() {
    frameEnded();
    // The file closes before its locks go.
    m_writer.reset();
    for (int fd : m_locks)
        close(fd);
}

int SqliteStore::read(std::string_view key) {
    return m_values.read(key);
}

void SqliteStore::write(std::string_view key, int value) {
    m_values.write(key, value);
    m_frame.emplace_back(key, value);
}

int SqliteStore::add(std::string_view key, int delta) {
    const int sum = wrappingAdd(read(key), delta);
    write(key, sum);
    return sum;
}

void SqliteStore::frameEnded() {
    if (m_frame.empty()) return;
    m_writer->commit(std::move(m_frame));
    m_frame.clear();
}

void SqliteStore::flush() {
    frameEnded();
    m_writer->flush();
}

std::vector<std::pair<std::string, int>> SqliteStore::entries() const {
    const auto& values = m_values.values();
    return {values.begin(), values.end()};
}
