#pragma once

#include "platform/Node.h"

#include <memory>

// A popup covers its screen from the bottom-left corner. A popup that
// could not be built is simply not shown.
template <class T>
T* openPopup(Node& parent, std::unique_ptr<T> popup, int z) {
    if (!popup) return nullptr;
    popup->setAnchorPoint(0, 0);
    popup->setPosition(0, 0);
    return parent.addChild(std::move(popup), z);
}
