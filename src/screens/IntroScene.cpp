/*
 * Runs the title screen as a chain of phases in one frame callback: the black cover fades, the
 * title shrinks into place, a pause follows, the start button rises and then waits for a touch.
 * The phases are tested one after another, so a phase that ends can hand over to the next within
 * the same frame. The start button only sets a mark; the callback then brings the cover back and
 * changes the scene once it is opaque.
 */
#include "screens/IntroScene.h"

#include "platform/Director.h"
#include "platform/Platform.h"
#include "screens/BackButtonPopup.h"
#include "screens/SelectScene.h"
#include "ui/Fades.h"
#include "ui/Popup.h"
#include "ui/SpriteTable.h"

namespace {

constexpr int kQuitPopupZ = 1999;
constexpr int kPauseFrames = 20;
constexpr int kButtonRestHeight = 90;
// Tested for equality: from -230 in steps of 10 the button passes here after 11 moves, and rests
// at 90 after 32.
constexpr int kButtonSoundHeight = -120;
constexpr int kButtonRiseStep = 10;
constexpr float kStartButtonX = 120;

enum SpriteRow { Background, Title, Cover, StartButton, Pressed, Intro };

const std::array<SpriteLayout, 6> kSprites{{
    {{"Intro/background.png"}, {0, 0}, {0, 0}, 0},
    {{"Intro/title.png", "Intro/kortitle.png", "Intro/japtitle.png"}, {320, 743}, {0.5f, 0}, 100, false},
    {{"Intro/blackbackground.png"}, {0, 0}, {0, 0}, 1000, true, 255},
    {{"Button/startbutton.png", "Button/korstartbutton.png", "Button/japstartbutton.png"}, {120, -230}, {0, 0}, 1},
    {{}, {0, 0}, {0, 0}, 2, false},
    {{"Intro/intro.png"}, {320, 220}, {0.5f, 0}, 1},
}};

// Matches the button at its resting place, not while it rises.
constexpr TouchArea kStartButtonArea{120, 520, 90, 190};

constexpr TouchTarget kTouchTargets[] = {{kStartButtonArea}};

}  // namespace

std::unique_ptr<IntroScene> IntroScene::createScene() {
    return buildNode<IntroScene>();
}

TouchTargets IntroScene::touchTargets() {
    return kTouchTargets;
}

bool IntroScene::init() {
    setBackKeyListener([this] { backKeyReleased(); });
    listenWithButtons(*this, m_buttons);

    const int mystage = m_saveData.getMystage();
    if (mystage == 0) {
        m_saveData.setMystage(1);
        m_saveData.seteffectsoundonoff(1);
        m_saveData.setbackgroundsoundonoff(1);
    } else if (mystage < 0) {
        // No version of the game saves this; stage 1 must open again.
        m_saveData.setMystage(static_cast<int>(1u - static_cast<unsigned>(mystage)));
    }

    auto sprites = addSprites(*this, kSprites);
    m_title = sprites[Title];
    m_cover = sprites[Cover];
    m_startButton = sprites[StartButton];
    m_pressed = sprites[Pressed];

    PressButton start = pressButton(kStartButtonArea);
    start.sound = [this] { m_sound.startbuttonsound(); };
    start.cover = m_pressed;
    start.pressed = {"Button/startbuttoncover.png"};
    start.pressedPosition = {120, 90};
    // The second test refuses another press while the screen is already fading out.
    start.enabled = [this] { return m_phase == Waiting && m_started == 0; };
    start.action = [this] {
        m_started = 1;
        m_sound.scenesound();
    };
    m_buttons.add(std::move(start));

    schedule([this] { scheduleFunction(); });
    return true;
}

void IntroScene::scheduleFunction() {
    // Set by the quit popup as it closes; undoes the hiding in backKeyReleased, then clears the
    // flag.
    if (m_saveData.getendpopuponoff() == 1) {
        m_startButton->setVisible(true);
        m_saveData.setendpopuponoff(0);
    }
    if (m_saveData.getbackbuttoncnt() > 0) m_saveData.setbackbuttoncnt(-1);

    // The done mark keeps this block from fading in again when the start button's fade-out raises
    // the same opacity.
    if (m_coverOpacity > 0 && m_fadeInDone == 0) {
        m_coverOpacity = fadeInStep(m_coverOpacity);
        if (m_coverOpacity == 0) {
            m_fadeInDone = 1;
            m_phase = TitleZooming;
        }
        m_cover->setOpacity(m_coverOpacity);
    }

    if (m_phase == TitleZooming) {
        m_title->setVisible(true);
        // The step grows by 0.01 a frame, so the zoom speeds up: after 42 frames the sum is 9.03,
        // which takes the scale from 10 to 0.97, and it is then set to 1.
        m_zoomStep += 0.01f;
        if (m_titleScale > 1.0f) m_titleScale -= m_zoomStep;
        if (m_titleScale < 1.0f) {
            m_sound.titlesound();
            m_titleScale = 1.0f;
            m_phase = Pause;
        }
        m_title->setScale(m_titleScale);
    }

    if (m_phase == Pause) {
        ++m_pauseCounter;
        if (m_pauseCounter == kPauseFrames) m_phase = ButtonRising;
    }

    if (m_phase == ButtonRising) {
        if (m_startButtonHeight < kButtonRestHeight) {
            if (m_startButtonHeight == kButtonSoundHeight) m_sound.buttonupsound();
            m_startButtonHeight += kButtonRiseStep;
        }
        m_startButton->setPosition(kStartButtonX, m_startButtonHeight);
        if (m_startButtonHeight >= kButtonRestHeight) m_phase = Waiting;
    }

    if (m_started == 1) {
        m_coverOpacity = fadeOutStep(m_coverOpacity);
        m_cover->setOpacity(m_coverOpacity);
        // Relies on fadeOutStep ending at exactly 255.
        if (m_coverOpacity == 255) platform().director.replaceScene(SelectScene::createScene());
    }
}

void IntroScene::backKeyReleased() {
    if (m_saveData.getbackbuttoncnt() != 0) return;
    m_buttons.release();
    m_pressed->setVisible(false);
    // Hidden while the popup is open; scheduleFunction shows it again.
    m_startButton->setVisible(false);
    m_sound.menuclicksound();
    m_saveData.setbackbuttoncnt(3);
    openPopup(*this, BackButtonPopup::createScene(), kQuitPopupZ);
}
