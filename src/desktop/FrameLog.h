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
// next to nothing.
class FrameLog {
public:
    // Null with the reason when the file cannot be made.
    static std::unique_ptr<FrameLog> open(const std::filesystem::path& file, std::string& error);
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    void pass(const PassTimes& times);

private:
    explicit FrameLog(std::FILE* file) : m_file(file) {}
    std::FILE* m_file;
};
