#pragma once

#include "platform/Store.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

// The player's progress in one SQLite file: one table of text keys and
// 32-bit integer values. Every write is committed at once.
class SqliteStore final : public Store {
public:
    // Opens the store at path, creating it if needed. A file that is not a
    // usable store is moved aside (never deleted) with a warning naming both
    // paths, and a fresh store starts. Null only when no store can be made
    // at all; error then says why.
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& path, std::string& error);
    ~SqliteStore() override;

    int read(std::string_view key) override;
    void write(std::string_view key, int value) override;
    int add(std::string_view key, int delta) override;
    // Every stored key with its value, in key order.
    std::vector<std::pair<std::string, int>> entries();

private:
    explicit SqliteStore(sqlite3* db) : m_db(db) {}
    sqlite3* m_db;
};
