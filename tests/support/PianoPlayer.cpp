/*
 * Plays tiles by polling: the open popup is looked up afresh among the running scene's children,
 * its next tile is checked against the touch line, and either that tile is tapped or one frame
 * runs.
 */
#include "tests/support/PianoPlayer.h"

#include "platform/Director.h"

namespace {

constexpr int kFadeInFrames = 51;
constexpr float kColumnMiddles[] = {78, 240, 403, 562};
// A tune on the plain speed lasts about 1500 frames.
constexpr int kMostFrames = 3000;

}  // namespace

const PianoPopup* PianoPlayer::piano() const {
    const Scene* running = m_game.director().runningScene();
    if (!running) return nullptr;
    for (const auto& child : running->children())
        if (const auto* piano = dynamic_cast<const PianoPopup*>(child.get())) return piano;
    return nullptr;
}

Point PianoPlayer::inColumn(int column, float y) {
    return {kColumnMiddles[column], y};
}

void PianoPlayer::start() {
    m_game.frames(kFadeInFrames);
    if (const PianoPopup* open = piano()) m_game.tap(inColumn(open->columnOf(0)));
}

void PianoPlayer::playUntil(int next) {
    // A tap uses up a turn too, so the loop ends after 3000 turns even if nextTile never moves on.
    for (int frame = 0; frame < kMostFrames; ++frame) {
        const PianoPopup* open = piano();
        if (!open || open->nextTile() >= next) return;
        const int tile = open->nextTile();
        if (open->tileRect(tile).y <= kTouchLine) {
            m_game.tap(inColumn(open->columnOf(tile)));
            continue;
        }
        m_game.frames(1);
    }
}
