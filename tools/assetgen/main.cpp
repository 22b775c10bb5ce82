// Builds the placeholder art and sound pack from the checked-in list:
//   stash-assetgen LIST OUTPUT_DIR STAMP
// Writes every listed file below OUTPUT_DIR, then touches STAMP; on any
// problem it says which line or file and exits 1 without the stamp.

#include "tools/assetgen/AssetList.h"
#include "tools/assetgen/Painter.h"
#include "tools/assetgen/Png.h"
#include "tools/assetgen/Tone.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

bool writeEntry(const AssetEntry& entry, const std::filesystem::path& output) {
    std::filesystem::path path = output / entry.file;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return false;
    if (entry.kind == AssetEntry::Kind::Picture) return writePng(path, paintPicture(entry));
    return writeMp3(path, synthesize(entry));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: stash-assetgen LIST OUTPUT_DIR STAMP\n");
        return 1;
    }
    std::string problem;
    auto list = loadAssetList(argv[1], problem);
    if (!list) {
        std::fprintf(stderr, "stash-assetgen: %s\n", problem.c_str());
        return 1;
    }
    for (const std::string& error : list->errors)
        std::fprintf(stderr, "%s:%s\n", argv[1], error.c_str());
    if (!list->errors.empty()) return 1;

    std::filesystem::path output(argv[2]);
    for (const AssetEntry& entry : list->entries) {
        if (!writeEntry(entry, output)) {
            std::fprintf(stderr, "stash-assetgen: cannot write %s\n", (output / entry.file).string().c_str());
            return 1;
        }
    }
    std::ofstream stamp(argv[3]);
    stamp << list->entries.size() << " files\n";
    std::printf("stash-assetgen: %zu files in %s\n", list->entries.size(), output.string().c_str());
    return stamp ? 0 : 1;
}
