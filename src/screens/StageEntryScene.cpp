/*
 * Runs the card shown before a stage as a chain of timed phases. init resets the save fields of
 * the last attempt and places the card and the hidden number; from then on scheduleFunction
 * advances m_phase, with m_counter timing the still phases and the dark end. The last phase calls
 * stageFunction, which replaces this scene with the stage, or with the grid if no stage could be
 * built.
 */
#include "screens/StageEntryScene.h"

#include "platform/Director.h"
#include "platform/Platform.h"
#include "screens/SelectScene.h"
#include "ui/Navigation.h"
#include "ui/SpriteTable.h"

#include <string>

namespace {

constexpr int kWaitFrames = 15;
constexpr int kCardRestY = 568;
// Compared for equality, so the card has to land on it exactly: 1268 less four steps of 25 is
// 1168, and the sound plays as the fifth step begins. A new step or start height must keep that
// true.
constexpr int kCardSoundY = 1168;
constexpr int kCardDropStep = 25;
constexpr int kPauseFrames = 15;
constexpr float kZoomGrowth = 0.04f;
constexpr int kRestFrames = 50;
// Opacity 255 reaches zero in 17 steps of 15.
constexpr int kFadeStep = 15;
constexpr int kDarkFrames = 30;
constexpr float kNumberY = 468;

enum SpriteRow { Background, Card, Number };

const std::array<SpriteLayout, 2> kSprites{{
    {{"Intro/blackbackground.png"}, {0, 0}, {0, 0}, 0},
    {{"Intro/stageentry.png", "Intro/korstageentry.png", "Intro/japstageentry.png"}, {320, 1268}, {0.5f, 0.5f}, 2},
}};

}  // namespace

std::unique_ptr<StageEntryScene> StageEntryScene::createScene() {
    return buildNode<StageEntryScene>();
}

bool StageEntryScene::init() {
    // A new attempt starts clean, whatever the last one left behind.
    m_saveData.setcleargameover(0);
    m_saveData.setmenuonoff(0);
    m_saveData.setitemscnt(0);
    m_saveData.setokonoff(0);
    m_saveData.setitemfullonoff(0);
    m_saveData.setmenumoney(0);
    m_saveData.setwhatgetmoney(0);

    auto sprites = addSprites(*this, kSprites);
    m_card = sprites[Card];
    // The number is the open stage button of the grid.
    const std::string number = "Button/stage" + std::to_string(m_saveData.getselectstage()) + ".png";
    // Kept out of the table because its picture depends on the chosen stage. It starts hidden and
    // is shown when the pause ends.
    m_number = addSprite(*this, {{number.c_str()}, {320, kNumberY}, {0.5f, 0.5f}, 1, false});

    clearBackKeyLock(m_saveData);
    schedule([this] { scheduleFunction(); });
    return true;
}

// A phase that ends lets the next one take its first step in the same call. So the wait ends on
// call 15, the card lands on call 42 after 28 steps, the zoom starts on call 56 and ends on call
// 93, the fade starts on call 142, and the stage is built on call 187.
void StageEntryScene::scheduleFunction() {
    // Each phase hands over to the next within the same frame.
    switch (m_phase) {
    case Waiting:
        if (++m_counter != kWaitFrames) break;
        m_counter = 0;
        m_phase = CardDropping;
        [[fallthrough]];
    case CardDropping:
        if (m_cardY > kCardRestY) {
            if (m_cardY == kCardSoundY) m_sound.buttonupsound();
            m_cardY -= kCardDropStep;
            if (m_cardY <= kCardRestY) {
                m_cardY = kCardRestY;
                m_phase = Pause;
            }
        }
        if (m_phase != Pause) break;
        [[fallthrough]];
    case Pause:
        if (++m_counter != kPauseFrames) break;
        m_number->setVisible(true);
        // Rest counts with the same counter, so it must start from zero here.
        m_counter = 0;
        m_phase = NumberZooming;
        [[fallthrough]];
    case NumberZooming:
        // The step itself grows, so the number shrinks faster and faster: after 37 steps the scale
        // is about 1.88, and the 38th takes it below 1, where it is set to exactly 1.
        m_zoomStep += kZoomGrowth;
        if (m_numberScale > 1.0f) m_numberScale -= m_zoomStep;
        if (m_numberScale < 1.0f) {
            m_sound.stagepungsound();
            m_numberScale = 1.0f;
            m_phase = Rest;
        }
        m_number->setScale(m_numberScale);
        if (m_phase != Rest) break;
        [[fallthrough]];
    case Rest:
        if (++m_counter != kRestFrames) break;
        m_sound.scenesound();
        m_counter = 0;
        m_phase = FadingOut;
        [[fallthrough]];
    case FadingOut:
        if (m_opacity > 0) {
            m_opacity -= kFadeStep;
            if (m_opacity > 0) {
                m_card->setOpacity(m_opacity);
                m_number->setOpacity(m_opacity);
            }
        }
        if (m_opacity <= 0) {
            m_opacity = 0;
            m_card->setOpacity(0);
            m_number->setOpacity(0);
            // The counter keeps rising after this, so the equality test asks for the stage only
            // once.
            if (++m_counter == kDarkFrames) stageFunction();
        }
        break;
    }
    // Also runs after stageFunction has returned, so the sprites must still exist once
    // replaceScene has been called.
    m_card->setPosition(m_cardX, m_cardY);
    m_number->setPosition(m_numberX, kNumberY);
}

void StageEntryScene::stageFunction() {
    // A stage that cannot be built (or a damaged stage number) must not leave
    // the player on a black card: back to the grid instead.
    std::unique_ptr<Scene> stage = createStage(m_saveData.getselectstage());
    if (stage)
        platform().director.replaceScene(std::move(stage));
    else
        platform().director.replaceScene(SelectScene::createScene());
}
