#pragma once

#include "audio/Sound.h"
#include "ui/SpriteTable.h"

#include <array>
#include <initializer_list>

class Node;
class Sprite;

// The spirit that a gift dropped into the hose calls up: it fades in with
// two gifts, waits until one is taken and its card closed, and fades away.
// Item 7 rolls the husband into a ball; the other gift differs by room.
inline constexpr int kSpiritGift7 = 7;

// The spirit's rows, in this order: the spirit, the gift of item 7, the
// other gift, all at one place, the gifts drawn over the spirit.
constexpr std::array<SpriteLayout, 3> spiritSprites(Point at, int z, bool visible, const char* otherGift) {
    return {{
        {{"Stage/sin.png"}, at, {0, 0}, z, visible, 0},
        {{"Stage/sonic1.png"}, at, {0, 0}, z + 1, visible, 0},
        {{otherGift}, at, {0, 0}, z + 1, visible, 0},
    }};
}

class Spirit {
public:
    void bind(Sprite& figure, Sprite& gift7, Sprite& otherGift);
    // Puts the spirit and its gifts on show, still transparent.
    void show();
    // One frame of the spirit and the gifts fading in; true once opaque.
    bool appear(const Sound& sound);
    // One frame of the spirit fading away with the pieces that go with it;
    // true once gone.
    bool fadeAway(const Sound& sound, std::initializer_list<Node*> alsoFading);
    int opacity() const { return m_opacity; }

private:
    static constexpr int kStep = 5;

    void applyOpacity(std::initializer_list<Node*> pieces) const;

    Sprite* m_figure = nullptr;
    Sprite* m_gift7 = nullptr;
    Sprite* m_otherGift = nullptr;
    int m_opacity = 0;
};
