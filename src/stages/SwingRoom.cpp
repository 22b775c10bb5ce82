/*
 * Moves both stones by one shared angle, which rises in even phases and falls in odd ones.
 */
#include "stages/SwingRoom.h"

#include "platform/Sprite.h"

void Swing::swingFunction(Sprite& stone1, Sprite& stone2) {
    if (m_phase % 2 == 0) {
        m_angle += m_step;
        // The match is exact, so m_step has to divide 30: steps of 4 would pass from 28 to 32 and
        // never turn.
        if (m_angle == kReach) {
            ++m_phase;
            m_angle = kReach - m_step;
        }
    } else {
        m_angle -= m_step;
        if (m_angle == -kReach) ++m_phase;
    }
    // Whole-number division: with a divisor of 3, an angle of 28 shows as 9.
    const auto shown = static_cast<float>(m_angle / m_divisor);
    stone1.setRotation(shown);
    stone2.setRotation(shown);
}
