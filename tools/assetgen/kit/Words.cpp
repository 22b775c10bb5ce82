/*
 * Collects the drawing modules' text tables into one array and finds a text by scanning them in
 * order, so when two entries share a key the one in the earlier table wins.
 */
#include "tools/assetgen/kit/Words.h"

#include "tools/assetgen/kit/ArtError.h"

namespace {

// One line per module of drawings.
const std::span<const Words> kTables[] = {
    frontEndWords(),
    earlyRoomWords(),
    lateRoomWords(),
    pageWords(),
};

}  // namespace

std::span<const std::span<const Words>> allWords() {
    return kTables;
}

std::string words(std::string_view key, Lang lang) {
    for (std::span<const Words> table : kTables)
        for (const Words& entry : table) {
            if (entry.key != key) continue;
            // A `lang` outside these three leaves the switch, and the scan goes on towards the
            // throw.
            switch (lang) {
            case Lang::Ko:
                return std::string(entry.ko);
            case Lang::Ja:
                return std::string(entry.ja);
            case Lang::En:
                return std::string(entry.en);
            }
        }
    throw ArtError("no text is called '" + std::string(key) + "'");
}
