#pragma once

#include "audio/Sound.h"
#include "platform/Geometry.h"
#include "ui/LanguageVariant.h"

#include <optional>
#include <span>

class Sprite;

enum class Show { Keep, Shown, Hidden };

// One line of a scripted scene: when its count comes round, a sound, and
// one of the scene's sprites given a new picture (anchored at its bottom
// left), a new place, shown or hidden. A stage's scene may also end the
// attempt there.
struct Cue {
    static constexpr int kNoSprite = -1;

    int at = 0;
    void (Sound::*sound)() const = nullptr;
    int sprite = kNoSprite;
    Picture picture;  // no file: the picture stays
    std::optional<Point> position;
    Show show = Show::Keep;
    // The attempt ends with this game-over picture, or cleared (paying the
    // money picture if there is one).
    int gameOver = 0;
    bool clear = false;
    int money = 0;
};

// Plays the sound and the sprite change of one cue; the sprites are the
// scene's, indexed by the cue's sprite number.
void applyCue(const Cue& cue, const Sound& sound, std::span<Sprite* const> sprites);
