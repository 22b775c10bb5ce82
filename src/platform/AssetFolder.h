#pragma once

#include "platform/Pictures.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>

// The game's picture and sound files, named by paths relative to one folder.
// Picture sizes come from the PNG header alone, so no decoder is needed; a
// picture whose header is refused has size 0 x 0 and must not be decoded.
class AssetFolder final : public Pictures {
public:
    explicit AssetFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return m_root; }
    std::filesystem::path pathOf(const std::string& file) const;
    Size sizeOf(const std::string& file) override;
    // Prints one warning per file and kind of trouble, however often it is asked.
    void warnOnce(const std::string& file, const std::string& problem);
    // Told of a sound picture each time it is named (a sprite made with it,
    // or given it), before it is drawn: one let go since it was last shown
    // is decoded ahead again.
    void setPictureListener(std::function<void(const std::string&)> listener) { m_listener = std::move(listener); }

private:
    std::filesystem::path m_root;
    std::unordered_map<std::string, Size> m_sizes;
    std::set<std::string> m_warned;
    std::function<void(const std::string&)> m_listener;
};

// Far more than any picture of the game (the largest fills the 640 x 1136
// design area, 727040 pixels), and still little enough to decode anywhere
// (16 MB of pixels): a header that claims more is refused before any
// decoding.
inline constexpr std::uint32_t kLargestPictureSide = 4096;
inline constexpr std::uint64_t kLargestPicturePixels = 2048 * 2048;

// NotAFile: a pipe, a device or a folder stands under the picture's name.
enum class PictureHeader { Readable, NotAPng, NotAFile, TooLarge };

// The width and height in a PNG file's header. Readable only for a PNG whose
// sides are 1 to kLargestPictureSide pixels and that has at most
// kLargestPicturePixels; size is set for TooLarge too.
PictureHeader readPictureHeader(const std::filesystem::path& path, Size& size);
// The same for the plain file open on fd, read from where it stands.
PictureHeader readPictureHeader(int fd, Size& size);
// The same, true only for Readable.
bool readPngSize(const std::filesystem::path& path, Size& size);
