#pragma once

#include "platform/Pictures.h"

#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>

// The game's picture and sound files, named by paths relative to one folder.
// Picture sizes come from the PNG header alone, so no decoder is needed.
class AssetFolder final : public Pictures {
public:
    explicit AssetFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return m_root; }
    std::filesystem::path pathOf(const std::string& file) const;
    Size sizeOf(const std::string& file) override;
    // Prints one warning per file and kind of trouble, however often it is asked.
    void warnOnce(const std::string& file, const std::string& problem);

private:
    std::filesystem::path m_root;
    std::unordered_map<std::string, Size> m_sizes;
    std::set<std::string> m_warned;
};

// The width and height in a PNG file's header, or nothing if it is not a PNG.
bool readPngSize(const std::filesystem::path& path, Size& size);
