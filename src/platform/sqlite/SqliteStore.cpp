/*
 * Keeps key and integer pairs in the savedata table of an SQLite file. open() checks the file
 * before setting it up, moves an unusable one aside and starts a new one, so the store it returns
 * holds a prepared connection, closed by the destructor. Reading, writing, adding and listing each
 * prepare a statement of their own and step it; errors there are not reported, and a failed read
 * or add gives 0.
 */
#include "platform/sqlite/SqliteStore.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <sqlite3.h>
#include <system_error>

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS savedata (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";

// A stored value that is not a 32-bit integer (a damaged row) counts as 0.
#define STASH_STORED_INT32 \
    "CASE WHEN typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647 THEN value ELSE 0 END"

constexpr const char* kRead = "SELECT " STASH_STORED_INT32 " FROM savedata WHERE key = ?1";
constexpr const char* kWrite =
    "INSERT INTO savedata (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
// One statement, so a crash can never leave half an addition behind; the sum
// wraps like a 32-bit integer.
constexpr const char* kAdd =
    "INSERT INTO savedata (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
    "((" STASH_STORED_INT32
    " + ?2 + 2147483648) % 4294967296 + 4294967296) % 4294967296 - 2147483648 "
    "RETURNING value";
constexpr const char* kEntries = "SELECT key, " STASH_STORED_INT32 " FROM savedata ORDER BY key";
#undef STASH_STORED_INT32

// Owns one prepared statement. If preparing fails the handle stays null, which callers test
// through the bool conversion; finalizing null does nothing.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &handle, nullptr); }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return handle != nullptr; }
};

// The length is passed because a string_view need not end in NUL. SQLITE_TRANSIENT makes SQLite
// copy the bytes, so they need not outlive this call.
bool bindKey(Statement& statement, std::string_view key) {
    return sqlite3_bind_text(statement.handle, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

bool execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Whether the file holds a store this game can use: a sound database whose
// savedata table reads, or an empty one. Another program's database is not.
// The full check, not the quick one: a key index that no longer matches its
// rows passes the quick check, and then writes of those keys are lost.
bool isUsableStore(sqlite3* db) {
    Statement check(db, "PRAGMA integrity_check");
    if (!check || sqlite3_step(check.handle) != SQLITE_ROW) return false;
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.handle, 0));
    if (!verdict || std::string_view(verdict) != "ok") return false;

    Statement tables(db, "SELECT count(*), sum(name = 'savedata') FROM sqlite_master WHERE type = 'table'");
    if (!tables || sqlite3_step(tables.handle) != SQLITE_ROW) return false;
    int count = sqlite3_column_int(tables.handle, 0);
    // Without tables sum() is NULL and reads as 0, so count alone tells an empty database. Tables
    // named scores and savedata give 2 and 1 and go on to the probe; scores alone gives 1 and 0
    // and is refused.
    int ours = sqlite3_column_int(tables.handle, 1);
    if (count == 0) return true;
    if (ours != 1) return false;
    Statement probe(db, "SELECT key, value FROM savedata LIMIT 1");
    if (!probe) return false;
    int step = sqlite3_step(probe.handle);
    return step == SQLITE_ROW || step == SQLITE_DONE;
}

sqlite3* openDatabase(const std::filesystem::path& path, std::string& error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still hand back a connection, which carries the message and has to be
        // closed.
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    return db;
}

// Ready means: usable, write-ahead journal on, our table present.
bool prepareStore(sqlite3* db) {
    // The check comes first and && stops at a failure, so a refused file gets neither a new
    // journal mode nor our table.
    return isUsableStore(db) && execute(db, "PRAGMA journal_mode = WAL") &&
           execute(db, "PRAGMA synchronous = NORMAL") && execute(db, kCreateTable);
}

std::filesystem::path asideName(const std::filesystem::path& path) {
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::filesystem::path aside = path;
    aside += std::string(".damaged-") + stamp;
    // Files set aside within the same second share a stamp, so later ones get -2, -3 and so on
    // until a name is free.
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = path;
        aside += std::string(".damaged-") + stamp + "-" + std::to_string(n);
    }
    return aside;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::filesystem::path& path, std::string& error) {
    sqlite3* db = openDatabase(path, error);
    if (!db) return nullptr;
    if (prepareStore(db)) return std::unique_ptr<SqliteStore>(new SqliteStore(db));
    sqlite3_close(db);

    // Keep the damaged file for whoever wants to rescue it, journals with it.
    std::filesystem::path aside = asideName(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        error = "the store is damaged and cannot be moved aside to " + aside.string() + ": " + ec.message();
        return nullptr;
    }
    // SQLite finds these files by the database's name plus the suffix. Left behind, an old journal
    // would be taken for one of the new database at the same path.
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path from = path, to = aside;
        from += journal;
        to += journal;
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
    }
    std::fprintf(stderr,
                 "stash: warning: %s is not a usable saved game (damaged, or another program's); it was kept as %s and "
                 "a new one started\n",
                 path.string().c_str(), aside.string().c_str());

    // The path is free now, so this creates an empty database, which isUsableStore accepts because
    // it has no tables.
    db = openDatabase(path, error);
    if (!db) return nullptr;
    if (!prepareStore(db)) {
        error = "a new store cannot be set up at " + path.string();
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<SqliteStore>(new SqliteStore(db));
}

SqliteStore::~SqliteStore() {
    sqlite3_close(m_db);
}

int SqliteStore::read(std::string_view key) {
    Statement statement(m_db, kRead);
    if (!statement || !bindKey(statement, key)) return 0;
    if (sqlite3_step(statement.handle) != SQLITE_ROW) return 0;
    return sqlite3_column_int(statement.handle, 0);
}

void SqliteStore::write(std::string_view key, int value) {
    Statement statement(m_db, kWrite);
    if (!statement || !bindKey(statement, key)) return;
    sqlite3_bind_int(statement.handle, 2, value);
    sqlite3_step(statement.handle);
}

// An absent key is inserted with delta as its value. Otherwise the statement shifts the sum up by
// 2^31, reduces it modulo 2^32 and shifts it back: 2147483647 + 1 becomes 4294967296, then 0, then
// -2147483648. The second modulo is for negative sums, since SQLite's % keeps the sign:
// -2147483648 - 1 gives -1, then 4294967295, then 2147483647.
int SqliteStore::add(std::string_view key, int delta) {
    Statement statement(m_db, kAdd);
    if (!statement || !bindKey(statement, key)) return 0;
    sqlite3_bind_int(statement.handle, 2, delta);
    if (sqlite3_step(statement.handle) != SQLITE_ROW) return 0;
    int sum = sqlite3_column_int(statement.handle, 0);
    // The sum arrives as a row before the statement is done; this step runs it to its end.
    sqlite3_step(statement.handle);
    return sum;
}

std::vector<std::pair<std::string, int>> SqliteStore::entries() {
    std::vector<std::pair<std::string, int>> all;
    Statement statement(m_db, kEntries);
    // A statement that cannot be prepared gives an empty list, and an error midway ends it with
    // the rows read so far.
    while (statement && sqlite3_step(statement.handle) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, 0));
        all.emplace_back(key ? key : "", sqlite3_column_int(statement.handle, 1));
    }
    return all;
}
