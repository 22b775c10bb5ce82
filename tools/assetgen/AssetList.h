#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

// One file of the pack, as the checked-in list names it.
struct AssetEntry {
    enum class Kind { Picture, Effect, Tune };

    std::string file;
    Kind kind = Kind::Picture;
    int width = 0;
    int height = 0;
    std::string art;  // a picture's drawing, by its name in the catalogue
    std::vector<std::string> artArgs;
    std::string shows;  // what the picture shows, in words
    int line = 0;       // where the list names it
};

struct AssetList {
    std::vector<AssetEntry> entries;
    // "LINE: problem" for every line that could not be read; empty when all is well.
    std::vector<std::string> errors;

    const AssetEntry* find(const std::string& file) const;
};

// Reads the list: "FILE WIDTHxHEIGHT art NAME [ARG ...] [| WHAT IT SHOWS]" or
// "FILE effect|tune", '#' starts a comment. File names must stay inside the pack: relative,
// without "..", and each named once.
AssetList parseAssetList(std::istream& in);
std::optional<AssetList> loadAssetList(const std::string& path, std::string& problem);
