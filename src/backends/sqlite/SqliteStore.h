#pragma once

#include "backends/headless/MemoryStore.h"
#include "platform/Store.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

// The player's progress in one SQLite file: one table of text keys and
// 32-bit integer values. The game is the file's only writer, so every value
// is read once, at the opening, and kept in memory: reads never touch the
// disk, and every write goes to memory and is committed to the file at once.
//
// One game at a time per saved game: each store adds to the values it read
// at its opening, so a second copy of the game on the same file would write
// back older progress over the first one's. The store holds a lock on a file
// beside the save (save.sqlite.lock) for as long as it is open.
//
// A write that fails keeps the game right (the value stays in memory) and
// says once that progress is not being kept; the file is then left as it
// was at its last good write rather than missing some values in between.
class SqliteStore final : public Store {
public:
    // Opens the store at path, creating it if needed. A file that is not a
    // usable store, and a link or folder standing where the file belongs,
    // is moved aside (never deleted) with a warning naming both paths and
    // the cause, and a fresh store starts; one that SQLite reads but will not
    // write in its file format goes aside the same way, its values carried
    // into the new store. A store that can be read but not written (a
    // read-only file or folder) opens with its values and one warning. Null
    // when another copy of the game has the store open, or when no store can
    // be read or made at all; error then says why.
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& path, std::string& error);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int read(std::string_view key) override;
    void write(std::string_view key, int value) override;
    int add(std::string_view key, int delta) override;
    // False once writes no longer reach the file.
    bool isKeeping() const { return m_keeping; }
    // Every stored key with its value, in key order.
    std::vector<std::pair<std::string, int>> entries() const;

private:
    SqliteStore(sqlite3* db, std::filesystem::path path, int lock);
    void stopKeeping(const std::string& message);

    sqlite3* m_db;
    std::filesystem::path m_path;
    int m_lock;  // the lock file's descriptor, -1 without one
    MemoryStore m_values;
    bool m_keeping = true;
};
