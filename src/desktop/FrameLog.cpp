/*
 * Writes loop timings as text into a file that the FrameLog owns from open to its destructor. Both
 * pass and finish go through checkWritten, which keeps the first write error in m_failed; after
 * that neither of them touches the file.
 */
#include "desktop/FrameLog.h"

#include "platform/Printable.h"

#include <cerrno>
#include <cinttypes>
#include <cstring>

std::unique_ptr<FrameLog> FrameLog::open(const std::filesystem::path& file, std::string& error) {
    std::FILE* out = std::fopen(file.string().c_str(), "w");
    if (!out) {
        error = "cannot write the frame log " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    // setvbuf has to come before any output on the stream.
    std::setvbuf(out, nullptr, _IOFBF, 1 << 16);
    return std::unique_ptr<FrameLog>(new FrameLog(out, file));
}

FrameLog::~FrameLog() {
    std::fclose(m_file);
}

void FrameLog::pass(const PassTimes& times) {
    if (m_failed) return;
    std::fprintf(m_file, "%ld %" PRIu64 " %" PRIu64 " %" PRIu64 " %d\n", times.frame, times.logicUs, times.drawUs,
                 times.presentUs, times.drawn ? 1 : 0);
    checkWritten();
}

bool FrameLog::finish() {
    if (!m_failed) {
        // Pushes out the last partial block, so its error is seen here and not first in the
        // destructor's fclose.
        std::fflush(m_file);
        checkWritten();
    }
    return !m_failed;
}

void FrameLog::checkWritten() {
    if (!std::ferror(m_file)) return;
    m_failed = true;
    std::fprintf(stderr, "stash: warning: the frame log %s cannot be written (%s); it stops here\n",
                 printable(m_path.string()).c_str(), std::strerror(errno));
}
