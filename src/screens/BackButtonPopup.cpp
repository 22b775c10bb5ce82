/*
 * Puts the quit question over a screen, with two press buttons that share one sprite for their
 * pressed pictures. Quit ends the director at once. Closing, by button or back key, leaves a flag
 * in the save data that the title screen polls each frame, then takes the popup off its parent.
 * The back key also sets the back-key count, which the screens beneath check before they react.
 */
#include "screens/BackButtonPopup.h"

#include "platform/Director.h"
#include "platform/Platform.h"
#include "ui/PressButtons.h"
#include "ui/SpriteTable.h"

namespace {

enum SpriteRow { Dimming, Panel, PanelText, Pressed };

const std::array<SpriteLayout, 4> kSprites{{
    {{"Intro/background.png"}, {0, 0}, {0, 0}, 0, true, 100},
    {{"popup/endpopup.png"}, {90, 390}, {0, 0}, 10},
    {{"popup/end.png", "popup/korend.png", "popup/japend.png"}, {90, 390}, {0, 0}, 12},
    {{}, {0, 0}, {0, 0}, 11, false},
}};

// Areas read left, right, bottom, top: this one is 80 by 80, and its pressed picture at 463, 629
// sits 10 in from the corner.
constexpr TouchArea kCloseArea{453, 533, 619, 699};
constexpr TouchArea kQuitArea{215, 405, 414, 494};

// Quitting ends the game, so random play tries it only now and then.
constexpr TouchTarget kTouchTargets[] = {{kCloseArea}, {kQuitArea, TouchUse::Rare}};

}  // namespace

std::unique_ptr<BackButtonPopup> BackButtonPopup::createScene() {
    return buildNode<BackButtonPopup>();
}

TouchTargets BackButtonPopup::touchTargets() {
    return kTouchTargets;
}

bool BackButtonPopup::init() {
    Sprite* pressed = addSprites(*this, kSprites)[Pressed];

    PressButton close = pressButton(kCloseArea);
    close.sound = [this] { m_sound.xbuttonsound(); };
    close.cover = pressed;
    close.pressed = {"popup/xbuttoncover.png"};
    close.pressedPosition = {463, 629};
    close.action = [this] {
        // Tells the title screen to bring its start button back.
        m_saveData.setendpopuponoff(1);
        removeFromParent();
    };
    m_buttons.add(std::move(close));

    PressButton quit = pressButton(kQuitArea);
    quit.sound = [this] { m_sound.getitembuttonsound(); };
    quit.cover = pressed;
    quit.pressed = {"Item/getitembuttoncover.png"};
    quit.pressedPosition = {225, 424};
    quit.action = [] { platform().director.end(); };
    m_buttons.add(std::move(quit));

    listenWithButtons(*this, m_buttons);
    setBackKeyListener([this] { backKeyReleased(); });
    return true;
}

void BackButtonPopup::backKeyReleased() {
    if (m_saveData.getbackbuttoncnt() != 0) return;
    m_saveData.setendpopuponoff(1);
    // While this count is not zero the back-key handlers return early, so a release that closes
    // the popup does not open it again.
    m_saveData.setbackbuttoncnt(3);
    m_sound.xbuttonsound();
    removeFromParent();
}
