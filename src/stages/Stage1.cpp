/*
 * Runs the room of the cat, the mouse and the wardrobe as scenes counted in frames. Touches and
 * drops start a scene, and motionFunction steps the running one and plays its cues.
 * m_canOpenerState links them: it goes from InRoom to Carried to CatFed, and openWardrobe reads it
 * to pick the losing or the winning scene. Once the cat is fed, its eating loop runs beside the
 * scenes.
 */
#include "stages/Stage1.h"

#include "platform/Sprite.h"
#include "screens/DescriptionPopup.h"
#include "ui/Popup.h"

#include <array>

namespace {

// Above the room's own sprites, whose z values run from 8 to 15.
constexpr int kDescriptionPopupZ = 1001;
constexpr int kCanOpenerItem = 15;

// The cat waits a second after the can opens, then walks in.
constexpr int kCatCallFrame = 60;
constexpr int kCatStepFrame = 15;
constexpr int kCatStrideFrames = 30;
constexpr int kCatStep = 2;
// The cat moves while its x is at most this. From -189 in steps of 2 it takes 291 steps and stops
// at 393.
constexpr int kCatStopX = 391;
constexpr float kCatY = 209;
constexpr int kChewFrame = 22;
constexpr int kBiteFrame = 44;

constexpr int kMouseJumpsFrame = 150;
constexpr int kMouseFallStep = 5;
constexpr float kMouseX = 153;

// The rows run on through both sprite tables in the order of kRoomSprites: Money is the one row of
// kMoney, and Wardrobe is the first of kRoom. Adding or moving a sprite means changing this list
// too.
enum RoomRow { Money, Wardrobe, CanOpener, Can, Blanket, Cat, Mouse, ScenePicture };

constexpr SpriteLayout kMoney[] = {
    {{"Stage/money.png"}, {202, 607}, {0, 0}, 11, false},
};

constexpr SpriteLayout kRoom[] = {
    {{"Stage/wardrobe1.png"}, {70, 366}, {0, 0}, 10},
    {{"Stage/canddage.png"}, {26, 188}, {0, 0}, 9},
    {{"Stage/can1.png"}, {534, 216}, {0, 0}, 8},
    {{"Stage/ebul1.png"}, {70, 366}, {0, 0}, 12, false},
    {{"Stage/cat1.png"}, {-189, 209}, {0, 0}, 10},
    {{"Stage/mouse1.png"}, {149, 401}, {0, 0}, 11, false},
    {{"Action/action15.png"}, {226, 275}, {0, 0}, 15, false},
};

constexpr RoomSprites kRoomSprites[] = {
    {RoomPlace::AfterStageTitle, kMoney},
    {RoomPlace::AfterHud, kRoom},
};

constexpr StageLayout kLayout{
    .number = 1, .titleX = 27, .lineHeight = 450, .usesItemFullFlag = false, .room = kRoomSprites};

// The wardrobe opened with the cat still hungry: the mouse comes out at him.
constexpr Cue kMouseScares[] = {
    {40, &Sound::nocksound, Mouse, {}, {}, Show::Shown},
    {40, nullptr, Blanket, {}, {}, Show::Shown},
    {40, nullptr, Wardrobe, {"Stage/wardrobe2.png"}},
    {70, &Sound::animalmousesound, Mouse, {"Stage/mouse2.png"}, Point{148, 401}},
    {110, &Sound::voicenolamsound, ScenePicture, {"GameOver/gameover13.png"}, Point{461, 366}},
    {180, nullptr, ScenePicture, {}, {}, Show::Hidden},
    {.at = 230, .gameOver = 13},
};

// The wardrobe opened with the cat eating: the mouse has eyes only for the
// cat, and runs.
constexpr Cue kMouseLeaves[] = {
    {0, &Sound::nocksound, Mouse, {}, {}, Show::Shown},
    {0, nullptr, Money, {}, {}, Show::Shown},
    {0, nullptr, Blanket, {}, {}, Show::Shown},
    {0, nullptr, Wardrobe, {"Stage/wardrobe2.png"}},
    {40, nullptr, Mouse, {"Stage/mouse2.png"}, Point{148, 401}},
    {90, &Sound::animalmousesound, Mouse, {"Stage/mouse3.png"}, Point{148, 401}},
    {kMouseJumpsFrame, nullptr, Mouse, {"Stage/mouse4.png"}, Point{kMouseX, 355}},
};

// Tested in this order on touch-down; the can is the can opener's target.
constexpr TouchArea kMoneyArea{192, 286, 597, 681};
constexpr TouchArea kBlanketArea{140, 340, 600, 770};
constexpr TouchArea kWardrobeArea{128, 354, 383, 800};
constexpr TouchArea kCanOpenerArea{15, 125, 175, 285};
constexpr TouchArea kCanArea{525, 625, 170, 320};

constexpr TouchTarget kTouchTargets[] = {
    {kMoneyArea}, {kBlanketArea}, {kWardrobeArea}, {kCanOpenerArea}, {kCanArea, TouchUse::Drop},
};

}  // namespace

std::unique_ptr<Stage1> Stage1::createScene() {
    return buildNode<Stage1>();
}

TouchTargets Stage1::touchTargets() {
    return kTouchTargets;
}

Stage1::Stage1() : StageFrame(kLayout) {}

bool Stage1::init() {
    // The very first visit teaches the two gestures before anything else.
    if (m_saveData.gettutorialcnt() == 0) openPopup(*this, DescriptionPopup::createScene(), kDescriptionPopupZ);
    return initFrame();
}

// The tests run from the innermost thing outwards because the areas overlap. A touch at (200, 650)
// lies in the money, the blanket and the wardrobe; tested the other way round, one touch could
// open the wardrobe, pull the blanket and take the money.
void Stage1::stageTouchDown(Point p) {
    if (kMoneyArea.contains(p) && m_blanketPulled == 1) {
        room(Money).setVisible(false);
        stageClear();
    }
    if (kBlanketArea.contains(p) && m_canOpenerState == CatFed && m_wardrobeOpened == 1 && m_blanketPulled == 0) {
        m_sound.ebulsound();
        changePicture(room(Blanket), {"Stage/ebul2.png"}, {0, 0});
        room(Blanket).setPosition({48, 165});
        m_blanketPulled = 1;
    }
    if (kWardrobeArea.contains(p) && m_wardrobeOpened == 0) openWardrobe();
    if (kCanOpenerArea.contains(p) && m_canOpenerState == InRoom) {
        m_canOpenerState = Carried;
        pickUp(kCanOpenerItem, &room(CanOpener));
    }
}

// A cat still on its way counts as hungry, since the state turns to CatFed only when it arrives;
// the scare then replaces its walk.
void Stage1::openWardrobe() {
    m_wardrobeOpened = 1;
    if (m_canOpenerState == CatFed) {
        startScene(MouseLeaves);
        // The cues at frame 0 are played here, because mouseLeaveFunction steps the counter before
        // it plays its cues.
        playCues(kMouseLeaves);
    } else {
        startScene(MouseScares);
        room(ScenePicture).setVisible(true);
    }
}

void Stage1::dropItem(Point p) {
    if (!kCanArea.contains(p) || itemInHand() != kCanOpenerItem) return;
    m_sound.canddagisound();
    startScene(CatWalks);
    changePicture(room(Can), {"Stage/can2.png"}, {0, 0});
    useItem();
}

void Stage1::motionFunction() {
    switch (scenePhase()) {
    case CatWalks:
        catWalkFunction();
        break;
    case MouseScares:
        stepScene();
        playCues(kMouseScares);
        break;
    case MouseLeaves:
        mouseLeaveFunction();
        break;
    default:
        break;
    }
    // Called after the switch, so that the cat goes on eating during the mouse's scene and starts
    // in the same frame it arrives.
    catEatFunction();
}

void Stage1::catWalkFunction() {
    const int waited = stepScene();
    if (waited == kCatCallFrame) m_sound.animalcatsound();
    if (waited < kCatCallFrame) return;
    if (m_catX <= kCatStopX) {
        // Each of the two walking pictures stays for 15 frames; the counter returns to 0 at 30 to
        // begin the next stride.
        ++m_strideCounter;
        if (m_strideCounter == kCatStepFrame) changePicture(room(Cat), {"Stage/cat2.png"}, {0, 0});
        if (m_strideCounter == kCatStrideFrames) {
            changePicture(room(Cat), {"Stage/cat1.png"}, {0, 0});
            m_strideCounter = 0;
        }
        m_catX += kCatStep;
        room(Cat).setPosition(static_cast<float>(m_catX), kCatY);
    }
    if (m_catX > kCatStopX) {
        endScene();
        m_canOpenerState = CatFed;
    }
}

// Up to frame 150 the cues move the mouse. After that it falls 5 points a frame from 355, where
// the last cue put it, and the scene ends on the 72nd step, at -5.
void Stage1::mouseLeaveFunction() {
    if (stepScene() <= kMouseJumpsFrame) {
        playCues(kMouseLeaves);
        return;
    }
    m_mouseY -= kMouseFallStep;
    room(Mouse).setPosition(kMouseX, static_cast<float>(m_mouseY));
    if (m_mouseY < 0) {
        room(Mouse).setVisible(false);
        endScene();
    }
}

// Counts from 1 to 44 over and over: the picture changes at 22, and the next picture and the sound
// come at 44.
void Stage1::catEatFunction() {
    if (m_canOpenerState != CatFed) return;
    ++m_eatingCounter;
    if (m_eatingCounter == kChewFrame) changePicture(room(Cat), {"Stage/cat2.png"}, {0, 0});
    if (m_eatingCounter == kBiteFrame) {
        m_sound.eatsound();
        changePicture(room(Cat), {"Stage/cat3.png"}, {0, 0});
        m_eatingCounter = 0;
    }
}
