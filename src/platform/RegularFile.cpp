/*
 * Opens a path without blocking, accepts it only if it is a regular file, and reads it in chunks
 * up to a byte limit. The whole-file read builds on the limited read, which opens and closes the
 * descriptor itself; a direct caller of openRegularFile must close what it gets.
 */
#include "platform/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int openRegularFile(const std::filesystem::path& path, std::uint64_t& size, std::string& problem) {
    // Non-blocking, so a FIFO with no writer does not hold the open; a plain
    // file reads the same either way.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        problem = std::string("cannot be opened (") + std::strerror(errno) + ")";
        return -1;
    }
    struct stat status {};
    // Checks the open descriptor rather than the path, so the answer holds for the very file that
    // will be read. If fstat itself fails, the zeroed status leads to the second message.
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = S_ISDIR(status.st_mode) ? "is a folder, not a file" : "is not a plain file (a pipe or a device)";
        ::close(fd);
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    size = static_cast<std::uint64_t>(status.st_size);
    return fd;
}

bool readRegularFileStart(const std::filesystem::path& path, std::uint64_t limit, std::string& contents,
                          std::string& problem) {
    std::uint64_t size = 0;
    const int fd = openRegularFile(path, size, problem);
    if (fd < 0) return false;
    contents.clear();
    // The size is only what the file held at the opening: it may still grow.
    char buffer[65536];
    bool fine = true;
    while (contents.size() < limit) {
        // Asks for no more than is left: with a limit of 100000, a full first read of 65536 leaves
        // 34464 for the next.
        const std::size_t wanted = std::size_t(std::min<std::uint64_t>(sizeof buffer, limit - contents.size()));
        const ssize_t got = ::read(fd, buffer, wanted);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            problem = std::string("cannot be read (") + std::strerror(errno) + ")";
            fine = false;
        }
        if (got <= 0) break;
        contents.append(buffer, std::size_t(got));
    }
    ::close(fd);
    return fine;
}

bool readRegularFile(const std::filesystem::path& path, std::uint64_t limit, std::string& contents,
                     std::string& problem) {
    // One byte past the limit is enough to tell a file that is too large from one of exactly limit
    // bytes.
    if (!readRegularFileStart(path, limit + 1, contents, problem)) return false;
    if (contents.size() <= limit) return true;
    contents.clear();
    problem = "is larger than " + std::to_string(limit) + " bytes";
    return false;
}
