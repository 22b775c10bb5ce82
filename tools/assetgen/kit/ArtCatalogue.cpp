/*
 * Turns one entry of the asset list into a finished picture. A search through the modules' tables,
 * in the order they are listed, finds the drawing by name. The entry's words are then split into a
 * language and plain arguments, and the drawing paints on a fresh canvas whose pixels are
 * returned. The argument readers throw ArtError, so a drawing can read what it needs without
 * checking first.
 */
#include "tools/assetgen/kit/ArtCall.h"
#include "tools/assetgen/kit/ArtError.h"

#include <charconv>

namespace {

// One line per module of drawings.
const std::span<const Art> kModules[] = {
    frontEndArt(),
    characterArt(),
    earlyRoomArt(),
    lateRoomArt(),
};

}  // namespace

const std::string& ArtCall::arg(std::size_t index) const {
    if (index >= args.size())
        throw ArtError("drawing '" + entry.art + "' needs at least " + std::to_string(index + 1) + " argument(s)");
    return args[index];
}

int ArtCall::number(std::size_t index) const {
    const std::string& text = arg(index);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parser stops at the first character it can't use, so "12px" reads as 12 without an
    // error; only the end pointer gives it away. An empty text or a number too big for an int sets
    // the error instead.
    if (error != std::errc() || end != text.data() + text.size())
        throw ArtError("argument '" + text + "' of drawing '" + entry.art + "' is not a whole number");
    return value;
}

bool ArtCall::has(std::string_view word) const {
    for (const std::string& argument : args)
        if (argument == word) return true;
    return false;
}

const Art* findArt(std::string_view name) {
    for (std::span<const Art> module : kModules)
        for (const Art& art : module)
            if (art.name == name) return &art;
    return nullptr;
}

std::vector<std::string> unknownDrawings(const AssetList& list) {
    std::vector<std::string> problems;
    for (const AssetEntry& entry : list.entries)
        if (entry.kind == AssetEntry::Kind::Picture && !findArt(entry.art))
            problems.push_back(std::to_string(entry.line) + ": " + entry.file + ": no drawing is called '" + entry.art +
                               "'");
    return problems;
}

Image drawArt(const AssetEntry& entry) {
    const Art* art = findArt(entry.art);
    if (!art) throw ArtError("no drawing is called '" + entry.art + "'");
    ArtCall call{entry, Lang::En, {}};
    for (const std::string& argument : entry.artArgs) {
        // Language words take no index: "3 ko 7" gives args 3 and 7. If several appear, the last
        // one wins.
        if (auto lang = langFromCode(argument))
            call.lang = *lang;
        else
            call.args.push_back(argument);
    }
    Canvas canvas(entry.width, entry.height);
    art->draw(canvas, call);
    return canvas.image();
}
