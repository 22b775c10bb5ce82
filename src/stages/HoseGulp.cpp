/*
 * Plays a sinking step and then a gulp, one step() call a frame; bind() has to come before
 * start(), because the sprite pointers begin null.
 */
#include "stages/HoseGulp.h"

#include "platform/Sprite.h"
#include "stages/Spirit.h"
#include "ui/SpriteTable.h"

namespace {

constexpr Picture kHose{"Stage/hosu1.png"};
constexpr Picture kHoseGulping{"Stage/hosu2.png"};

}  // namespace

void HoseGulp::bind(Sprite& dropped, Sprite& hose, Spirit& spirit) {
    m_dropped = &dropped;
    m_hose = &hose;
    m_spirit = &spirit;
}

void HoseGulp::start() {
    m_step = Step::Sinking;
    m_frames = 0;
    m_y = m_layout.fromY;
    m_dropped->setVisible(true);
    m_dropped->setPosition(m_layout.x, static_cast<float>(m_y));
}

bool HoseGulp::step(const Sound& sound) {
    ++m_frames;
    if (m_step == Step::Sinking) {
        if (m_frames < m_layout.sinksFrom) return false;
        m_y -= m_layout.sinkStep;
        m_dropped->setPosition(m_layout.x, static_cast<float>(m_y));
        // Only an exact match ends the sinking, so the drop must be a whole number of sinkStep:
        // 300 down to 280 by 4 takes five moves.
        if (m_y != m_layout.intoY) return false;
        (sound.*m_layout.gulp)();
        m_dropped->setVisible(false);
        changePicture(*m_hose, kHoseGulping, {0, 0});
        m_step = Step::Gulping;
        m_frames = 0;
        return false;
    }
    if (m_frames == m_layout.gulpFrames) {
        changePicture(*m_hose, kHose, {0, 0});
        m_spirit->show();
    }
    // The spirit's appear() is first called in frame spiritFrom of the gulp, then once a frame
    // until it returns true.
    return m_frames >= m_layout.spiritFrom && m_spirit->appear(sound);
}
