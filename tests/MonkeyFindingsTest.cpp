// Faults the fuzzers found outside the game's screens, kept found.

#include "backends/sqlite/SqliteStore.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(MonkeyFindings, ASaveWhoseKeyIndexNoLongerMatchesItsRowsIsKeptAsideNotWrittenInto) {
    // A damaged page left the key index of the saved game out of step with
    // its rows; the quick check passed it, and progress written to it was lost.
    const fs::path damaged =
        fs::path(__FILE__).parent_path().parent_path() / "tools/monkey/corpus/store/index-mismatch.db";
    const fs::path folder = fs::temp_directory_path() / ("stash-findings-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path path = folder / "save.db";
    fs::copy_file(damaged, path);

    std::string error;
    {
        auto store = SqliteStore::open(path, error);
        ASSERT_TRUE(store) << error;
        store->write("mystage", 7);
        EXPECT_EQ(store->read("mystage"), 7);
        EXPECT_EQ(store->add("mystage", 1), 8);
    }
    auto reopened = SqliteStore::open(path, error);
    ASSERT_TRUE(reopened) << error;
    EXPECT_EQ(reopened->read("mystage"), 8);
    int keptAside = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        keptAside += entry.path().filename().string().rfind("save.db.damaged-", 0) == 0;
    EXPECT_EQ(keptAside, 1);
    reopened.reset();
    fs::remove_all(folder);
}
