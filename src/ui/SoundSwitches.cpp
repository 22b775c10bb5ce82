/*
 * Flips the saved music and effect settings and shows them on two switches. Each press saves the
 * new setting and then calls soundFunction, which reads both back, so the pictures come from what
 * is stored and not from a separate flag. attach must have supplied both sprites first, since they
 * are dereferenced unchecked.
 */
#include "ui/SoundSwitches.h"

#include "ui/SpriteTable.h"

namespace {

constexpr Picture kMusicOn{"popup/backgroundbuttonon.png", "popup/korbackgroundbuttonon.png",
                           "popup/japbackgroundbuttonon.png"};
constexpr Picture kMusicOff{"popup/backgroundbuttonoff.png", "popup/korbackgroundbuttonoff.png",
                            "popup/japbackgroundbuttonoff.png"};
constexpr Picture kEffectsOn{"popup/effectbuttonon.png", "popup/koreffectbuttonon.png", "popup/japeffectbuttonon.png"};
constexpr Picture kEffectsOff{"popup/effectbuttonoff.png", "popup/koreffectbuttonoff.png",
                              "popup/japeffectbuttonoff.png"};

}  // namespace

void SoundSwitches::soundFunction() {
    changePicture(*m_music, m_saveData.getbackgroundsoundonoff() == 1 ? kMusicOn : kMusicOff, {0, 0});
    changePicture(*m_effects, m_saveData.geteffectsoundonoff() == 1 ? kEffectsOn : kEffectsOff, {0, 0});
}

void SoundSwitches::switchMusic() {
    if (m_saveData.getbackgroundsoundonoff() == 1) {
        m_sound.StopBackground();
        m_saveData.setbackgroundsoundonoff(0);
    } else {
        m_saveData.setbackgroundsoundonoff(1);
        m_sound.backmainanroidsound();
    }
    soundFunction();
}

void SoundSwitches::switchEffects() {
    // Only exactly 1 counts as on: a stored 7 becomes 1 here, not 0.
    m_saveData.seteffectsoundonoff(m_saveData.geteffectsoundonoff() == 1 ? 0 : 1);
    soundFunction();
}
