#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

// One file of the placeholder pack, as the checked-in list names it.
struct AssetBox {
    int x = 0;  // from the picture's bottom-left corner, like the game's points
    int y = 0;
    int width = 0;
    int height = 0;
};

struct AssetEntry {
    enum class Kind { Picture, Effect, Tune };
    enum class Drawing { Plain, Dark, Boxes, Maze, Ladder, ColourBar, SafeCode, Coin, Art };

    std::string file;
    Kind kind = Kind::Picture;
    int width = 0;
    int height = 0;
    Drawing drawing = Drawing::Plain;
    std::vector<AssetBox> boxes;  // Boxes
    int maze = 0;                 // Maze: the stage whose walls are drawn (2 or 10)
    int ladder = 0;               // Ladder: the variant whose rungs are drawn
    std::string art;              // Art: the drawing's name in the catalogue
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

// Reads the list: "FILE WIDTHxHEIGHT [DRAWING ...] [| WHAT IT SHOWS]" or
// "FILE effect|tune", '#' starts a comment. File names must stay inside the pack: relative,
// without "..", and each named once.
AssetList parseAssetList(std::istream& in);
std::optional<AssetList> loadAssetList(const std::string& path, std::string& problem);
