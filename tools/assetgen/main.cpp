// Builds the picture and sound pack from the checked-in list:
//   stash-assetgen LIST OUTPUT_DIR STAMP
// Writes every listed file below OUTPUT_DIR, then touches STAMP; on any
// problem it names the line or file and exits 1 without the stamp. The
// sounds are made by the recipes of sounds.txt beside the list.
//   stash-assetgen --sheet FOLDER FILE.png [--lang en|ko|ja] [--list LIST]
// draws a contact sheet of one folder for review instead.

#include "tools/assetgen/AssetList.h"
#include "tools/assetgen/Png.h"
#include "tools/assetgen/SoundRecipes.h"
#include "tools/assetgen/Tone.h"
#include "tools/assetgen/kit/ArtCall.h"
#include "tools/assetgen/kit/ArtError.h"
#include "tools/assetgen/kit/Sheet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <system_error>

namespace {

// A message as it may be printed: control bytes of a damaged list (an escape
// sequence would act on the terminal) shown as \xNN.
std::string shown(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c != 0x7f) {
            out += char(c);
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
        out += escaped;
    }
    return out;
}

// Pictures are drawn one after another here (Cairo and Pango stay on this
// thread) and stored by a few writers beside it: packing a picture into its
// palette takes longer than drawing it.
class Writers final {
public:
    void add(std::filesystem::path path, Image image) {
        if (m_pending.size() == kWriters) finishOldest();
        auto written =
            std::async(std::launch::async, [path, image = std::move(image)] { return writePng(path, image); });
        m_pending.push_back({std::move(path), std::move(written)});
    }
    // Waits for every write; false when one failed (named on standard error).
    bool finish() {
        while (!m_pending.empty())
            finishOldest();
        return m_allWritten;
    }

private:
    static constexpr std::size_t kWriters = 4;
    struct Pending {
        std::filesystem::path path;
        std::future<bool> written;
    };

    void finishOldest() {
        Pending& oldest = m_pending.front();
        if (!oldest.written.get()) {
            std::fprintf(stderr, "stash-assetgen: cannot write %s\n", oldest.path.string().c_str());
            m_allWritten = false;
        }
        m_pending.pop_front();
    }

    std::deque<Pending> m_pending;
    bool m_allWritten = true;
};

bool writeEntry(const AssetEntry& entry, const SoundRecipes& sounds, const std::filesystem::path& output,
                Writers& writers) {
    std::filesystem::path path = output / entry.file;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return false;
    if (entry.kind == AssetEntry::Kind::Picture) {
        writers.add(path, drawArt(entry));
        return true;
    }
    return writeMp3(path, synthesize(*sounds.find(entry.file)));
}

std::optional<AssetList> readList(const char* path) {
    std::string problem;
    auto list = loadAssetList(path, problem);
    if (!list) {
        std::fprintf(stderr, "stash-assetgen: %s\n", shown(problem).c_str());
        return std::nullopt;
    }
    for (const std::string& error : list->errors)
        std::fprintf(stderr, "%s:%s\n", path, shown(error).c_str());
    // A drawing the catalogue lacks stops the pack before anything is drawn.
    const std::vector<std::string> unknown = unknownDrawings(*list);
    for (const std::string& problem : unknown)
        std::fprintf(stderr, "%s:%s\n", path, shown(problem).c_str());
    if (!list->errors.empty() || !unknown.empty()) return std::nullopt;
    return list;
}

int usage() {
    std::fprintf(stderr,
                 "usage: stash-assetgen LIST OUTPUT_DIR STAMP\n"
                 "       stash-assetgen --sheet FOLDER FILE.png [--lang en|ko|ja] [--list LIST]\n");
    return 1;
}

int sheet(int argc, char** argv) {
    if (argc < 4) return usage();
    const char* listPath = STASH_ASSET_LIST;
    std::optional<Lang> only;
    for (int i = 4; i < argc; i += 2) {
        if (i + 1 >= argc) return usage();
        if (std::strcmp(argv[i], "--list") == 0) {
            listPath = argv[i + 1];
        } else if (std::strcmp(argv[i], "--lang") == 0 && langFromCode(argv[i + 1])) {
            only = langFromCode(argv[i + 1]);
        } else {
            return usage();
        }
    }
    auto list = readList(listPath);
    if (!list) return 1;
    if (!writePng(argv[3], contactSheet(*list, argv[2], only))) {
        std::fprintf(stderr, "stash-assetgen: cannot write %s\n", argv[3]);
        return 1;
    }
    std::printf("stash-assetgen: sheet of %s in %s\n", argv[2], argv[3]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--sheet") == 0) return sheet(argc, argv);
    if (argc != 4) return usage();
    // The stamp says the pack is whole: it goes before anything is written,
    // so a run that fails leaves none beside a mixed pack.
    std::error_code removed;
    std::filesystem::remove(argv[3], removed);
    auto list = readList(argv[1]);
    if (!list) return 1;

    // Every recipe beside the list needs its listed sound, whatever the list
    // holds; a list of pictures alone with no recipes beside it needs none.
    bool namesSounds = std::any_of(list->entries.begin(), list->entries.end(),
                                   [](const AssetEntry& entry) { return entry.kind != AssetEntry::Kind::Picture; });
    std::string recipesPath = (std::filesystem::path(argv[1]).parent_path() / "sounds.txt").string();
    std::string problem;
    std::error_code absent;
    bool hasRecipes = namesSounds || std::filesystem::exists(recipesPath, absent);
    auto sounds = hasRecipes ? loadSoundRecipes(recipesPath, problem) : SoundRecipes{};
    if (!sounds) {
        std::fprintf(stderr, "stash-assetgen: %s\n", shown(problem).c_str());
        return 1;
    }
    for (const std::string& error : sounds->errors)
        std::fprintf(stderr, "%s:%s\n", recipesPath.c_str(), shown(error).c_str());
    std::vector<std::string> unmatched = unmatchedRecipes(*list, *sounds);
    for (const std::string& mismatch : unmatched)
        std::fprintf(stderr, "%s: %s\n", recipesPath.c_str(), shown(mismatch).c_str());
    if (!sounds->errors.empty() || !unmatched.empty()) return 1;

    std::filesystem::path output(argv[2]);
    int failed = 0;
    Writers writers;
    for (const AssetEntry& entry : list->entries) {
        try {
            if (!writeEntry(entry, *sounds, output, writers)) {
                std::fprintf(stderr, "stash-assetgen: cannot write %s\n", (output / entry.file).string().c_str());
                return 1;
            }
        } catch (const ArtError& error) {
            std::fprintf(stderr, "%s:%d: %s: %s\n", argv[1], entry.line, shown(entry.file).c_str(),
                         shown(error.what()).c_str());
            ++failed;
        }
    }
    if (!writers.finish() || failed > 0) return 1;
    std::ofstream stamp(argv[3]);
    stamp << list->entries.size() << " files\n";
    std::printf("stash-assetgen: %zu files in %s\n", list->entries.size(), output.string().c_str());
    return stamp ? 0 : 1;
}
