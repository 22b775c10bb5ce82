#pragma once

#include "app/PressButtons.h"
#include "platform/Node.h"

#include <memory>

// A front-end screen or popup claims every touch, so nothing beneath it gets
// one, and hands it to its buttons.
inline void listenWithButtons(Node& node, PressButtons& buttons) {
    node.setTouchListener({
        [&buttons](Point p) {
            buttons.touchDown(p);
            return true;
        },
        [&buttons](Point p) { buttons.touchMove(p); },
        [&buttons](Point p) { buttons.touchUp(p); },
    });
}

// A popup covers the whole screen it is opened over.
template <class T>
void addPopup(Node& screen, std::unique_ptr<T> popup, int z) {
    if (!popup) return;
    popup->setAnchorPoint(0, 0);
    popup->setPosition(0, 0);
    screen.addChild(std::move(popup), z);
}
