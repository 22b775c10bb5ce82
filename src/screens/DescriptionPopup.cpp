/*
 * Plays a scripted two-page demonstration, one small step per frame. The frame callback counts
 * frames within the current step and hands over to the function of the current page, whose switch
 * moves sprites and picks the next step; the hand's position and scale are then copied from the
 * members to its sprite. The last step of the second page marks the tutorial as seen in the save
 * data, and both ways of closing depend on that mark.
 */
#include "screens/DescriptionPopup.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "ui/PressButtons.h"
#include "ui/SpriteTable.h"

namespace {

// The steps of both pages; the last one only waits to be closed.
constexpr int kResting = 11;

// The sun stands at 380 on the first page and comes back at this height on the second.
constexpr float kSunLowY = 248;
constexpr int kHandPageTwoX = 502;
// Tested for equality, so the money must land on it: from 538 in steps of 4 it gets there after 25
// moves.
constexpr int kMoneyWifeLeavesY = 438;
constexpr Point kPanelCorner{35, 118};
constexpr Point kAnchorCorner{0, 0};

enum PopupRow { Dimming, Panel, Caption };

const std::array<SpriteLayout, 3> kPopupSprites{{
    {{"Intro/background.png"}, {0, 0}, {0, 0}, 0, true, 100},
    {{"Description/descriptionpopup.png"}, kPanelCorner, {0, 0}, 1},
    {{"Description/gamedescription.png", "Description/korgamedescription.png", "Description/japgamedescription.png"},
     kPanelCorner,
     {0, 0},
     10},
}};

// Indexes kPanelSprites, so a new sprite needs its row at the same place in both.
enum PanelRow {
    ClosePressed,
    CloseCover,
    Page1Text,
    Page2Text,
    Hand,
    Item,
    FirstTarget,
    SecondTarget,
    Money,
    DropTarget,
    Wife,
    Sun,
};

// Everything on the panel stands relative to its bottom-left corner.
const std::array<SpriteLayout, 12> kPanelSprites{{
    {{"popup/xbuttoncover.png"}, {486, 716}, {0, 0}, 11, false},
    {{"popup/xcover.png"}, {476, 706}, {0, 0}, 10},
    {{"Description/description1.png", "Description/kordescription1.png", "Description/japdescription1.png"},
     {122, 190},
     {0, 0},
     30,
     false},
    {{"Description/description2.png", "Description/kordescription2.png", "Description/japdescription2.png"},
     {34, 676},
     {0, 0},
     30,
     false},
    {{"Description/hand.png"}, {297, 515}, {0.5f, 0}, 12, false},
    {{"Description/item.png"}, {212, 47}, {0, 0}, 11, false},
    {{"Description/jang1.png"}, {44, 317}, {0, 0}, 10},
    {{"Description/sugun1.png"}, {354, 496}, {0, 0}, 10},
    {{"Description/money.png"}, {253, 538}, {0, 0}, 11, false},
    {{"Description/sunban1.png"}, {221, 591}, {0, 0}, 10, false},
    {{"Description/wife1.png"}, {249, 185}, {0, 0}, 12, false},
    {{"Description/sun.png"}, {0, 380}, {0, 0}, 1},
}};

// The translated first-page text is narrower and stands further right.
constexpr Point kPage1TextTranslated{212, 190};

// In screen coordinates, unlike the panel's sprites: the cover at 476, 706 plus the panel corner
// 35, 118 gives this area's corner 511, 824.
constexpr TouchArea kCloseDown{511, 591, 824, 904};
// Wider by 20 on each side, so a finger that slips a little after pressing still counts.
constexpr TouchArea kCloseSlide{491, 611, 804, 924};

constexpr TouchTarget kTouchTargets[] = {{kCloseDown}};

}  // namespace

std::unique_ptr<DescriptionPopup> DescriptionPopup::createScene() {
    return buildNode<DescriptionPopup>();
}

TouchTargets DescriptionPopup::touchTargets() {
    return kTouchTargets;
}

bool DescriptionPopup::init() {
    auto popupSprites = addSprites(*this, kPopupSprites);
    auto panel = addSprites(*popupSprites[Panel], kPanelSprites);
    m_closeCover = panel[CloseCover];
    m_page1Text = panel[Page1Text];
    m_page2Text = panel[Page2Text];
    m_hand = panel[Hand];
    m_item = panel[Item];
    m_firstTarget = panel[FirstTarget];
    m_secondTarget = panel[SecondTarget];
    m_money = panel[Money];
    m_dropTarget = panel[DropTarget];
    m_wife = panel[Wife];
    m_sun = panel[Sun];

    // The cover hides the close button until the demonstration has been seen once; the last step
    // removes it.
    m_closeCover->setVisible(m_saveData.gettutorialcnt() == 0);
    if (platform().device.language() != Language::Other) m_page1Text->setPosition(kPage1TextTranslated);

    PressButton close;
    close.down = kCloseDown;
    close.move = close.up = kCloseSlide;
    close.sound = [this] { m_sound.xbuttonsound(); };
    close.cover = panel[ClosePressed];
    close.pressedPosition = kPanelSprites[ClosePressed].position;
    // Asked through the save data rather than fixed here, so the button comes alive when the last
    // step stores the mark.
    close.enabled = [this] { return seen(); };
    close.action = [this] { removeFromParent(); };
    m_buttons.add(std::move(close));

    listenWithButtons(*this, m_buttons);
    setBackKeyListener([this] { backKeyReleased(); });
    schedule([this] { scheduleFunction(); });
    return true;
}

bool DescriptionPopup::seen() const {
    // Only "never seen" keeps the popup shut: a damaged value must not leave
    // the player under a popup that can never be closed.
    return m_saveData.gettutorialcnt() != 0;
}

// The counter restarts with each step, so the frame numbers in the switches count from the start
// of the step, not of the page.
void DescriptionPopup::nextStep(int step) {
    m_step = step;
    m_frameCounter = 0;
}

void DescriptionPopup::scheduleFunction() {
    if (m_step == kResting) return;
    // Counted before the page runs, so a step normally sees 1 on its first frame. The equality
    // tests rely on the counter rising by exactly one a frame.
    ++m_frameCounter;
    if (m_page == TapPage)
        tapPageFunction();
    else
        dragPageFunction();
    // The first page walks the hand sideways only; the second moves it freely.
    m_hand->setPosition(m_handX, m_page == TapPage ? m_hand->position().y : m_handY);
    m_hand->setScale(m_handScale);
}

// Handles steps 0 to 2 and leaves at step 3, which each page defines for itself. The text shows at
// frame 60, the hand 100 frames later, and from frame 30 of step 2 it walks 2 a frame: from 322 to
// 180 in 71 moves on the first page, from 502 to 302 in 100 on the second.
void DescriptionPopup::pageOpeningFunction(Sprite* text, int handStopX) {
    switch (m_step) {
    case 0:
        if (m_frameCounter == 60) {
            text->setVisible(true);
            nextStep(1);
        }
        break;
    case 1:
        if (m_frameCounter == 100) {
            m_hand->setVisible(true);
            nextStep(2);
        }
        break;
    case 2:
        if (m_frameCounter >= 30) {
            m_handX -= 2;
            if (m_handX <= handStopX) nextStep(3);
        }
        break;
    }
}

bool DescriptionPopup::handPressedIn() {
    m_handScale -= 0.05f;
    return m_handScale <= 0.8f;
}

// Sets the scale back to exactly 1 at the end, so rounding errors do not carry over into the next
// press.
bool DescriptionPopup::handSprungBack() {
    m_handScale += 0.05f;
    if (m_handScale < 1.0f) return false;
    m_handScale = 1.0f;
    return true;
}

void DescriptionPopup::tapPageFunction() {
    switch (m_step) {
    case 0:
    case 1:
    case 2:
        pageOpeningFunction(m_page1Text, 180);
        break;
    // The frame test comes first, so the hand does not begin to shrink before frame 20 of the
    // step.
    case 3:
        // The hand presses the first thing and starts back up in the same frame.
        if (m_frameCounter < 20 || !handPressedIn()) break;
        changePicture(*m_firstTarget, {"Description/jang2.png"}, kAnchorCorner);
        nextStep(4);
        [[fallthrough]];
    case 4:
        if (handSprungBack()) nextStep(5);
        break;
    case 5:
        // After the pause the hand walks right from 180 and stops at 448, the first even value
        // past 446.
        if (m_frameCounter >= 60) {
            m_handX += 2;
            if (m_handX > 446) nextStep(6);
        }
        break;
    case 6:
        if (m_frameCounter < 20 || !handPressedIn()) break;
        changePicture(*m_secondTarget, {"Description/sugun2.png"}, kAnchorCorner);
        nextStep(7);
        [[fallthrough]];
    case 7:
        if (handSprungBack()) nextStep(8);
        break;
    case 8:
        if (m_frameCounter == 20) {
            m_hand->setVisible(false);
            nextStep(9);
        }
        break;
    case 9:
        if (m_frameCounter == 90) {
            for (Sprite* sprite : {m_sun, m_firstTarget, m_secondTarget, m_page1Text, m_hand})
                sprite->setVisible(false);
            m_handX = kHandPageTwoX;
            // Sets the height too, while the hand is hidden: the frame callback keeps the sprite's
            // own height as long as this page is current.
            m_hand->setPosition(m_handX, m_handY);
            nextStep(10);
        }
        break;
    case 10:
        if (m_frameCounter == 60) {
            m_sun->setVisible(true);
            m_sun->setPosition(m_sun->position().x, kSunLowY);
            m_dropTarget->setVisible(true);
            m_item->setVisible(true);
            // From here on the frame callback takes the hand's height from m_handY, which the drag
            // changes.
            m_page = DragPage;
            nextStep(0);
            dragPageFunction();
        }
        break;
    }
}

void DescriptionPopup::dragPageFunction() {
    switch (m_step) {
    case 0:
    case 1:
    case 2:
        pageOpeningFunction(m_page2Text, 302);
        break;
    case 3:
        // The hand takes hold of the item.
        if (m_frameCounter >= 20) {
            // Slower than the taps: 0.03 a frame passes 0.8 on the seventh frame, at about 0.79,
            // and is then set to 0.8.
            m_handScale -= 0.03f;
            if (m_handScale <= 0.8f) {
                m_handScale = 0.8f;
                nextStep(4);
            }
        }
        break;
    case 4:
        // The item rides up with the hand.
        if (m_frameCounter >= 30) {
            // The item is placed before the hand's height grows by 2, so it is drawn 21 above the
            // hand, the same gap as between their starting heights 47 and 26. The ride takes 250
            // frames, until the hand is at 526.
            m_item->setPosition(m_item->position().x, m_handY + 23);
            m_handY += 2;
            if (m_handY > 525) nextStep(5);
        }
        break;
    case 5:
        // The hand lets go and the item is gone.
        if (m_frameCounter >= 30 && handSprungBack()) {
            m_item->setVisible(false);
            nextStep(6);
        }
        break;
    case 6:
        if (m_frameCounter == 20) {
            m_hand->setVisible(false);
            m_wife->setVisible(true);
            // This page has no step 7.
            nextStep(8);
        }
        break;
    case 8:
        if (m_frameCounter == 40) {
            changePicture(*m_wife, {"Description/wife2.png"}, kAnchorCorner);
            changePicture(*m_dropTarget, {"Description/sunban2.png"}, kAnchorCorner);
            m_money->setVisible(true);
            nextStep(9);
        }
        break;
    case 9:
        // The wife leaves as the money passes her.
        if (m_moneyY == kMoneyWifeLeavesY) m_wife->setVisible(false);
        // The money falls from 538 to exactly 190 in 87 frames.
        m_moneyY -= 4;
        m_money->setPosition(m_money->position().x, m_moneyY);
        if (m_moneyY <= 190) nextStep(10);
        break;
    case 10:
        if (m_frameCounter == 100) {
            // Written only when still zero, so later showings leave the stored value alone. From
            // now on seen() is true and both ways of closing work.
            if (m_saveData.gettutorialcnt() == 0) m_saveData.settutorialcnt(1);
            m_closeCover->setVisible(false);
            nextStep(kResting);
        }
        break;
    }
}

void DescriptionPopup::backKeyReleased() {
    // Until the demonstration has been seen, the key is ignored without touching the count or
    // playing a sound.
    if (m_saveData.getbackbuttoncnt() != 0 || !seen()) return;
    m_saveData.setbackbuttoncnt(3);
    m_sound.xbuttonsound();
    removeFromParent();
}
