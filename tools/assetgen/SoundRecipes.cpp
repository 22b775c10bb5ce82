/*
 * Reads the recipe table line by line and checks it against the asset list. Each line loses its
 * comment, is split into words and is checked against its family; it then becomes either a recipe
 * or a numbered error, so one run reports the bad lines together. Only recipes that passed reach
 * the table, and the comparison with the asset list relies on that.
 */
#include "tools/assetgen/SoundRecipes.h"

#include "tools/assetgen/synth/Families.h"
#include "tools/assetgen/synth/Wave.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace {

constexpr double kLongestSeconds = 60.0;

// FNV-1a: the same name always sounds the same, different names differ.
std::uint32_t hashOf(const std::string& text) {
    // Each byte is mixed in before the multiplication, which wraps at 32 bits. The unsigned char
    // keeps bytes above 127 from being sign-extended. Any change here alters the seed of the
    // recipes.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

// A note name is tried first and is not held to the range; a plain number must lie between 20 Hz
// and 0.45 of the sample rate, a little under the highest frequency the samples can carry.
bool readPitch(const std::string& text, double& pitch) {
    pitch = noteFrequency(text.data(), text.size());
    if (pitch > 0) return true;
    return readNumber(text, pitch) && pitch >= 20 && pitch <= 0.45 * kSampleRate;
}

std::string readSettings(std::istringstream& words, const Family& family, Recipe& recipe) {
    std::string word;
    while (words >> word) {
        // Split at the first '=', so "a=b=c" is the setting "a" with the value "b=c". A word
        // starting with '=' has no name and is refused.
        auto equals = word.find('=');
        if (equals == std::string::npos || equals == 0) return "'" + word + "' is not NAME=VALUE";
        std::string name = word.substr(0, equals), value = word.substr(equals + 1);
        auto setting = std::find_if(family.settings.begin(), family.settings.end(),
                                    [&](const Setting& s) { return name == s.name; });
        if (setting == family.settings.end())
            return "the " + std::string(family.name) + " family has no setting '" + name + "'";
        if (std::string problem = checkSetting(*setting, value); !problem.empty()) return name + ": " + problem;
        // emplace leaves an existing entry alone and says so, which is how a repeated name is
        // noticed.
        if (!recipe.settings.emplace(name, value).second) return "'" + name + "' is set twice";
    }
    return "";
}

// An empty string when the line is one recipe.
std::string readRecipe(const std::string& text, Recipe& recipe) {
    std::istringstream words(text);
    std::string pitch, length;
    words >> recipe.file;
    if (!recipe.file.ends_with(".mp3")) return "'" + recipe.file + "' is not a sound file";
    if (!(words >> recipe.family >> pitch >> length)) return "'" + recipe.file + "' needs FAMILY PITCH LENGTH";
    const Family* family = findFamily(recipe.family);
    if (!family) return "unknown family '" + recipe.family + "'";
    // A timed family needs both values, with a length above 0 and up to 60 seconds inclusive. The
    // others must have '-' in both places, so that a number that would be ignored is reported.
    if (family->timed) {
        if (!readPitch(pitch, recipe.pitch)) return "pitch '" + pitch + "' is neither Hz nor a note such as C5";
        if (!readNumber(length, recipe.seconds) || recipe.seconds <= 0 || recipe.seconds > kLongestSeconds)
            return "length '" + length + "' is not seconds within 0.." + std::to_string(int(kLongestSeconds));
    } else if (pitch != "-" || length != "-") {
        return "a " + recipe.family + " takes its pitch and length from its score: write '- -'";
    }
    recipe.seed = hashOf(recipe.file);
    std::string problem = readSettings(words, *family, recipe);
    // Has to follow readSettings, which is where the score's name comes from.
    if (problem.empty() && !family->timed && recipe.word("score", "").empty()) problem = "a tune needs score=NAME";
    return problem;
}

}  // namespace

// The pointer goes into the recipes vector and is good only until that vector changes.
const Recipe* SoundRecipes::find(const std::string& file) const {
    for (const Recipe& recipe : recipes)
        if (recipe.file == file) return &recipe;
    return nullptr;
}

SoundRecipes parseSoundRecipes(std::istream& in) {
    SoundRecipes table;
    std::set<std::string> seen;
    std::string text;
    // Blank and comment lines are counted too, so the number in an error matches the line in the
    // file.
    for (int line = 1; std::getline(in, text); ++line) {
        // Cuts at a '#' anywhere, even inside a word: "score=a#b" is read as "score=a".
        if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
        Recipe recipe;
        recipe.line = line;
        std::string problem = readRecipe(text, recipe);
        // Only a line that read well claims its name, so a faulty line does not make a later
        // correct one a duplicate. Of two good ones the first is kept.
        if (problem.empty() && !seen.insert(recipe.file).second) problem = "'" + recipe.file + "' has two recipes";
        if (problem.empty())
            table.recipes.push_back(std::move(recipe));
        else
            table.errors.push_back(std::to_string(line) + ": " + problem);
    }
    return table;
}

// Nothing is returned only when the file cannot be opened; bad lines come back in the table's
// errors and leave problem as it was.
std::optional<SoundRecipes> loadSoundRecipes(const std::string& path, std::string& problem) {
    std::ifstream in(path);
    if (!in) {
        problem = path + ": cannot be read";
        return std::nullopt;
    }
    return parseSoundRecipes(in);
}

std::vector<std::string> unmatchedRecipes(const AssetList& list, const SoundRecipes& table) {
    std::vector<std::string> problems;
    for (const AssetEntry& entry : list.entries)
        if (entry.kind != AssetEntry::Kind::Picture && !table.find(entry.file))
            problems.push_back(entry.file + " has no recipe");
    for (const Recipe& recipe : table.recipes) {
        const AssetEntry* entry = list.find(recipe.file);
        if (!entry || entry->kind == AssetEntry::Kind::Picture)
            problems.push_back(std::to_string(recipe.line) + ": " + recipe.file + " is not a sound of the asset list");
        else if ((entry->kind == AssetEntry::Kind::Tune) != !findFamily(recipe.family)->timed)
            problems.push_back(std::to_string(recipe.line) + ": " + recipe.file + " is listed as " +
                               (entry->kind == AssetEntry::Kind::Tune ? "a tune" : "an effect") +
                               " but its family is " + recipe.family);
    }
    return problems;
}
