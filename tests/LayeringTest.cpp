// The house's layering: a folder includes only folders above it in README's
// Layout list (its own row included), so the engine never learns of a
// backend and no tool is reached from the game.

#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = STASH_SOURCE_DIR;

struct Layer {
    std::string_view folder;
    int row;
};

// README's Layout list, top first; folders on one row may include each other.
constexpr std::array<Layer, 22> kLayers{{
    {"src/platform", 0},
    {"src/state", 1},
    {"src/audio", 1},
    {"src/ui", 2},
    {"src/screens", 3},
    {"src/stage_framework", 4},
    {"src/stages", 5},
    {"src/focus", 6},
    {"src/app", 6},
    {"src/backends/headless", 7},
    {"src/backends/sqlite", 8},
    {"src/backends/sdl", 9},
    {"src/script", 10},
    {"src/desktop", 11},
    {"src/web", 12},
    {"tools/play", 13},
    {"tools/assetgen", 14},
    {"tools/monkey", 15},
    {"packaging", 16},
    {"tests", 17},
    {"tests/web", 18},
    {"third_party", 19},
}};

// The row of the deepest listed folder holding `file` (relative to the root).
std::optional<int> rowOf(const fs::path& file) {
    const std::string path = file.generic_string();
    std::optional<int> row;
    std::size_t longest = 0;
    for (const Layer& layer : kLayers) {
        const std::string folder = std::string(layer.folder) + "/";
        if (path.rfind(folder, 0) == 0 && folder.size() > longest) {
            longest = folder.size();
            row = layer.row;
        }
    }
    return row;
}

// Includes name a file from the root ("tools/...") or from src/ ("ui/...").
std::optional<fs::path> resolve(const std::string& include) {
    for (const fs::path& base : {kRoot, kRoot / "src"})
        if (fs::exists(base / include)) return fs::relative(base / include, kRoot);
    return std::nullopt;
}

TEST(Layering, NoFolderIncludesOneBelowIt) {
    const std::regex quoted(R"re(^\s*#\s*include\s+"([^"]+)")re");
    for (const char* top : {"src", "tools", "tests"}) {
        for (const auto& item : fs::recursive_directory_iterator(kRoot / top)) {
            const fs::path& path = item.path();
            if (!item.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
            if (path.generic_string().find("/node_modules/") != std::string::npos) continue;
            const fs::path file = fs::relative(path, kRoot);
            const std::optional<int> row = rowOf(file);
            if (!row) continue;
            std::ifstream in(path);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch match;
                if (!std::regex_search(line, match, quoted)) continue;
                const std::optional<fs::path> included = resolve(match[1]);
                if (!included) continue;
                const std::optional<int> includedRow = rowOf(*included);
                EXPECT_TRUE(!includedRow || *includedRow <= *row)
                    << file.generic_string() << ":" << number << " includes " << match[1]
                    << ", which lies below it in the layout";
            }
        }
    }
}

}  // namespace
