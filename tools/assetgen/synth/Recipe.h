#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// How one sound is made: a family of sounds, its pitch in Hz, its length in
// seconds and the family's own settings by name, as the recipe table gives
// them.
struct Recipe {
    std::string file;
    std::string family;
    double pitch = 0.0;
    double seconds = 0.0;
    std::map<std::string, std::string> settings;
    std::uint32_t seed = 1;  // the same recipe makes the same sound every build
    int line = 0;            // where the table names it

    double number(const std::string& name, double fallback) const;
    std::vector<double> numbers(const std::string& name, std::vector<double> fallback) const;
    std::string word(const std::string& name, const std::string& fallback) const;
    // A setting the recipe holds (its family's default filled in when it is
    // rendered): 0, none or empty otherwise.
    double number(const std::string& name) const { return number(name, 0.0); }
    std::vector<double> numbers(const std::string& name) const { return numbers(name, {}); }
    std::string word(const std::string& name) const { return word(name, ""); }
};

// A comma-separated list of numbers such as "1,1.3,0.8"; false if it is not one.
bool readNumbers(const std::string& text, std::vector<double>& numbers);
bool readNumber(const std::string& text, double& number);
