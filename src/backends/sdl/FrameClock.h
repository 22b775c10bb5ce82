#pragma once

#include <cstdint>

// Sixty logic frames a second on any display: frame k of a run is due at
// start + k / 60 s, counted in the performance counter's ticks so nothing
// drifts. After a stall at most kMaxCatchUp frames run back to back and the
// rest are dropped, so the game slows down instead of racing.
class FrameClock {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr int kMaxCatchUp = 5;

    explicit FrameClock(std::uint64_t ticksPerSecond) : m_ticksPerSecond(ticksPerSecond) {}

    // The next frame is due at once (the start, or the return from the
    // background: no catching up on the time spent away).
    void restart(std::uint64_t now);
    // How many frames to run now; the schedule moves on by that many.
    int framesDue(std::uint64_t now);
    std::uint64_t nextDue() const { return dueTime(m_index); }
    std::uint64_t ticksPerSecond() const { return m_ticksPerSecond; }

private:
    std::uint64_t dueTime(std::uint64_t index) const { return m_start + index * m_ticksPerSecond / kFramesPerSecond; }

    std::uint64_t m_ticksPerSecond;
    std::uint64_t m_start = 0;
    std::uint64_t m_index = 0;
};
