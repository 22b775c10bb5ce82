#pragma once

#include <optional>
#include <string_view>

// The languages a text picture is drawn in: the default (English), Korean
// and Japanese, as the game chooses its variants.
enum class Lang { En, Ko, Ja };

inline constexpr Lang kLangs[] = {Lang::En, Lang::Ko, Lang::Ja};

std::string_view langCode(Lang lang);
std::optional<Lang> langFromCode(std::string_view code);
