/*
 * Takes a touch through press, slide and release, remembering the held button by its index between
 * the steps. While none is held, slide and release do nothing.
 */
#include "ui/PressButtons.h"

#include "platform/Node.h"
#include "platform/Sprite.h"
#include "ui/SpriteTable.h"

bool PressButtons::touchDown(Point p) {
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        PressButton& button = m_buttons[i];
        // A disabled button is passed over, so a later one with an overlapping area can still take
        // the press.
        if (!button.down.contains(p) || (button.enabled && !button.enabled())) continue;
        if (button.sound) button.sound();
        if (button.cover) {
            if (button.pressed.file) changePicture(*button.cover, button.pressed, button.pressedAnchor);
            button.cover->setPosition(button.pressedPosition);
        }
        m_held = static_cast<int>(i);
        showCover(true);
        return true;
    }
    return false;
}

void PressButtons::touchMove(Point p) {
    if (!isHeld()) return;
    showCover(m_buttons[m_held].move.contains(p));
}

bool PressButtons::touchUp(Point p) {
    if (!isHeld()) return false;
    PressButton& button = m_buttons[m_held];
    bool inside = button.up.contains(p);
    if (inside && button.action) button.action();
    // Runs after the action, so an action must not destroy these buttons. If the action has
    // already released the button, this does nothing.
    release();
    return inside;
}

void PressButtons::release() {
    if (!isHeld()) return;
    showCover(false);
    m_held = -1;
}

// Needs a held button, as the index is not checked: touchDown sets m_held before calling this, and
// release clears it only afterwards.
void PressButtons::showCover(bool shown) {
    if (Sprite* cover = m_buttons[m_held].cover) cover->setVisible(shown);
}

void listenWithButtons(Node& node, PressButtons& buttons) {
    node.setTouchListener({
        [&buttons](Point p) {
            buttons.touchDown(p);
            return true;
        },
        [&buttons](Point p) { buttons.touchMove(p); },
        [&buttons](Point p) { buttons.touchUp(p); },
    });
}
