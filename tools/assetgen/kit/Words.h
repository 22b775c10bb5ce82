#pragma once

#include "tools/assetgen/kit/Lang.h"

#include <span>
#include <string>
#include <string_view>

// Every text the pack draws, in English, Korean and Japanese: each module of
// drawings keeps the texts of its pictures in a table of its own beside them.
// The browser game's page takes its words from a table here too, so the
// game and its page speak the same three languages.
struct Words {
    std::string_view key;
    std::string_view en;
    std::string_view ko;
    std::string_view ja;
};

std::span<const Words> frontEndWords();
std::span<const Words> earlyRoomWords();
std::span<const Words> lateRoomWords();
// The browser game's page around the canvas (kit/PageWords.cpp).
std::span<const Words> pageWords();

// Every module's table, for lookups and checks.
std::span<const std::span<const Words>> allWords();
// The text under `key` in `lang`; throws ArtError for a key no table has.
std::string words(std::string_view key, Lang lang);
