/*
 * Runs what the stages share: it builds the HUD and room sprites, steps the fades each frame,
 * routes touches and opens the popups. initFrame() has to run first, because the sprite pointers
 * are null until buildHud() fills them. A press sets the menu or drag flag, moves and the release
 * act on those flags, and the release clears them. State a popup may need goes into m_saveData
 * before that popup is created. Both outcomes end in cleargameoverFunction(), which opens the
 * results overlay once.
 */
#include "stage_framework/StageFrame.h"

#include "platform/Sprite.h"
#include "stage_framework/ClearGameOverScene.h"
#include "stage_framework/FullPopup.h"
#include "stage_framework/GetItemPopup.h"
#include "stage_framework/MenuPopup.h"
#include "ui/Fades.h"
#include "ui/Popup.h"
#include "ui/PressButtons.h"
#include "ui/SpriteTable.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

// Popups lie above the HUD, whose highest default order is 55, and below the fade cover at 1002.
// The results overlay at 1001 also covers a menu that is still open.
constexpr int kGetItemPopupZ = 999;
constexpr int kMenuPopupZ = 1000;
constexpr int kFullPopupZ = 1000;
constexpr int kResultsOverlayZ = 1001;
constexpr int kHudFadeStep = 25;
// The carried item floats this far above the fingertip so it stays in view.
constexpr int kDragLift = 70;

// The slot has no lower edge: a touch below the screen's edge still grabs.
constexpr TouchArea kItemSlot{kItemSlotOnScreen.left, kItemSlotOnScreen.right, std::numeric_limits<float>::lowest(),
                              kItemSlotOnScreen.top};
// The slot is listed with its on-screen rectangle, since kItemSlot has no finite lower edge.
constexpr TouchTarget kFrameTouchTargets[] = {{kMenuButtonArea}, {kItemSlotOnScreen}};
// The menu button's corner, where its pressed picture goes too.
constexpr Point kMenuCoverPosition{530, 966};
// Where the held item rests in the slot.
constexpr Point kHeldItemRest{320, 75};

constexpr Picture kMenuCoverPicture{"Button/menucover.png", "Button/kormenucover.png", "Button/japmenucover.png"};
constexpr Picture kStageTitle{"Button/ingamestage.png", "Button/koringamestage.png", "Button/japingamestage.png"};
constexpr Picture kMenuButtonPicture{"Button/menu.png", "Button/kormenu.png", "Button/japmenu.png"};

}  // namespace

TouchTargets StageFrame::frameTouchTargets() {
    return kFrameTouchTargets;
}

bool StageFrame::initFrame() {
    setTouchListener({
        [this](Point p) { return touchBegan(p); },
        [this](Point p) { touchMoved(p); },
        [this](Point p) { touchEnded(p); },
    });
    buildHud();
    schedule([this] { scheduleFunction(); });
    return true;
}

void StageFrame::buildHud() {
    if (m_layout.fadeCover) m_hud.fadeCover = addSprite(*this, {{"Intro/blackbackground.png"}, {0, 0}, {0, 0}, 1002});
    if (m_layout.lineHeight > 0)
        m_hud.line = addSprite(*this, {{"Stage/line.png"}, {0, static_cast<float>(m_layout.lineHeight)}, {0, 0}, 1});
    m_hud.background = addSprite(*this, {{m_layout.background}, {0, 0}, {0, 0}, 0});
    m_hud.inventoryBar = addSprite(*this, {{"Stage/iteminventory.png"}, {0, 0}, {0, 0}, m_layout.inventoryBarZ});
    m_hud.stageTitle = addSprite(*this, {kStageTitle, {static_cast<float>(m_layout.titleX), 991}, {0, 0}, 10});
    buildRoom(RoomPlace::AfterStageTitle);
    const std::string number = "Button/ingame" + std::to_string(m_layout.number) + ".png";
    m_hud.stageNumber = addSprite(*this, {{number.c_str()}, {10, 991}, {0, 0}, 10});
    buildRoom(RoomPlace::AfterStageNumber);
    m_hud.menuButton = addSprite(*this, {kMenuButtonPicture, kMenuCoverPosition, {0, 0}, 10});
    buildRoom(RoomPlace::AfterMenuButton);
    m_hud.menuCover = addSprite(*this, {{}, kMenuCoverPosition, {0, 0}, m_layout.menuCoverZ, false});
    // Without heldItem in the layout this pointer stays null. pickUp() and useItem() use it
    // unchecked, so only stages that have the held item may call them.
    if (m_layout.heldItem) m_hud.heldItem = addSprite(*this, {{}, kHeldItemRest, {0.5f, 0.5f}, 55, false});
    buildRoom(RoomPlace::AfterHud);
}

// Rows enter m_room place by place, so runs must be listed in place order for room(row) to match
// the table. If a four-row AfterHud run came before a two-row AfterStageTitle run, the latter
// would get rows 0 and 1 and the former 2 to 5.
void StageFrame::buildRoom(RoomPlace place) {
    for (const RoomSprites& run : m_layout.room) {
        if (run.place != place) continue;
        for (const SpriteLayout& row : run.sprites)
            m_room.push_back(addSprite(*this, row));
    }
}

void StageFrame::scheduleFunction() {
    fadeInFunction();
    hudFadeFunction();
    motionFunction();
}

void StageFrame::fadeInFunction() {
    if (m_fadeLevel <= 0) return;
    m_fadeLevel = fadeInStep(m_fadeLevel);
    if (m_hud.fadeCover) m_hud.fadeCover->setOpacity(m_fadeLevel);
}

// The level starts at 250 and drops by 25 a frame, so the tenth frame reaches exactly 0 and later
// calls return early.
void StageFrame::hudFadeFunction() {
    if (m_stageOver != 1 || m_hudFadeLevel <= 0) return;
    m_hudFadeLevel -= kHudFadeStep;
    for (Node* piece : hudFadeList())
        if (piece) piece->setOpacity(m_hudFadeLevel);
}

std::vector<Node*> StageFrame::hudFadeList() const {
    return {m_hud.heldItem, m_hud.inventoryBar, m_hud.stageTitle, m_hud.stageNumber, m_hud.menuButton, m_hud.menuCover};
}

bool StageFrame::touchBegan(Point p) {
    // Only the press is blocked here. Moves and releases still reach the stage's hooks, so a
    // direction held when the stage turns busy can still be let go.
    if (m_stageOver != 0 || m_busy != 0) return true;
    if (kMenuButtonArea.contains(p) && menuEnabled()) {
        m_sound.menuclicksound();
        m_menuPressed = 1;
        pressMenuCover(kMenuCoverPicture, kMenuCoverPosition);
    }
    if (kItemSlot.contains(p) && canDragItem() && m_hud.heldItem) {
        m_sound.itemtouchsound();
        m_drag = 1;
        dragHeldItem(p);
    }
    stageTouchDown(p);
    return true;
}

void StageFrame::touchMoved(Point p) {
    if (m_menuPressed == 1) m_hud.menuCover->setVisible(kMenuButtonArea.contains(p));
    if (m_drag == 1) dragHeldItem(p);
    stageTouchMove(p);
}

void StageFrame::touchEnded(Point p) {
    // Stages show their own pressed buttons in this same sprite, so every release hides it,
    // wherever the finger is.
    m_hud.menuCover->setVisible(false);
    // A finger that pressed the menu just before the stage ended must not
    // open it under the results overlay.
    if (kMenuButtonArea.contains(p) && m_menuPressed == 1 && m_stageOver == 0) {
        m_saveData.setmenuonoff(1);
        openPopup(*this, MenuPopup::createScene(), kMenuPopupZ);
    }
    if (m_drag == 1) {
        dropItem(p);
        // pickUp() never sets a position, so without this the next item would appear where the
        // last one was dropped.
        placeHeldItem(kHeldItemRest);
    }
    stageTouchUp(p);
    m_menuPressed = 0;
    m_drag = 0;
}

// A finger at (300.7, 50.6) puts the item at (300, 120): the lift is added first, then the
// fraction is cut off.
void StageFrame::dragHeldItem(Point finger) {
    // The held item sits on whole points.
    placeHeldItem({std::trunc(finger.x), std::trunc(finger.y + kDragLift)});
}

void StageFrame::placeHeldItem(Point position) {
    m_hud.heldItem->setPosition(position);
}

void StageFrame::pressMenuCover(const Picture& picture, Point position) {
    changePicture(*m_hud.menuCover, picture, {0, 0});
    m_hud.menuCover->setPosition(position);
    m_hud.menuCover->setVisible(true);
}

PressButton StageFrame::menuCoverButton(TouchArea area, const Picture& pressed, Point position) {
    PressButton button = pressButton(area);
    button.cover = m_hud.menuCover;
    button.pressed = pressed;
    button.pressedPosition = position;
    return button;
}

// The counter restarts at 0 and stepScene() raises it before answering, so a cue at 0 plays only
// if playCues() runs before the first step.
void StageFrame::startScene(int phase) {
    m_scenePhase = phase;
    m_sceneCounter = 0;
    m_busy = 1;
}

void StageFrame::endScene() {
    m_scenePhase = 0;
    m_busy = 0;
}

void StageFrame::playCues(std::span<const Cue> cues) {
    for (const Cue& cue : cues) {
        // The match is exact, so the table needs no sorting, but a count that is jumped over loses
        // its cues and a second call at the same count repeats them.
        if (cue.at != m_sceneCounter) continue;
        applyCue(cue, m_sound, m_room);
        if (cue.clear) stageClear(cue.money);
        if (cue.gameOver != 0) stageGameOver(cue.gameOver);
    }
}

// Whether the slot is full is read from the save data, not from m_itemInHand. Layouts without the
// flag skip the check, and a new item simply replaces the carried one.
bool StageFrame::pickUp(int item, Sprite* roomPicture) {
    if (m_layout.usesItemFullFlag && m_saveData.getitemfullonoff() == 1) {
        openPopup(*this, FullPopup::createScene(), kFullPopupZ);
        return false;
    }
    if (roomPicture) roomPicture->setVisible(false);
    m_itemInHand = item;
    if (m_layout.usesItemFullFlag) m_saveData.setitemfullonoff(1);
    // A reload centres the picture, which is where the slot wants it.
    m_hud.heldItem->setTexture("ItemInven/item" + std::to_string(item) + ".png");
    m_hud.heldItem->setVisible(true);
    m_saveData.setitemscnt(item);
    openPopup(*this, GetItemPopup::createScene(), kGetItemPopupZ);
    return true;
}

// This may be called from dropItem(): the release then moves the hidden sprite back to the slot,
// ready for the next pickup.
void StageFrame::useItem() {
    m_itemInHand = 0;
    m_hud.heldItem->setVisible(false);
    if (m_layout.usesItemFullFlag) m_saveData.setitemfullonoff(0);
}

void StageFrame::stageClear() {
    if (m_resultsOpen != 0) return;
    m_saveData.setcleargameover(1);
    cleargameoverFunction();
}

void StageFrame::stageClear(int money) {
    // stageClear() checks this too, but only after the money would have been written, so a late
    // clear must be stopped here. An amount of 0 leaves the stored value alone.
    if (m_resultsOpen != 0) return;
    if (money != 0) m_saveData.setwhatgetmoney(money);
    stageClear();
}

void StageFrame::stageGameOver(int picture) {
    // The check comes before the writes so that a late game over cannot overwrite the outcome of a
    // clear, stored as 1 where a game over is 2.
    if (m_resultsOpen != 0) return;
    m_saveData.setgameovercnt(picture);
    m_saveData.setcleargameover(2);
    cleargameoverFunction();
}

void StageFrame::cleargameoverFunction() {
    m_stageOver = 1;
    if (m_resultsOpen != 0) return;
    m_resultsOpen = 1;
    openPopup(*this, ClearGameOverScene::createScene(), kResultsOverlayZ);
}
