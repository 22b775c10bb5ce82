/*
 * Carries values from the game to SQLite through a queue guarded by m_mutex. commit() appends to
 * m_handed and returns; run() takes the whole queue, merges it into m_waiting and writes that map
 * with the mutex released, so commit() does not wait for the disk. After a failed write on a full
 * disk m_waiting stays and is tried again about once a second; after another failure it is dropped
 * and keeping stops.
 */
#include "backends/sqlite/SaveWriter.h"

#include "backends/sqlite/SqliteCalls.h"
#include "platform/Printable.h"

#include <chrono>
#include <cstdio>
#include <sys/statvfs.h>

namespace {

// How often a full disk is looked at again while values wait for room.
constexpr auto kRoomRetry = std::chrono::seconds(1);
// Less room than this left on the file system is a full disk: SQLite's
// journal beside the save needs a few pages to write anything at all.
constexpr unsigned long long kLeastRoom = 64 * 1024;

void say(const std::string& message) {
    std::fprintf(stderr, "stash: %s\n", printable(message).c_str());
}

}  // namespace

bool isDiskFull(int sqliteCode, const std::filesystem::path& file) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE, 778, gives 10,
    // which is SQLITE_IOERR.
    const int primary = sqliteCode & 0xff;
    if (primary == SQLITE_FULL) return true;
    if (primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN) return false;
    // A journal that cannot grow shows as an input/output error.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    struct statvfs room {};
    // A read-only file system shows no room either, and never gets any.
    if (statvfs(folder.c_str(), &room) != 0 || (room.f_flag & ST_RDONLY)) return false;
    // With 4096-byte blocks, 15 free ones make 61440 bytes and count as full; 16 make 65536 and do
    // not.
    return (unsigned long long)room.f_bavail * room.f_frsize < kLeastRoom;
}

// m_thread is declared last, so the members run() uses are ready before the thread starts.
SaveWriter::SaveWriter(sqlite3* db, std::filesystem::path path, Reopen reopen)
    : m_path(std::move(path)), m_reopen(std::move(reopen)), m_db(db), m_thread([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_wake.notify_all();
    // The join comes before the close, because the thread may still be writing through m_db.
    m_thread.join();
    sqlite3_close(m_db);
}

void SaveWriter::commit(Values frame) {
    if (frame.empty()) return;
    {
        std::lock_guard lock(m_mutex);
        m_handed.insert(m_handed.end(), std::make_move_iterator(frame.begin()), std::make_move_iterator(frame.end()));
    }
    m_wake.notify_all();
}

void SaveWriter::flush() {
    std::unique_lock lock(m_mutex);
    // On a full disk this returns while values still stand in m_waiting; waiting for those could
    // last for ever.
    m_settled.wait(lock, [&] { return m_handed.empty() && !m_writing; });
}

void SaveWriter::stopKeeping(const std::string& message) {
    m_stopped = true;
    m_keeping = false;
    say("warning: " + message);
}

void SaveWriter::waitForRoom() {
    diskFull();
}

void SaveWriter::diskFull() {
    // Failed retries come here again, so the warning is given once per full spell.
    if (m_full) return;
    m_full = true;
    m_keeping = false;
    say("warning: the disk is full: progress is not being kept in " + m_path.string() +
        "; the game goes on with what it had, and keeps it again once there is room");
}

void SaveWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_handed.empty() && !m_closing) {
            if (m_full && !m_waiting.empty())
                m_wake.wait_for(lock, kRoomRetry);
            else
                m_wake.wait(lock, [&] { return !m_handed.empty() || m_closing; });
        }
        const Values taken = std::move(m_handed);
        m_handed.clear();
        // Read under the same lock as the queue: if closing begins during the write, the loop goes
        // round once more.
        const bool closing = m_closing;
        m_writing = true;
        lock.unlock();
        // Later writes win: a key set to 5 and then 7 leaves one row to write, with 7.
        for (const auto& [key, value] : taken)
            m_waiting[key] = value;
        if (m_stopped) m_waiting.clear();
        if (!m_waiting.empty()) writeWaiting();
        lock.lock();
        m_writing = false;
        m_settled.notify_all();
        if (closing && m_handed.empty()) return;
    }
}

bool SaveWriter::writeWaiting() {
    if (!m_db && !(m_db = m_reopen())) return false;
    if (writeTransaction()) {
        m_waiting.clear();
        if (m_full) {
            m_full = false;
            m_keeping = true;
            say("there is room on the disk again: progress is kept in " + m_path.string() + " again");
        }
        return true;
    }
    // Code and message are read first, as the rollback would replace them.
    const int code = sqlite3_extended_errcode(m_db);
    const std::string reason = sqlite3_errmsg(m_db);
    // SQLite rolls some failures back itself, and ROLLBACK outside a transaction is an error.
    if (!sqlite3_get_autocommit(m_db)) execute(m_db, "ROLLBACK");
    if (isDiskFull(code, m_path)) {
        diskFull();
        return false;
    }
    m_waiting.clear();
    stopKeeping("progress can no longer be saved to " + m_path.string() + " (" + reason +
                "); the game goes on, but what changes from now on is lost when it closes");
    return false;
}

// One transaction for all the waiting values: its commit folds the journal
// into the file (the store checkpoints after every commit).
bool SaveWriter::writeTransaction() {
    if (!execute(m_db, "BEGIN IMMEDIATE")) return false;
    Statement statement(m_db, kWriteValue);
    if (!statement) return false;
    for (const auto& [key, value] : m_waiting) {
        const bool written =
            sqlite3_bind_text(statement.handle, 1, key.data(), int(key.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
            sqlite3_bind_int(statement.handle, 2, value) == SQLITE_OK && sqlite3_step(statement.handle) == SQLITE_DONE;
        if (!written) return false;
        // A stepped statement must be reset before it takes new bindings, or the next bind fails.
        sqlite3_reset(statement.handle);
    }
    return execute(m_db, "COMMIT");
}
