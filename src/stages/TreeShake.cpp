#include "stages/TreeShake.h"

namespace {

constexpr int kSwingStep = 3;
constexpr int kRightTurn = 5;  // it turns back once it is past this
constexpr int kLeftTurn = -6;  // and again once it has come this far
constexpr int kHalfSwings = 6;

}  // namespace

int TreeShake::step() {
    if (m_shaking == 0) return 0;
    if (m_halfSwings % 2 == 0) {
        m_offset += kSwingStep;
        // The turn at the right takes no frame of its own: it swings back
        // in the same frame.
        if (m_offset > kRightTurn) ++m_halfSwings;
    }
    if (m_halfSwings % 2 == 1) {
        m_offset -= kSwingStep;
        if (m_offset <= kLeftTurn) ++m_halfSwings;
    }
    if (m_halfSwings == kHalfSwings) {
        m_shaking = 0;
        m_halfSwings = 0;
        m_offset = 0;
    }
    return m_offset;
}
