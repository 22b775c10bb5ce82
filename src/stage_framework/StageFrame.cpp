#include "stage_framework/StageFrame.h"

#include "stage_framework/ClearGameOverScene.h"
#include "stage_framework/FullPopup.h"
#include "stage_framework/GetItemPopup.h"
#include "stage_framework/MenuPopup.h"
#include "ui/Fades.h"
#include "ui/Popup.h"
#include "ui/PressButtons.h"
#include "ui/SpriteTable.h"

#include <limits>
#include <string>

namespace {

constexpr int kGetItemPopupZ = 999;
constexpr int kMenuPopupZ = 1000;
constexpr int kFullPopupZ = 1000;
constexpr int kResultsOverlayZ = 1001;
constexpr int kHudFadeStep = 25;
// The carried item floats this far above the fingertip so it stays in view.
constexpr int kDragLift = 70;

constexpr TouchArea kMenuButton{530, 630, 966, 1026};
// The slot has no lower edge: a touch below the screen's edge still grabs.
constexpr TouchArea kItemSlot{220, 420, std::numeric_limits<float>::lowest(), 150};
// The menu button's corner, where its pressed picture goes too.
constexpr Point kMenuCoverPosition{530, 966};

constexpr Picture kMenuCoverPicture{"Button/menucover.png", "Button/kormenucover.png", "Button/japmenucover.png"};
constexpr Picture kStageTitle{"Button/ingamestage.png", "Button/koringamestage.png", "Button/japingamestage.png"};
constexpr Picture kMenuButtonPicture{"Button/menu.png", "Button/kormenu.png", "Button/japmenu.png"};

}  // namespace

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
    addRoom(RoomPlace::AfterStageTitle);
    const std::string number = "Button/ingame" + std::to_string(m_layout.number) + ".png";
    m_hud.stageNumber = addSprite(*this, {{number.c_str()}, {10, 991}, {0, 0}, 10});
    m_hud.menuButton = addSprite(*this, {kMenuButtonPicture, kMenuCoverPosition, {0, 0}, 10});
    addRoom(RoomPlace::AfterMenuButton);
    m_hud.menuCover = addSprite(*this, {{}, kMenuCoverPosition, {0, 0}, m_layout.menuCoverZ, false});
    if (m_layout.heldItem) m_hud.heldItem = addSprite(*this, {{}, {320, 75}, {0.5f, 0.5f}, 55, false});
    addRoom(RoomPlace::AfterHud);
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
    if (m_stageOver != 0 || m_busy != 0) return true;
    if (kMenuButton.contains(p) && menuEnabled()) {
        m_sound.menuclicksound();
        m_menuPressed = 1;
        changePicture(*m_hud.menuCover, kMenuCoverPicture, {0, 0});
        m_hud.menuCover->setPosition(kMenuCoverPosition);
        m_hud.menuCover->setVisible(true);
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
    if (m_menuPressed == 1) m_hud.menuCover->setVisible(kMenuButton.contains(p));
    if (m_drag == 1) dragHeldItem(p);
    stageTouchMove(p);
}

void StageFrame::touchEnded(Point p) {
    m_hud.menuCover->setVisible(false);
    // A finger that pressed the menu just before the stage ended must not
    // open it under the results overlay.
    if (kMenuButton.contains(p) && m_menuPressed == 1 && m_stageOver == 0) {
        m_saveData.setmenuonoff(1);
        openPopup(*this, MenuPopup::createScene(), kMenuPopupZ);
    }
    if (m_drag == 1) {
        dropItem(p);
        placeHeldItem({});
    }
    stageTouchUp(p);
    m_menuPressed = 0;
    m_drag = 0;
}

void StageFrame::dragHeldItem(Point finger) {
    placeHeldItem({static_cast<int>(finger.x), static_cast<int>(finger.y + kDragLift)});
}

void StageFrame::placeHeldItem(HeldItemPosition position) {
    m_heldItemPosition = position;
    m_hud.heldItem->setPosition(static_cast<float>(position.x), static_cast<float>(position.y));
}

bool StageFrame::pickUp(int item, Sprite* roomPicture) {
    if (m_layout.usesItemFullFlag && m_saveData.getitemfullonoff() == 1) {
        openPopup(*this, FullPopup::createScene(), kFullPopupZ);
        return false;
    }
    if (roomPicture) roomPicture->setVisible(false);
    m_itemInHand = 1;
    if (m_layout.usesItemFullFlag) m_saveData.setitemfullonoff(1);
    // A reload centres the picture, which is where the slot wants it.
    m_hud.heldItem->setTexture("ItemInven/item" + std::to_string(item) + ".png");
    m_hud.heldItem->setVisible(true);
    m_saveData.setitemscnt(item);
    openPopup(*this, GetItemPopup::createScene(), kGetItemPopupZ);
    return true;
}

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

void StageFrame::stageGameOver(int picture) {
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
