/*
 * Shows the in-game menu card and carries out its buttons, with a special object on it in three of
 * the stages. init() places the sprites, adapts the card to the selected stage and then registers
 * the buttons; a touch down goes to the buttons and also to the stage object. Results are left in
 * the saved data: close() sets menuonoff to 0, and taking the coin or hammer sets menumoney to 1.
 * The back key works only while its lock count is 0, and scheduleFunction() lowers that count.
 */
#include "stage_framework/MenuPopup.h"

#include "platform/Director.h"
#include "platform/Platform.h"
#include "screens/DescriptionPopup.h"
#include "screens/SelectScene.h"
#include "screens/StageEntryScene.h"
#include "ui/Popup.h"
#include "ui/SpriteTable.h"

namespace {

constexpr int kDescriptionPopupZ = 1000;
constexpr int kNextCardStage = 9;
constexpr int kCoinStage = 10;
constexpr int kHammerStage = 14;
constexpr Point kCardCorner{95, 355};

// Indexes the sprites returned by addSprites(), so the order must match the rows of kSprites.
enum SpriteRow { Dimmer, Card, MusicSwitch, EffectSwitch, ButtonCover, StageObject };

const std::array<SpriteLayout, 6> kSprites{{
    {{"Intro/background.png"}, {0, 0}, {0, 0}, 0, true, 100},
    {{"popup/menupopup.png", "popup/kormenupopup.png", "popup/japmenupopup.png"}, kCardCorner, {0, 0}, 10},
    {{}, kCardCorner, {0, 0}, 11},
    {{}, kCardCorner, {0, 0}, 11},
    {{}, kCardCorner, {0, 0}, 15, false},
    {{"Stage/money.png"}, {126, 748}, {0, 0}, 11, false},
}};
// The close cover belongs to the card, in the card's own coordinates.
const SpriteLayout kCloseCover{{"popup/xbuttoncover.png"}, {373, 400}, {0, 0}, 15, false};

constexpr Picture kHammer{"Stage/menumangchi.png"};
constexpr Picture kNextStageCard{"Stage/nextengpopup.png", "Stage/nextkorpopup.png", "Stage/nextjappopup.png"};

constexpr TouchArea kCloseDown{458, 538, 745, 825};
// Reaches 20 further than kCloseDown on each side, so a finger may drift a little without leaving
// the button.
constexpr TouchArea kCloseMoveUp{438, 558, 725, 845};
constexpr TouchArea kMusicDown{109, 303, 633, 743};
constexpr TouchArea kMusicMoveUp{134, 328, 633, 743};
constexpr TouchArea kEffects{321, 531, 633, 743};
constexpr TouchArea kStageList{109, 387, 505, 615};
constexpr TouchArea kRestart{402, 531, 505, 615};
constexpr TouchArea kHowToPlay{109, 531, 377, 487};
constexpr TouchArea kCoin{116, 210, 738, 832};
constexpr TouchArea kHammerArea{139, 210, 748, 824};

// The restart button is the next stage's in stage 9; the coin and the
// hammer lie on the card in their own stages only.
constexpr TouchTarget kTouchTargets[] = {
    {kCloseDown}, {kMusicDown}, {kEffects}, {kStageList}, {kRestart}, {kHowToPlay}, {kCoin}, {kHammerArea},
};

}  // namespace

std::unique_ptr<MenuPopup> MenuPopup::createScene() {
    return buildNode<MenuPopup>();
}

TouchTargets MenuPopup::touchTargets() {
    return kTouchTargets;
}

bool MenuPopup::init() {
    setBackKeyListener([this] { backKeyReleased(); });
    setTouchListener({
        [this](Point p) {
            m_buttons.touchDown(p);
            // The object is taken on the touch down itself, without waiting for a release.
            takeStageObject(p);
            return true;
        },
        [this](Point p) { m_buttons.touchMove(p); },
        [this](Point p) { m_buttons.touchUp(p); },
    });

    auto sprites = addSprites(*this, kSprites);
    m_switches.attach(sprites[MusicSwitch], sprites[EffectSwitch]);
    m_buttonCover = sprites[ButtonCover];
    m_stageObject = sprites[StageObject];
    // As a child of the card it moves with it: the card's corner 95, 355 plus 373, 400 puts the
    // cover at 468, 755, inside kCloseDown.
    m_closeCover = addSprite(*sprites[Card], kCloseCover);

    placeStageObject();
    m_switches.soundFunction();
    // The buttons copy the cover pointers, so both covers must exist by now.
    addButtons();
    schedule([this] { scheduleFunction(); });
    return true;
}

// The sprite starts out as a hidden coin. Stage 10 just shows it, stage 14 turns it into the
// hammer while menumoney is 0, and stage 9 turns it into a next-stage card laid over the normal
// one. In other stages it stays hidden.
void MenuPopup::placeStageObject() {
    const int stage = m_saveData.getselectstage();
    if (stage == kCoinStage) m_stageObject->setVisible(true);
    if (m_saveData.getmenumoney() == 0 && stage == kHammerStage) {
        changePicture(*m_stageObject, kHammer, {0, 0});
        m_stageObject->setPosition(149, 748);
        m_stageObject->setVisible(true);
    }
    if (stage == kNextCardStage) {
        changePicture(*m_stageObject, kNextStageCard, {0, 0});
        m_stageObject->setPosition(kCardCorner);
        m_stageObject->setVisible(true);
    }
}

void MenuPopup::addButtons() {
    PressButton closeButton;
    closeButton.down = kCloseDown;
    closeButton.move = closeButton.up = kCloseMoveUp;
    closeButton.sound = [this] { m_sound.xbuttonsound(); };
    closeButton.cover = m_closeCover;
    closeButton.pressedPosition = kCloseCover.position;
    closeButton.action = [this] {
        // The back key gets to close() only with the lock at 0; this button does not check the
        // lock, so it clears it here.
        clearBackKeyLock(m_saveData);
        close();
    };
    m_buttons.add(std::move(closeButton));

    auto cardButton = [this](TouchArea down, TouchArea moveUp, const char* pressed, std::function<void()> action) {
        PressButton button;
        button.down = down;
        button.move = button.up = moveUp;
        button.sound = [this] { m_sound.menuclicksound(); };
        button.cover = m_buttonCover;
        button.pressed = {pressed};
        button.pressedPosition = kCardCorner;
        button.action = std::move(action);
        m_buttons.add(std::move(button));
    };
    cardButton(kMusicDown, kMusicMoveUp, "popup/menucover1.png", [this] { m_switches.switchMusic(); });
    cardButton(kEffects, kEffects, "popup/menucover2.png", [this] { m_switches.switchEffects(); });
    cardButton(kStageList, kStageList, "popup/menucover3.png",
               [] { platform().director.replaceScene(SelectScene::createScene()); });
    cardButton(kRestart, kRestart, "popup/menucover4.png", [this] { restart(); });
    cardButton(kHowToPlay, kHowToPlay, "popup/menucover5.png",
               [this] { openPopup(*this, DescriptionPopup::createScene(), kDescriptionPopupZ); });
}

void MenuPopup::restart() {
    // In stage 9 the restart button is the way on: reaching it solves the stage.
    if (m_saveData.getselectstage() == kNextCardStage) {
        // With stage 9 the highest open one, stage 10 is opened and selected; with stage 12 open,
        // only the selection moves to 10. Outside stage 9 the same stage is entered again.
        if (m_saveData.getMystage() == kNextCardStage) m_saveData.setMystage(1);
        m_saveData.setselectstage(m_saveData.getselectstage() + 1);
    }
    platform().director.replaceScene(StageEntryScene::createScene());
}

void MenuPopup::takeStageObject(Point p) {
    const int stage = m_saveData.getselectstage();
    if (kCoin.contains(p) && stage == kCoinStage) {
        m_saveData.setmenumoney(1);
        removeFromParent();
        // The popup has just been removed from its parent, so nothing more is tried on it.
        return;
    }
    // The same conditions as in placeStageObject(), so a hammer that is no longer shown cannot be
    // taken again.
    if (kHammerArea.contains(p) && stage == kHammerStage && m_saveData.getmenumoney() == 0) {
        m_saveData.setmenuonoff(0);
        m_saveData.setmenumoney(1);
        removeFromParent();
    }
}

// Stops at 0, the one value at which backKeyReleased() acts.
void MenuPopup::scheduleFunction() {
    // The back-key lock runs down while the card is open.
    if (m_saveData.getbackbuttoncnt() > 0) m_saveData.setbackbuttoncnt(-1);
}

void MenuPopup::backKeyReleased() {
    if (m_saveData.getbackbuttoncnt() != 0) return;
    m_sound.xbuttonsound();
    close();
}

void MenuPopup::close() {
    m_saveData.setmenuonoff(0);
    removeFromParent();
}
