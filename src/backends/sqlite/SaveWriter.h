#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct sqlite3;

// Puts the saved values into their SQLite file on a thread of its own, so
// that the disk's time (a commit and a checkpoint, each synced) is never
// the game's: the values one frame wrote go in together, in one
// transaction, and frames go in the order they ended. A frame's values are
// in the file, safe from a kill and a power cut, once their commit returns.
//
// A full disk is waited out: the values not yet in the file stay here and
// go in together when there is room again; the player is told both. Any
// other failure stops the keeping for the rest of the run, and the file
// stays as it was at its last good commit.
class SaveWriter {
public:
    using Values = std::vector<std::pair<std::string, int>>;
    // Opens the file for writing again after the disk was full; null when it
    // still cannot be.
    using Reopen = std::function<sqlite3*()>;

    // db: the file open for writing (the writer's from now on, closed with
    // it), or null when a full disk kept it from being opened so.
    SaveWriter(sqlite3* db, std::filesystem::path path, Reopen reopen);
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // One frame's writes, in the order made.
    void commit(Values frame);
    // Waits until every frame handed over is in the file, or cannot be yet.
    void flush();
    // False once writes no longer reach the file, for now or for good.
    bool isKeeping() const { return m_keeping; }
    // Keeping stops for good; the message says why, once.
    void stopKeeping(const std::string& message);
    // Keeping waits for room on the disk (the file could not be opened for
    // writing on a full disk).
    void waitForRoom();

private:
    void run();
    // Puts the waiting values in; false when they stay waiting.
    bool writeWaiting();
    bool writeTransaction();
    void diskFull();

    const std::filesystem::path m_path;
    const Reopen m_reopen;
    sqlite3* m_db;  // the writer thread's once it runs

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_settled;
    Values m_handed;  // frames ended, not yet taken by the thread
    bool m_writing = false;
    bool m_closing = false;
    std::atomic<bool> m_keeping{true};

    // The writer thread's own: values taken but not yet in the file, the
    // last value of each key. Whether the disk is full, and whether keeping
    // stopped, may also be set at the opening.
    std::map<std::string, int> m_waiting;
    std::atomic<bool> m_full{false};
    std::atomic<bool> m_stopped{false};
    std::thread m_thread;
};

// Whether a failed write comes from a disk (or the folder's file system)
// with no room left.
bool isDiskFull(int sqliteCode, const std::filesystem::path& file);
