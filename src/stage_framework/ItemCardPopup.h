#pragma once

#include "audio/Sound.h"
#include "platform/Scene.h"
#include "state/SaveData.h"
#include "ui/PressButtons.h"

// Where one of the two item cards stands and where its OK button is.
struct ItemCardLayout {
    Picture card;
    Point cardPosition;
    Point okCoverPosition;
    TouchArea ok;
};

// The card a stage shows when the player touches an item: it blocks the
// room until the OK button or the back key closes it.
class ItemCardPopup : public Scene {
protected:
    explicit ItemCardPopup(const ItemCardLayout& layout) : m_layout(layout) {}
    bool initCard();
    virtual void close() = 0;

    SaveData m_saveData;
    Sound m_sound;

private:
    void backKeyReleased();

    ItemCardLayout m_layout;
    PressButtons m_ok;
};
