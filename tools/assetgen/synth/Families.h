#pragma once

#include "tools/assetgen/synth/Recipe.h"
#include "tools/assetgen/synth/Wave.h"

#include <string>
#include <vector>

// What a family's setting holds.
enum class SettingKind { Number, Numbers, Vowels, Shape, Score };

// One setting of a family: the one place its default and its meaning are
// written (the head of sounds.txt repeats them, checked against these rows).
// A number (or each of a list) must lie within low..high, where the
// family's sound stays a sound: no zero-width filter, no pitch gliding
// below nothing, no count of hours.
struct Setting {
    const char* name;
    SettingKind kind;
    const char* fallback;  // the default, as a recipe would write it; null: the recipe must set it
    const char* meaning;
    double low = 0;
    double high = 0;
};

// A kind of sound the synthesizer makes; each recipe names one.
struct Family {
    const char* name;
    bool timed;  // false: the length comes from the family (a tune's score), not the recipe
    Wave (*make)(const Recipe& recipe);
    std::vector<Setting> settings;
};

const Family* findFamily(const std::string& name);
const std::vector<Family>& allFamilies();
// What is wrong with one setting's value for its kind, or an empty string.
std::string checkSetting(const Setting& setting, const std::string& value);
// Whether the recipe's sound is played looped (a tune whose score loops).
bool loops(const Recipe& recipe);
// The recipe's sound before it is levelled: its family's making.
Wave render(const Recipe& recipe);
