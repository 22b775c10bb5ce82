/*
 * Each folder comes from its own environment variable when that holds an absolute path, and
 * otherwise from a fixed path under HOME.
 */
#include "desktop/UserFolders.h"

#include <cstdlib>

namespace {

std::filesystem::path baseFolder(const char* variable, const char* underHome) {
    const std::filesystem::path set = absolutePathFromEnvironment(variable);
    if (!set.empty()) return set;
    const std::filesystem::path home = absolutePathFromEnvironment("HOME");
    // An empty home is returned as it is: joining it would give the relative path ".local/share",
    // which depends on the working directory.
    return home.empty() ? home : home / underHome;
}

}  // namespace

std::filesystem::path absolutePathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    const std::filesystem::path path = value ? value : "";
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path dataHome() {
    return baseFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path configHome() {
    return baseFolder("XDG_CONFIG_HOME", ".config");
}
