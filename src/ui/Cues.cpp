/*
 * Carries out one cue: the sound first, then the sprite's changes, where an unset field changes
 * nothing.
 */
#include "ui/Cues.h"

#include "platform/Sprite.h"
#include "ui/SpriteTable.h"

void applyCue(const Cue& cue, const Sound& sound, std::span<Sprite* const> sprites) {
    if (cue.sound) (sound.*cue.sound)();
    // A sound-only cue ends here, before -1 could serve as an index.
    if (cue.sprite == Cue::kNoSprite) return;
    Sprite& sprite = *sprites[static_cast<std::size_t>(cue.sprite)];
    if (cue.picture.file) changePicture(sprite, cue.picture, {0, 0});
    if (cue.position) sprite.setPosition(*cue.position);
    if (cue.show != Show::Keep) sprite.setVisible(cue.show == Show::Shown);
}
