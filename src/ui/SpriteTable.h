#pragma once

#include "platform/Geometry.h"
#include "platform/Sprite.h"
#include "ui/LanguageVariant.h"

#include <array>
#include <cstddef>

// One row of a screen's sprite table. A row without a file is an empty
// sprite (a pressed-state picture waiting for its picture, say).
struct SpriteLayout {
    Picture picture;
    Point position;
    Point anchor{0.5f, 0.5f};
    int z = 0;
    bool visible = true;
    int opacity = 255;
};

// Creates the row's sprite in its language variant and adds it to parent.
Sprite* addSprite(Node& parent, const SpriteLayout& row);

// Builds a whole table in its order; the pointers come back in the same order.
template <std::size_t N>
std::array<Sprite*, N> addSprites(Node& parent, const std::array<SpriteLayout, N>& table) {
    std::array<Sprite*, N> sprites{};
    for (std::size_t i = 0; i < N; ++i)
        sprites[i] = addSprite(parent, table[i]);
    return sprites;
}

// Reloads a sprite from the picture in the device language and puts its
// anchor back where the use site wants it (a reload centres it).
void changePicture(Sprite& sprite, const Picture& picture, Point anchor);
