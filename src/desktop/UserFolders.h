#pragma once

#include <filesystem>

// The user's folders by the XDG base directory rules: a variable that is
// unset, empty or not an absolute path is ignored, as is such a HOME.

// The absolute path the environment variable holds; empty otherwise.
std::filesystem::path absolutePathFromEnvironment(const char* name);
// XDG_DATA_HOME, else ~/.local/share; empty when neither is known.
std::filesystem::path dataHome();
// XDG_CONFIG_HOME, else ~/.config; empty when neither is known.
std::filesystem::path configHome();
