#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Files the game reads (pictures, sounds, scripts, settings) are opened only
// when they are plain files, and without ever waiting on them: a FIFO, a
// device or a socket standing under a file's name would block the opening
// or the reading for ever (a FIFO), or never end (/dev/zero).

// A descriptor open for reading on the plain file at path (links followed),
// with its size; -1 otherwise, with problem set to what is wrong, in words
// that follow the path ("is not a plain file ...").
int openRegularFile(const std::filesystem::path& path, std::uint64_t& size, std::string& problem);

// The whole plain file at path, when it holds at most limit bytes; false
// with problem set otherwise.
bool readRegularFile(const std::filesystem::path& path, std::uint64_t limit, std::string& contents,
                     std::string& problem);
// The first limit bytes of the plain file at path (all of it when shorter);
// false with problem set when it is not a plain file or cannot be read.
bool readRegularFileStart(const std::filesystem::path& path, std::uint64_t limit, std::string& contents,
                          std::string& problem);
