#pragma once

#include "audio/Sound.h"

class Sprite;
class Spirit;

// Something dropped into the hose: it waits a moment over it, sinks in, the
// hose gulps, and after a while the spirit rises out of it with its gifts.
// The rooms differ only in these numbers.
struct HoseGulpLayout {
    float x = 0;  // where the dropped thing sinks
    int fromY = 0;
    int intoY = 0;      // the height at which the hose swallows it
    int sinksFrom = 1;  // the frame of the sequence with its first step down
    int sinkStep = 0;   // points a frame
    void (Sound::*gulp)() const = nullptr;
    int gulpFrames = 0;  // frames the hose shows its full picture
    int spiritFrom = 0;  // frames after the gulp until the spirit fades in
};

class HoseGulp {
public:
    explicit constexpr HoseGulp(const HoseGulpLayout& layout) : m_layout(layout) {}
    void bind(Sprite& dropped, Sprite& hose, Spirit& spirit);
    // The dropped thing shows where it was let go.
    void start();
    // One frame of the sequence; true once the spirit stands there opaque.
    bool step(const Sound& sound);

private:
    enum class Step { Sinking, Gulping };

    HoseGulpLayout m_layout;
    Sprite* m_dropped = nullptr;
    Sprite* m_hose = nullptr;
    Spirit* m_spirit = nullptr;
    Step m_step = Step::Sinking;
    int m_frames = 0;
    int m_y = 0;
};
