/*
 * Makes sprites from layout rows and swaps their pictures, both through the device language.
 */
#include "ui/SpriteTable.h"

Sprite* addSprite(Node& parent, const SpriteLayout& row) {
    std::unique_ptr<Sprite> sprite = row.picture.file ? Sprite::create(localized(row.picture)) : Sprite::create();
    sprite->setPosition(row.position);
    sprite->setAnchorPoint(row.anchor.x, row.anchor.y);
    sprite->setVisible(row.visible);
    sprite->setOpacity(row.opacity);
    // The parent takes ownership; the returned pointer is valid only as long as the sprite lives.
    return parent.addChild(std::move(sprite), row.z);
}

void changePicture(Sprite& sprite, const Picture& picture, Point anchor) {
    sprite.setTexture(localized(picture));
    sprite.setAnchorPoint(anchor.x, anchor.y);
}
