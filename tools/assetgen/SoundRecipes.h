#pragma once

#include "tools/assetgen/AssetList.h"
#include "tools/assetgen/synth/Recipe.h"

#include <istream>
#include <optional>
#include <string>
#include <vector>

// The recipe table: how every sound of the asset list is made.
struct SoundRecipes {
    std::vector<Recipe> recipes;
    // "LINE: problem" for every line that could not be read; empty when all is well.
    std::vector<std::string> errors;

    const Recipe* find(const std::string& file) const;
};

// Reads the table: "FILE FAMILY PITCH LENGTH [NAME=VALUE ...]", '#' starts a
// comment. PITCH is in Hz or a note name ("C5"), LENGTH in seconds; both are
// "-" for a tune, whose score gives them.
SoundRecipes parseSoundRecipes(std::istream& in);
std::optional<SoundRecipes> loadSoundRecipes(const std::string& path, std::string& problem);
// Every sound of the list needs a recipe, and every recipe a listed sound.
std::vector<std::string> unmatchedRecipes(const AssetList& list, const SoundRecipes& table);
