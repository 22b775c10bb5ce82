#include "stages/Stage1.h"

#include "screens/DescriptionPopup.h"
#include "ui/Popup.h"
#include "ui/PressButtons.h"
#include "ui/SpriteTable.h"

namespace {

constexpr StageLayout kLayout{.number = 1, .titleX = 27, .lineHeight = 450, .usesItemFullFlag = false};

constexpr int kDescriptionPopupZ = 1001;
constexpr int kCanOpenerItem = 15;
constexpr int kEarlyWardrobeGameOver = 13;

// The cat waits a second after the can opens, then walks in.
constexpr int kCatCallFrame = 60;
constexpr int kCatStepFrame = 15;
constexpr int kCatStrideFrames = 30;
constexpr int kCatStep = 2;
constexpr int kCatStopX = 391;
constexpr float kCatY = 209;
constexpr int kChewFrame = 22;
constexpr int kBiteFrame = 44;

constexpr int kKnockFrame = 40;
constexpr int kMouseSqueakFrame = 70;
constexpr int kHusbandScreamFrame = 110;
constexpr int kScreamEndFrame = 180;
constexpr int kGameOverFrame = 230;

constexpr int kMouseTurnsFrame = 40;
constexpr int kMouseFleesFrame = 90;
constexpr int kMouseJumpsFrame = 150;
constexpr int kMouseFallStep = 5;
constexpr float kMouseX = 153;

const SpriteLayout kMoney{{"Stage/money.png"}, {202, 607}, {0, 0}, 11, false};

enum RoomRow { Wardrobe, CanOpener, Can, Blanket, Cat, Mouse, ScenePicture };

const std::array<SpriteLayout, 7> kRoom{{
    {{"Stage/wardrobe1.png"}, {70, 366}, {0, 0}, 10},
    {{"Stage/canddage.png"}, {26, 188}, {0, 0}, 9},
    {{"Stage/can1.png"}, {534, 216}, {0, 0}, 8},
    {{"Stage/ebul1.png"}, {70, 366}, {0, 0}, 12, false},
    {{"Stage/cat1.png"}, {-189, 209}, {0, 0}, 10},
    {{"Stage/mouse1.png"}, {149, 401}, {0, 0}, 11, false},
    {{"Action/action15.png"}, {226, 275}, {0, 0}, 15, false},
}};

// Tested in this order on touch-down; the can is the can opener's target.
constexpr TouchArea kMoneyArea{192, 286, 597, 681};
constexpr TouchArea kBlanketArea{140, 340, 600, 770};
constexpr TouchArea kWardrobeArea{128, 354, 383, 800};
constexpr TouchArea kCanOpenerArea{15, 125, 175, 285};
constexpr TouchArea kCanArea{525, 625, 170, 320};

constexpr Point kTopLeft{0, 0};

void showPicture(Sprite& sprite, const char* file, Point position) {
    changePicture(sprite, {file}, kTopLeft);
    sprite.setPosition(position);
}

}  // namespace

std::unique_ptr<Stage1> Stage1::createScene() {
    return buildNode<Stage1>();
}

Stage1::Stage1() : StageFrame(kLayout) {}

bool Stage1::init() {
    // The very first visit teaches the two gestures before anything else.
    if (m_saveData.gettutorialcnt() == 0) openPopup(*this, DescriptionPopup::createScene(), kDescriptionPopupZ);
    return initFrame();
}

void Stage1::addRoom(RoomPlace place) {
    if (place == RoomPlace::AfterStageTitle) m_money = addSprite(*this, kMoney);
    if (place != RoomPlace::AfterHud) return;
    auto room = addSprites(*this, kRoom);
    m_wardrobe = room[Wardrobe];
    m_canOpener = room[CanOpener];
    m_can = room[Can];
    m_blanket = room[Blanket];
    m_cat = room[Cat];
    m_mouse = room[Mouse];
    m_scenePicture = room[ScenePicture];
}

void Stage1::stageTouchDown(Point p) {
    if (kMoneyArea.contains(p) && m_blanketPulled == 1) {
        m_money->setVisible(false);
        stageClear();
    }
    if (kBlanketArea.contains(p) && m_canOpenerState == CatFed && m_wardrobeOpened == 1 && m_blanketPulled == 0) {
        m_sound.ebulsound();
        showPicture(*m_blanket, "Stage/ebul2.png", {48, 165});
        m_blanketPulled = 1;
    }
    if (kWardrobeArea.contains(p) && m_wardrobeOpened == 0) openWardrobe();
    if (kCanOpenerArea.contains(p) && m_canOpenerState == InRoom) {
        m_canOpenerState = Carried;
        pickUp(kCanOpenerItem, m_canOpener);
    }
}

void Stage1::openWardrobe() {
    m_wardrobeOpened = 1;
    m_busy = 1;
    m_phaseCounter = 0;
    if (m_canOpenerState == CatFed) {
        // The mouse has eyes only for the cat and runs.
        m_sound.nocksound();
        m_motionPhase = MouseLeaves;
        m_mouse->setVisible(true);
        m_money->setVisible(true);
        m_blanket->setVisible(true);
        changePicture(*m_wardrobe, {"Stage/wardrobe2.png"}, kTopLeft);
    } else {
        m_motionPhase = MouseScares;
        m_scenePicture->setVisible(true);
    }
}

void Stage1::dropItem(Point p) {
    if (!kCanArea.contains(p) || m_itemInHand != 1) return;
    m_sound.canddagisound();
    m_motionPhase = CatWalks;
    m_busy = 1;
    changePicture(*m_can, {"Stage/can2.png"}, kTopLeft);
    useItem();
}

void Stage1::motionFunction() {
    switch (m_motionPhase) {
    case CatWalks:
        catWalkFunction();
        break;
    case MouseScares:
        mouseScareFunction();
        break;
    case MouseLeaves:
        mouseLeaveFunction();
        break;
    default:
        break;
    }
    catEatFunction();
}

void Stage1::catWalkFunction() {
    ++m_catWaitCounter;
    if (m_catWaitCounter == kCatCallFrame) m_sound.animalcatsound();
    if (m_catWaitCounter < kCatCallFrame) return;
    if (m_catX <= kCatStopX) {
        ++m_phaseCounter;
        if (m_phaseCounter == kCatStepFrame) changePicture(*m_cat, {"Stage/cat2.png"}, kTopLeft);
        if (m_phaseCounter == kCatStrideFrames) {
            changePicture(*m_cat, {"Stage/cat1.png"}, kTopLeft);
            m_phaseCounter = 0;
        }
        m_catX += kCatStep;
        m_cat->setPosition(static_cast<float>(m_catX), kCatY);
    }
    if (m_catX > kCatStopX) {
        m_motionPhase = NoMotion;
        m_busy = 0;
        m_canOpenerState = CatFed;
    }
}

void Stage1::mouseScareFunction() {
    ++m_phaseCounter;
    switch (m_phaseCounter) {
    case kKnockFrame:
        m_sound.nocksound();
        m_mouse->setVisible(true);
        m_blanket->setVisible(true);
        changePicture(*m_wardrobe, {"Stage/wardrobe2.png"}, kTopLeft);
        break;
    case kMouseSqueakFrame:
        m_sound.animalmousesound();
        showPicture(*m_mouse, "Stage/mouse2.png", {148, 401});
        break;
    case kHusbandScreamFrame:
        m_sound.voicenolamsound();
        showPicture(*m_scenePicture, "GameOver/gameover13.png", {461, 366});
        break;
    case kScreamEndFrame:
        m_scenePicture->setVisible(false);
        break;
    case kGameOverFrame:
        stageGameOver(kEarlyWardrobeGameOver);
        break;
    default:
        break;
    }
}

void Stage1::mouseLeaveFunction() {
    ++m_phaseCounter;
    if (m_phaseCounter == kMouseTurnsFrame) showPicture(*m_mouse, "Stage/mouse2.png", {148, 401});
    if (m_phaseCounter == kMouseFleesFrame) {
        m_sound.animalmousesound();
        showPicture(*m_mouse, "Stage/mouse3.png", {148, 401});
    }
    if (m_phaseCounter == kMouseJumpsFrame) showPicture(*m_mouse, "Stage/mouse4.png", {kMouseX, 355});
    if (m_phaseCounter <= kMouseJumpsFrame) return;
    m_mouseY -= kMouseFallStep;
    m_mouse->setPosition(kMouseX, static_cast<float>(m_mouseY));
    if (m_mouseY < 0) {
        m_mouse->setVisible(false);
        m_busy = 0;
        m_motionPhase = NoMotion;
    }
}

void Stage1::catEatFunction() {
    if (m_canOpenerState != CatFed) return;
    ++m_eatingCounter;
    if (m_eatingCounter == kChewFrame) changePicture(*m_cat, {"Stage/cat2.png"}, kTopLeft);
    if (m_eatingCounter == kBiteFrame) {
        m_sound.eatsound();
        changePicture(*m_cat, {"Stage/cat3.png"}, kTopLeft);
        m_eatingCounter = 0;
    }
}
