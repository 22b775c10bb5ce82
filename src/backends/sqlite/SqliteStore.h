#pragma once

#include "backends/headless/MemoryStore.h"
#include "backends/sqlite/SaveWriter.h"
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
// disk, and every write goes to memory at once and to the file when its
// frame ends, with the rest of the frame's writes, off the game's thread
// (SaveWriter).
//
// One game at a time per saved game: each store adds to the values it read
// at its opening, so a second copy of the game on the same file would write
// back older progress over the first one's. The store locks the save file
// itself, by whatever name it was reached, and the file beside it
// (save.sqlite.lock), for as long as it is open.
//
// A write that fails keeps the game right (the value stays in memory) and
// says once that progress is not being kept; the file is then left as it
// was at its last good write rather than missing some values in between.
// On a full disk the store waits for room and then writes what it kept.
class SqliteStore final : public Store {
public:
    // Opens the store at path, creating it if needed. A file that is not a
    // usable store, and a link or folder standing where the file belongs,
    // is moved aside (never deleted) with a warning naming both paths and
    // the cause, and a fresh store starts; one that SQLite reads but will not
    // write in its file format goes aside the same way, its values carried
    // into the new store. A store that can be read but not written (a
    // read-only file or folder) opens with its values and one warning; on a
    // full disk, with its values (none for a new one) and one warning, and
    // it writes once there is room. Null when another copy of the game has
    // the store open, when something other than a plain file stands as its
    // lock file, or when no store can be read or made at all; error then
    // says why.
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& path, std::string& error);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int read(std::string_view key) override;
    void write(std::string_view key, int value) override;
    int add(std::string_view key, int delta) override;
    // The frame's writes go to the file together.
    void frameEnded() override;
    // The writes made so far go to the file; back once they are there (or
    // cannot be yet).
    void flush();
    // False while writes do not reach the file.
    bool isKeeping() const { return m_writer->isKeeping(); }
    // Every stored key with its value, in key order.
    std::vector<std::pair<std::string, int>> entries() const;

private:
    // db: open for writing, or null when it cannot be.
    SqliteStore(sqlite3* db, std::filesystem::path path, std::vector<int> locks);

    std::filesystem::path m_path;
    std::vector<int> m_locks;  // the descriptors holding the locks
    MemoryStore m_values;
    SaveWriter::Values m_frame;  // this frame's writes, in the order made
    std::unique_ptr<SaveWriter> m_writer;
};
