/*
 * Reads the text settings of a recipe as numbers, lists or words. The list reader splits at commas
 * and hands each piece to the single-number reader, and the Recipe methods look a setting up by
 * name before parsing it.
 */
#include "tools/assetgen/synth/Recipe.h"

#include <charconv>
#include <cmath>

bool readNumber(const std::string& text, double& number) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    // The number must fill the whole text, so "3x" and "3 " are refused, as are infinities and
    // NaN.
    return error == std::errc() && stop == end && std::isfinite(number);
}

bool readNumbers(const std::string& text, std::vector<double>& numbers) {
    numbers.clear();
    std::size_t start = 0;
    // With <= a trailing comma still yields one last empty piece, which fails to parse; so "1,"
    // and an empty text are both refused.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        double number = 0;
        if (!readNumber(text.substr(start, end - start), number)) return false;
        numbers.push_back(number);
        start = end + 1;
    }
    return !numbers.empty();
}

double Recipe::number(const std::string& name, double fallback) const {
    auto found = settings.find(name);
    double value = fallback;
    if (found != settings.end()) readNumber(found->second, value);
    return value;
}

std::vector<double> Recipe::numbers(const std::string& name, std::vector<double> fallback) const {
    auto found = settings.find(name);
    std::vector<double> values;
    // Parsing into a separate vector keeps the pieces read before a bad one out of the result.
    if (found != settings.end() && readNumbers(found->second, values)) return values;
    return fallback;
}

std::string Recipe::word(const std::string& name, const std::string& fallback) const {
    auto found = settings.find(name);
    return found == settings.end() ? fallback : found->second;
}
