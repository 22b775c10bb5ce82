#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

// What one pass of the desktop loop cost, for anyone measuring a run.
struct PassTimes {
    long frame = 0;  // logic frames run so far
    std::uint64_t logicUs = 0;
    std::uint64_t drawUs = 0;
    std::uint64_t presentUs = 0;
    bool drawn = false;
};

// One line per loop pass: FRAME LOGIC_US DRAW_US PRESENT_US DRAWN. The lines
// are buffered and written out in blocks, so keeping the log costs the loop
// next to nothing. A log that cannot be written (a full disk) says so once on
// standard error, and the game goes on without it.
class FrameLog {
public:
    // Null with the reason when the file cannot be made.
    static std::unique_ptr<FrameLog> open(const std::filesystem::path& file, std::string& error);
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    void pass(const PassTimes& times);
    // Writes out what is buffered; false when any line was lost.
    bool finish();

private:
    FrameLog(std::FILE* file, std::filesystem::path path) : m_file(file), m_path(std::move(path)) {}
    void checkWritten();

    std::FILE* m_file;
    std::filesystem::path m_path;
    bool m_failed = false;
};
