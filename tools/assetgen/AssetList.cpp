/*
 * Turns the text list of the pack's files into entries and errors. parseAssetList strips comments
 * and descriptions from each line and hands the rest to readEntry, which checks it word by word; a
 * problem travels back as a string, empty meaning success. A bad line costs only itself, so one
 * pass gathers the errors of the whole list.
 */
#include "tools/assetgen/AssetList.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace {

constexpr int kLargestSide = 4096;

// The number must fill the whole text: "12a" stops early and fails, as do an empty text and a
// number too large for int. A minus sign passes here, so readSize checks the range.
bool readInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

// Splits at the first 'x': "640x480" gives 640 and 480, while "1x2x3" fails because "2x3" is no
// number.
bool readSize(const std::string& text, int& width, int& height) {
    auto cross = text.find('x');
    if (cross == std::string::npos) return false;
    return readInt(text.substr(0, cross), width) && readInt(text.substr(cross + 1), height) && width > 0 &&
           height > 0 && width <= kLargestSide && height <= kLargestSide;
}

// The pack is written below one folder: a name must not climb out of it.
bool staysInsidePack(const std::string& file) {
    // A trailing slash is tested here because getline yields no empty last part for it.
    if (file.empty() || file.front() == '/' || file.back() == '/' || file.find('\\') != std::string::npos) return false;
    std::istringstream parts(file);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

bool endsWith(const std::string& text, const std::string& tail) {
    // The length test comes first, since the unsigned subtraction would wrap for a text shorter
    // than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Reads the drawing after a picture's size; an empty string when it is fine.
std::string readDrawing(std::istringstream& words, AssetEntry& entry) {
    std::string drawing;
    if (!(words >> drawing)) return "a picture needs its drawing: art NAME";
    if (drawing != "art") return "unknown drawing '" + drawing + "': a picture is drawn by art NAME";
    if (!(words >> entry.art)) return "art needs the drawing's name";
    std::string argument;
    while (words >> argument)
        entry.artArgs.push_back(argument);
    return "";
}

// An empty string when the line describes one file.
std::string readEntry(const std::string& text, AssetEntry& entry) {
    std::istringstream words(text);
    std::string what;
    // When no word is left the name stays empty, which staysInsidePack refuses.
    words >> entry.file;
    if (!staysInsidePack(entry.file)) return "'" + entry.file + "' is not a relative path inside the pack";
    if (!(words >> what)) return "'" + entry.file + "' needs a size or a sound kind";
    if (endsWith(entry.file, ".mp3")) {
        if (what != "effect" && what != "tune") return "a sound is an effect or a tune, not '" + what + "'";
        entry.kind = what == "effect" ? AssetEntry::Kind::Effect : AssetEntry::Kind::Tune;
        if (words >> what) return "unexpected '" + what + "' after the sound kind";
        return "";
    }
    if (!endsWith(entry.file, ".png")) return "'" + entry.file + "' is neither a .png nor an .mp3";
    if (!readSize(what, entry.width, entry.height))
        return "size '" + what + "' is not WIDTHxHEIGHT within 1.." + std::to_string(kLargestSide);
    return readDrawing(words, entry);
}

}  // namespace

// The pointer leads into entries and holds only until that vector changes.
const AssetEntry* AssetList::find(const std::string& file) const {
    for (const AssetEntry& entry : entries)
        if (entry.file == file) return &entry;
    return nullptr;
}

AssetList parseAssetList(std::istream& in) {
    AssetList list;
    std::set<std::string> seen;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        // Cut before the bar is looked for, so a '#' inside a description ends it too.
        if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
        AssetEntry entry;
        entry.line = line;
        if (auto bar = text.find('|'); bar != std::string::npos) {
            auto start = text.find_first_not_of(" \t", bar + 1), end = text.find_last_not_of(" \t\r");
            if (start != std::string::npos) entry.shows = text.substr(start, end - start + 1);
            text.erase(bar);
        }
        std::string problem = readEntry(text, entry);
        // Only a line that read well claims its name; a faulty line does not make a later good one
        // a duplicate.
        if (problem.empty() && !seen.insert(entry.file).second) problem = "'" + entry.file + "' is listed twice";
        if (problem.empty())
            list.entries.push_back(std::move(entry));
        else
            list.errors.push_back(std::to_string(line) + ": " + problem);
    }
    return list;
}

// Only a file that cannot be opened gives nullopt; faulty lines are left in the list's errors for
// the caller to check.
std::optional<AssetList> loadAssetList(const std::string& path, std::string& problem) {
    std::ifstream in(path);
    if (!in) {
        problem = path + ": cannot be read";
        return std::nullopt;
    }
    return parseAssetList(in);
}
