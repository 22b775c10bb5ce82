/*
 * Answers how large a picture is from the first 24 bytes of its file, and remembers the answer by
 * name. A first request goes through the header readers, which sort the file into readable, not a
 * PNG, not a plain file or too large; the last three leave a warning and a size of 0 x 0. Later
 * requests come from the cache without touching the disk. The listener hears of a readable picture
 * on every request, cached or not.
 */
#include "platform/AssetFolder.h"

#include "platform/Printable.h"
#include "platform/RegularFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <system_error>
#include <unistd.h>

AssetFolder::AssetFolder(std::filesystem::path root) : m_root(std::move(root)) {}

std::filesystem::path AssetFolder::pathOf(const std::string& file) const {
    return m_root / file;
}

Size AssetFolder::sizeOf(const std::string& file) {
    if (auto it = m_sizes.find(file); it != m_sizes.end()) {
        // A width of 0 marks a picture refused earlier, which the listener must not be told of.
        if (m_listener && it->second.width > 0) m_listener(file);
        return it->second;
    }
    Size size{};
    switch (readPictureHeader(pathOf(file), size)) {
    case PictureHeader::Readable:
        if (m_listener) m_listener(file);
        break;
    case PictureHeader::NotAPng:
        warnOnce(file, "cannot be read as a picture");
        break;
    case PictureHeader::NotAFile:
        warnOnce(file, "is not a plain file (a pipe, a device or a folder), so it is not read as a picture");
        break;
    case PictureHeader::TooLarge:
        warnOnce(file, "claims " + std::to_string(std::uint32_t(size.width)) + " x " +
                           std::to_string(std::uint32_t(size.height)) + " pixels, more than a picture may have (" +
                           std::to_string(kLargestPictureSide) + " a side, " + std::to_string(kLargestPicturePixels) +
                           " in all); it is not decoded");
        // The header reader filled in the claimed size, needed for the warning above; it is
        // cleared here so that callers and the cache see 0 x 0.
        size = {};
        break;
    }
    // Refusals are stored too, so a file put right later keeps its 0 x 0 for the life of this
    // object.
    m_sizes.emplace(file, size);
    return size;
}

void AssetFolder::warnOnce(const std::string& file, const std::string& problem) {
    // The set holds file and problem together, so a second kind of trouble with the same file is
    // still printed.
    if (!m_warned.insert(file + '\n' + problem).second) return;
    std::fprintf(stderr, "stash: warning: %s %s\n", printable(pathOf(file).string()).c_str(),
                 printable(problem).c_str());
}

PictureHeader readPictureHeader(const std::filesystem::path& path, Size& size) {
    std::uint64_t fileSize = 0;
    std::string problem;
    const int fd = openRegularFile(path, fileSize, problem);
    if (fd < 0) {
        std::error_code ec;
        const auto type = std::filesystem::status(path, ec).type();
        const bool other = type != std::filesystem::file_type::not_found &&
                           type != std::filesystem::file_type::regular && type != std::filesystem::file_type::none;
        // A missing file, or a plain one that would not open, is reported as NotAPng.
        return other ? PictureHeader::NotAFile : PictureHeader::NotAPng;
    }
    const PictureHeader header = readPictureHeader(fd, size);
    ::close(fd);
    return header;
}

PictureHeader readPictureHeader(int fd, Size& size) {
    std::array<unsigned char, 24> header{};
    // A file shorter than 24 bytes ends here: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width and height at 16 and 20.
    if (::read(fd, header.data(), header.size()) != ssize_t(header.size())) return PictureHeader::NotAPng;
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature.begin(), signature.end(), header.begin())) return PictureHeader::NotAPng;
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return PictureHeader::NotAPng;
    auto be32 = [&](int at) {
        return (std::uint32_t(header[at]) << 24) | (std::uint32_t(header[at + 1]) << 16) |
               (std::uint32_t(header[at + 2]) << 8) | std::uint32_t(header[at + 3]);
    };
    std::uint32_t width = be32(16), height = be32(20);
    if (width == 0 || height == 0) return PictureHeader::NotAPng;
    size = {float(width), float(height)};
    // Both limits count: 4096 x 1024 is exactly 4194304 pixels and passes, 4096 x 1025 does not,
    // though its sides are allowed.
    const bool tooLarge = width > kLargestPictureSide || height > kLargestPictureSide ||
                          std::uint64_t(width) * height > kLargestPicturePixels;
    return tooLarge ? PictureHeader::TooLarge : PictureHeader::Readable;
}

bool readPngSize(const std::filesystem::path& path, Size& size) {
    // Read into a local first, so the caller's size stays as it was when the answer is false.
    Size read{};
    if (readPictureHeader(path, read) != PictureHeader::Readable) return false;
    size = read;
    return true;
}
