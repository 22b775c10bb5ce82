#pragma once

#include "platform/Geometry.h"
#include "ui/LanguageVariant.h"
#include "ui/TouchArea.h"

#include <functional>
#include <vector>

class Node;
class Sprite;

// One press-and-release button. Most buttons use one area for all three
// steps; a few accept the press in a different area than the slide or the
// release.
struct PressButton {
    TouchArea down;
    TouchArea move;
    TouchArea up;
    std::function<void()> sound;
    // The pressed-state sprite: hidden at rest, given its picture on the press.
    Sprite* cover = nullptr;
    Picture pressed;
    Point pressedPosition;
    Point pressedAnchor{0, 0};
    // Empty means always enabled.
    std::function<bool()> enabled;
    std::function<void()> action;
};

inline PressButton pressButton(TouchArea area) {
    PressButton button;
    button.down = button.move = button.up = area;
    return button;
}

// The three steps every button of the game follows: the press sounds and
// shows the pressed picture, sliding off hides it and back on shows it, and
// the release runs the action only inside. The first button whose area takes
// the press wins.
class PressButtons {
public:
    void add(PressButton button) { m_buttons.push_back(std::move(button)); }
    PressButton& operator[](std::size_t index) { return m_buttons[index]; }

    // True when a button was pressed.
    bool touchDown(Point p);
    void touchMove(Point p);
    // True when a button's action ran.
    bool touchUp(Point p);
    bool isHeld() const { return m_held >= 0; }
    // Lets go of the held button without its action, hiding its picture.
    void release();

private:
    void showCover(bool shown);

    std::vector<PressButton> m_buttons;
    int m_held = -1;
};

// A screen or popup whose touches all go to its buttons. It claims every
// touch, so nothing beneath it gets one.
void listenWithButtons(Node& node, PressButtons& buttons);
