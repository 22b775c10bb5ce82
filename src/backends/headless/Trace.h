#pragma once

#include <ostream>
#include <string>
#include <vector>

class Director;

// The headless run's record of what the game did, one line per event, each
// stamped with the number of frames run so far.
class Trace {
public:
    explicit Trace(const Director& director) : m_director(director) {}

    // Lines are also written to out as they happen.
    void echoTo(std::ostream* out) { m_out = out; }
    void line(const std::string& text);
    const std::vector<std::string>& lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    const Director& m_director;
    std::ostream* m_out = nullptr;
    std::vector<std::string> m_lines;
};
