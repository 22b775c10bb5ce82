// stash-play: runs the real game headless from a script and prints a trace.

#include "backends/sdl/Screenshot.h"
#include "backends/sqlite/SqliteStore.h"
#include "platform/Printable.h"
#include "script/ScriptRunner.h"

#include <iostream>
#include <memory>
#include <string>

#ifndef STASH_ASSET_DIR
// Used only when the build defines no asset directory. Being relative, it resolves against the
// working directory unless --assets replaces it.
#define STASH_ASSET_DIR "assets"
#endif

namespace {

constexpr const char* kUsage =
    "usage: stash-play [--assets DIR] [--store FILE] SCRIPT   (SCRIPT may be - for standard input)\n";

// Returns the exit status 2 so that main can report and leave in one statement; script and store
// files that fail to open end here too.
int usageError(const std::string& message) {
    std::cerr << "stash-play: " << printable(message) << '\n' << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = STASH_ASSET_DIR;
    std::string storePath;
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--assets" || arg == "--store") {
            // The bounds check must come before ++i, which consumes the value. That value is taken
            // as is, so "--store --help" names a store called "--help".
            if (i + 1 >= argc) return usageError(arg + " needs a value");
            (arg == "--assets" ? assets : storePath) = argv[++i];
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            // A lone "-" has size 1, so it falls through and becomes the script path.
            return usageError("unknown option " + arg);
        } else if (scriptPath.empty()) {
            scriptPath = arg;
        } else {
            return usageError("only one script at a time");
        }
    }
    if (scriptPath.empty()) return usageError("no script given");

    Script script;
    if (scriptPath == "-") {
        script = parseScript(std::cin);
    } else {
        std::string problem;
        auto loaded = loadScript(scriptPath, problem);
        if (!loaded) return usageError("cannot read the script " + scriptPath + ": it " + problem);
        script = std::move(*loaded);
    }

    std::unique_ptr<SqliteStore> store;
    // A script with its error set still reaches the runner, but with a null store, so the store
    // file is left unopened.
    if (!storePath.empty() && !script.error) {
        std::string error;
        store = SqliteStore::open(storePath, error);
        if (!store) return usageError("cannot open the store " + storePath + ": " + error);
    }
    // The runner gets a raw pointer; store is declared earlier and therefore destroyed after it.
    ScriptRunner runner(assets, store.get(), std::cout, std::cerr);
    runner.setShotFunction(saveScreenshot);
    return runner.run(script);
}
