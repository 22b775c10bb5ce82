/*
 * Builds the card that the item popups share, with its background and one OK button. The button
 * and the back key play the same sound and both end in the derived class's close().
 */
#include "stage_framework/ItemCardPopup.h"

#include "ui/SpriteTable.h"

bool ItemCardPopup::initCard() {
    m_sound.getitemsound();
    setBackKeyListener([this] { backKeyReleased(); });
    listenWithButtons(*this, m_ok);

    addSprite(*this, {{"Intro/background.png"}, {0, 0}, {0, 0}, 0, true, 100});
    addSprite(*this, {m_layout.card, m_layout.cardPosition, {0, 0}, 10});
    Sprite* cover = addSprite(*this, {{"Item/getitembuttoncover.png"}, m_layout.okCoverPosition, {0, 0}, 11, false});

    PressButton ok = pressButton(m_layout.ok);
    ok.sound = [this] { m_sound.getitembuttonsound(); };
    ok.cover = cover;
    ok.pressedPosition = m_layout.okCoverPosition;
    ok.action = [this] { close(); };
    m_ok.add(std::move(ok));
    return true;
}

void ItemCardPopup::backKeyReleased() {
    // With a lock count other than 0 the back key does nothing, not even the sound.
    if (m_saveData.getbackbuttoncnt() != 0) return;
    m_sound.getitembuttonsound();
    close();
}
