#pragma once

// Something knocked loose flies up a little and drops ever faster: its next
// height after this many frames of the fall, in whole points.
constexpr int fallArcStep(int y, int framesFalling) {
    return static_cast<int>(y + 13 - 0.6533333333333334 * framesFalling);
}
