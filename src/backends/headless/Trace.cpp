/*
 * Stamps each event with the frame count, echoes it if asked and keeps it.
 */
#include "backends/headless/Trace.h"

#include "platform/Director.h"

void Trace::line(const std::string& text) {
    std::string stamped = std::to_string(m_director.framesRun()) + ' ' + text;
    if (m_out) *m_out << stamped << '\n';
    // Moved from only now, since the echo needs the text.
    m_lines.push_back(std::move(stamped));
}
