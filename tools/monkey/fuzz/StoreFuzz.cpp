// Fuzzes the opening of the saved game: any bytes as the store's file must
// give a store (the damaged file moved aside) on which reads, writes and
// additions work, and whose values survive reopening.

#include "backends/sqlite/SqliteStore.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "store fuzz: %s\n", what);
    std::abort();
}

// The store warns on standard error about every damaged file it moves
// aside; quiet here, unless STASH_FUZZ_VERBOSE is set to see a failing input.
class QuietStderr {
public:
    QuietStderr() {
        if (std::getenv("STASH_FUZZ_VERBOSE")) return;
        m_saved = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(null);
    }
    ~QuietStderr() {
        if (m_saved < 0) return;
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int m_saved = -1;
};

std::unique_ptr<SqliteStore> openQuietly(const std::filesystem::path& file, std::string& error) {
    QuietStderr quiet;
    return SqliteStore::open(file, error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("stash-store-fuzz-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "savedata.db";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    std::string error;
    {
        auto store = openQuietly(file, error);
        check(store != nullptr, "no store from a damaged file");
        store->write("mystage", 7);
        check(store->read("mystage") == 7, "a write that does not read back");
        check(store->add("mystage", 3) == 10 && store->read("mystage") == 10, "an addition that does not add");
        check(store->add("lv15plus", INT_MAX) == store->read("lv15plus"), "an addition that reports another sum");
        check(store->add("backbuttoncnt", -store->read("backbuttoncnt")) == 0, "a lock that does not clear");
        check(store->read("nosuchkey") == 0, "a missing key that does not read 0");
    }
    {
        auto again = openQuietly(file, error);
        check(again != nullptr, "the store does not open a second time");
        check(again->read("mystage") == 10, "a value lost on reopening");
        check(again->read("backbuttoncnt") == 0, "a cleared lock lost on reopening");
    }
    std::filesystem::remove_all(folder);
    return 0;
}
