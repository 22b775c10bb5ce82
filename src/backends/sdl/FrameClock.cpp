#include "backends/sdl/FrameClock.h"

void FrameClock::restart(std::uint64_t now) {
    m_start = now;
    m_index = 0;
}

int FrameClock::framesDue(std::uint64_t now) {
    int due = 0;
    while (now >= dueTime(m_index) && due < kMaxCatchUp) {
        ++m_index;
        ++due;
    }
    if (now >= dueTime(m_index)) {
        // Still behind after the catch-up: the next frame comes one frame
        // interval from now.
        m_start = now;
        m_index = 1;
    }
    return due;
}
