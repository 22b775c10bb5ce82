#pragma once

#include "audio/Sound.h"
#include "platform/Scene.h"
#include "state/SaveData.h"
#include "ui/PressButtons.h"
#include "ui/TouchTargets.h"

class Sprite;

// How to play, shown as a self-running little scene: a hand taps two things
// in a room, then drags an item up to a third, the wife shows up and the
// money drops. The first time round it cannot be closed before the end.
class DescriptionPopup final : public Scene {
public:
    static std::unique_ptr<DescriptionPopup> createScene();
    static TouchTargets touchTargets();
    bool init();

private:
    enum Page { TapPage, DragPage };

    void scheduleFunction();
    void tapPageFunction();
    void dragPageFunction();
    // Both pages open alike: their text, then the hand, which walks left.
    void pageOpeningFunction(Sprite* text, int handStopX);
    // The hand presses by 0.05 a frame: true once it is fully in.
    bool handPressedIn();
    // And back: true once it is at full size again.
    bool handSprungBack();
    void nextStep(int step);
    // True once the first full showing has ended at least once.
    bool seen() const;
    void backKeyReleased();

    SaveData m_saveData;
    Sound m_sound;
    int m_page = TapPage;
    int m_step = 0;
    int m_frameCounter = 0;
    int m_handX = 322;
    int m_handY = 26;
    int m_moneyY = 538;
    float m_handScale = 1.0f;
    PressButtons m_buttons;
    Sprite* m_closeCover = nullptr;
    Sprite* m_page1Text = nullptr;
    Sprite* m_page2Text = nullptr;
    Sprite* m_hand = nullptr;
    Sprite* m_item = nullptr;
    Sprite* m_firstTarget = nullptr;
    Sprite* m_secondTarget = nullptr;
    Sprite* m_money = nullptr;
    Sprite* m_dropTarget = nullptr;
    Sprite* m_wife = nullptr;
    Sprite* m_sun = nullptr;
};
