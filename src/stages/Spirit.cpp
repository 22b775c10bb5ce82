/*
 * Fades a spirit and its two gifts in and out through one shared opacity, on sprites that bind
 * must hand over first.
 */
#include "stages/Spirit.h"

#include "platform/Sprite.h"

void Spirit::bind(Sprite& figure, Sprite& gift7, Sprite& otherGift) {
    m_figure = &figure;
    m_gift7 = &gift7;
    m_otherGift = &otherGift;
}

void Spirit::show() {
    for (Sprite* piece : {m_figure, m_gift7, m_otherGift}) {
        piece->setVisible(true);
        piece->setOpacity(m_opacity);
    }
}

bool Spirit::appear(const Sound& sound) {
    if (m_opacity == 0) sound.sansinsound();
    m_opacity += kStep;
    applyOpacity({m_gift7, m_otherGift});
    return m_opacity >= 255;
}

// The voice needs an opacity of exactly 255, which 51 steps of 5 from 0 reach. The gifts fade
// along only if the caller passes them.
bool Spirit::fadeAway(const Sound& sound, std::initializer_list<Node*> alsoFading) {
    if (m_opacity == 255) sound.voicesansinsound();
    m_opacity -= kStep;
    applyOpacity(alsoFading);
    return m_opacity <= 0;
}

void Spirit::applyOpacity(std::initializer_list<Node*> pieces) const {
    m_figure->setOpacity(m_opacity);
    for (Node* piece : pieces)
        piece->setOpacity(m_opacity);
}
