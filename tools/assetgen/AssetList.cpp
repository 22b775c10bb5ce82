/*
 * Turns the text of the asset list into entries, gathering a message for each bad line instead of
 * stopping at the first. parseAssetList strips the comment and the description from a line, then
 * readEntry takes the file name and the size or sound kind, and hands a picture's remaining words
 * to readDrawing. Both read from one stream of words, so each must consume exactly its own part.
 * An empty string from either means success, and an entry with a problem never reaches the list.
 */
#include "tools/assetgen/AssetList.h"

#include "stages/LadderRungs.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace {

constexpr int kLargestSide = 4096;

// The whole text must be a number: from_chars stops at the first foreign character, so "12a"
// leaves stop short of end, and it takes no leading space or plus sign.
bool readInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

bool readSize(const std::string& text, int& width, int& height) {
    auto cross = text.find('x');
    if (cross == std::string::npos) return false;
    // Splitting at the first x turns "64x64x2" into "64" and "64x2", and readInt refuses the
    // second.
    return readInt(text.substr(0, cross), width) && readInt(text.substr(cross + 1), height) && width > 0 &&
           height > 0 && width <= kLargestSide && height <= kLargestSide;
}

bool readBox(const std::string& text, AssetBox& box) {
    std::istringstream fields(text);
    std::string x, y, width, height;
    // The last getline has no comma delimiter, so a fifth field stays attached to the height and
    // fails as a number: "1,2,3,4,5" gives "4,5".
    if (!std::getline(fields, x, ',') || !std::getline(fields, y, ',') || !std::getline(fields, width, ',') ||
        !std::getline(fields, height))
        return false;
    return readInt(x, box.x) && readInt(y, box.y) && readInt(width, box.width) && readInt(height, box.height) &&
           box.width > 0 && box.height > 0;
}

// The pack is written below one folder: a name must not climb out of it.
bool staysInsidePack(const std::string& file) {
    // A trailing slash is checked here because getline yields no empty part after it; "a//b" does
    // yield one and is caught in the loop.
    if (file.empty() || file.front() == '/' || file.back() == '/' || file.find('\\') != std::string::npos) return false;
    std::istringstream parts(file);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Reads the drawing words after a picture's size; an empty string when they are fine.
std::string readDrawing(std::istringstream& words, AssetEntry& entry) {
    std::string drawing;
    // With no word here the entry keeps its default, a plain picture.
    if (!(words >> drawing)) return "";
    std::string argument;
    if (drawing == "dark") {
        entry.drawing = AssetEntry::Drawing::Dark;
    } else if (drawing == "colourbar") {
        entry.drawing = AssetEntry::Drawing::ColourBar;
    } else if (drawing == "safecode") {
        entry.drawing = AssetEntry::Drawing::SafeCode;
    } else if (drawing == "coin") {
        entry.drawing = AssetEntry::Drawing::Coin;
    } else if (drawing == "boxes") {
        entry.drawing = AssetEntry::Drawing::Boxes;
        // Boxes take every remaining word, hence the early return past the check for leftovers.
        while (words >> argument) {
            AssetBox box;
            if (!readBox(argument, box)) return "box '" + argument + "' is not X,Y,W,H";
            entry.boxes.push_back(box);
        }
        if (entry.boxes.empty()) return "boxes needs at least one X,Y,W,H";
        return "";
    } else if (drawing == "art") {
        entry.drawing = AssetEntry::Drawing::Art;
        if (!(words >> entry.art)) return "art needs the drawing's name";
        while (words >> argument)
            entry.artArgs.push_back(argument);
        return "";
    } else if (drawing == "maze") {
        entry.drawing = AssetEntry::Drawing::Maze;
        if (!(words >> argument) || (argument != "stage2" && argument != "stage10"))
            return "maze needs stage2 or stage10";
        entry.maze = argument == "stage2" ? 2 : 10;
    } else if (drawing == "ladder") {
        entry.drawing = AssetEntry::Drawing::Ladder;
        if (!(words >> argument) || !readInt(argument, entry.ladder) || entry.ladder < 0 ||
            entry.ladder >= static_cast<int>(kLadderVariants.size()))
            return "ladder needs a variant from 0 to " + std::to_string(kLadderVariants.size() - 1);
    } else {
        return "unknown drawing '" + drawing + "'";
    }
    if (words >> argument) return "unexpected '" + argument + "' after the drawing";
    return "";
}

// An empty string when the line describes one file.
std::string readEntry(const std::string& text, AssetEntry& entry) {
    std::istringstream words(text);
    std::string what;
    // A line with only a description leaves the name empty, and staysInsidePack refuses that.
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

const AssetEntry* AssetList::find(const std::string& file) const {
    // The pointer aims into the entries vector, so it holds only until that vector changes or the
    // list is destroyed.
    for (const AssetEntry& entry : entries)
        if (entry.file == file) return &entry;
    return nullptr;
}

AssetList parseAssetList(std::istream& in) {
    AssetList list;
    std::set<std::string> seen;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        // Comments go first, so a # inside a description cuts it short as well.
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
        // Only a line that read well claims its name, so a bad line followed by a good one for the
        // same file is not a duplicate.
        if (problem.empty() && !seen.insert(entry.file).second) problem = "'" + entry.file + "' is listed twice";
        if (problem.empty())
            list.entries.push_back(std::move(entry));
        else
            list.errors.push_back(std::to_string(line) + ": " + problem);
    }
    return list;
}

std::optional<AssetList> loadAssetList(const std::string& path, std::string& problem) {
    std::ifstream in(path);
    // Only a file that cannot be opened gives nullopt; bad lines still give a list, with its
    // errors filled.
    if (!in) {
        problem = path + ": cannot be read";
        return std::nullopt;
    }
    return parseAssetList(in);
}
