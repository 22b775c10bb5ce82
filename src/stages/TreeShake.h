#pragma once

// A touched tree swings about where it stands, 3 points a frame between +3
// and -6, for six half-swings (19 frames), and comes to rest.
class TreeShake {
public:
    bool shaking() const { return m_shaking != 0; }
    void start() { m_shaking = 1; }
    // One frame of the swing: the tree's offset from where it stands now,
    // 0 once it rests again.
    int step();

private:
    int m_shaking = 0;
    int m_halfSwings = 0;
    int m_offset = 0;
};
