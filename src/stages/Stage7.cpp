/*
 * Lets the husband escape the rolling stone through a hole that the player digs. A touch picks the
 * shovel up, a drop on the ground starts the Dig scene, and prepareFunction animates it until
 * m_shovelState reaches HoleDug, which hidingPlaceReady reports to the base class. During the run
 * StoneRunStage calls enterHidingPlace and comeOut once each, and hiddenFunction moves the jump
 * along through m_jumpPhase.
 */
#include "stages/Stage7.h"

#include "platform/Sprite.h"
#include "ui/SpriteTable.h"

namespace {

constexpr int kShovelItem = 13;

// Rows count on from the stone run's four, so Shovel is 4 and HoleRim is 7; kRoomSprites has to
// list the stone table first.
enum RoomRow { Shovel = kStoneRows, Hole, HoleFront, HoleRim };

// Depths 22 and 23 put the hole's front and rim over the husband at 21, so he sinks behind them,
// while the hole itself stays behind him at 15.
constexpr SpriteLayout kRoom[] = {
    {{"Stage/sab.png"}, {240, 354}, {0, 0}, 15},
    {{"Stage/gumung.png"}, {50, 190}, {0, 0}, 15, false},
    {{"Stage/gumung2.png"}, {0, 0}, {0, 0}, 22, false},
    {{"Stage/gumung3.png"}, {50, 190}, {0, 0}, 23, false},
};

constexpr RoomSprites kRoomSprites[] = {{RoomPlace::AfterHud, kStoneRunSprites}, {RoomPlace::AfterHud, kRoom}};

const StoneRunLayout kLayout{
    .frame = {.number = 7, .titleX = 37, .lineHeight = 380, .room = kRoomSprites},
    .surpriseOffset = 530,
    .hidingPose = {"Action/action12.png"},
    .hidingPosition = {137, 332},
    .hidingSound = &Sound::jumpsound,
};

// The numbers read left, right, bottom, top: x from 250 to 350, y from 350 to 630.
constexpr TouchArea kShovelArea{250, 350, 350, 630};
constexpr TouchArea kGroundArea{0, 500, 200, 500};

constexpr TouchTarget kTouchTargets[] = {
    {kShovelArea},
    {kStoneMoneyArea, TouchUse::Rare},
    {kGroundArea, TouchUse::Drop},
};

// Five strokes of 40 frames; the hole opens 14 frames after the last.
constexpr float kShovelX = 192;
constexpr int kShovelTop = 280;
constexpr int kShovelBottom = 240;
constexpr int kStrokes = 5;
constexpr int kHoleOpensFrame = 15;

constexpr float kJumpX = 137;
constexpr int kJumpStep = 10;
constexpr int kJumpUpStart = -230;
constexpr int kJumpUpSound = -150;
constexpr int kJumpUpTop = 309;
constexpr int kWalkOffX = 170;

}  // namespace

Stage7::Stage7() : StoneRunStage(kLayout) {}

std::unique_ptr<Stage7> Stage7::createScene() {
    return buildNode<Stage7>();
}

TouchTargets Stage7::touchTargets() {
    return kTouchTargets;
}

void Stage7::roomTouchDown(Point p) {
    // The state changes only if pickUp succeeds. It then stays Carried until the hole is dug, so
    // the shovel cannot be taken again while it digs.
    if (kShovelArea.contains(p) && m_shovelState == Lying && pickUp(kShovelItem, &room(Shovel)))
        m_shovelState = Carried;
}

void Stage7::dropItem(Point p) {
    if (!kGroundArea.contains(p) || itemInHand() != kShovelItem) return;
    useItem();
    changePicture(room(Shovel), {"Stage/sab2.png"}, {0, 0});
    room(Shovel).setPosition(kShovelX, static_cast<float>(m_shovelY));
    room(Shovel).setVisible(true);
    startScene(Dig);
}

void Stage7::prepareFunction() {
    if (scenePhase() != Dig) return;
    // A stroke lowers the shovel from 280 to 240 in 40 frames. The fifth one ends on frame 200 and
    // passes the next check at once, so the shovel is hidden in that same frame.
    if (m_strokes < kStrokes) {
        --m_shovelY;
        room(Shovel).setPosition(kShovelX, static_cast<float>(m_shovelY));
        if (m_shovelY == kShovelBottom) {
            m_sound.sabsound();
            m_shovelY = kShovelTop;
            ++m_strokes;
        }
    }
    if (m_strokes < kStrokes) return;
    room(Shovel).setVisible(false);
    if (stepScene() != kHoleOpensFrame) return;
    m_sound.nocksound();
    room(Hole).setVisible(true);
    m_shovelState = HoleDug;
    endScene();
}

void Stage7::enterHidingPlace() {
    room(HoleFront).setVisible(true);
    room(HoleRim).setVisible(true);
    m_jumpPhase = GoingDown;
}

void Stage7::comeOut() {
    m_jumpPhase = ComingUp;
    m_jumpY = kJumpUpStart;
}

void Stage7::hiddenFunction() {
    if (m_jumpPhase == GoingDown) {
        m_jumpY -= kJumpStep;
        room(StoneHusband).setPosition(kJumpX, static_cast<float>(m_jumpY));
    }
    if (m_jumpPhase != ComingUp) return;
    // Steps of 10 from -230 have to land exactly on -150 for the sound. He is out once he reaches
    // 310, after 54 frames.
    if (m_jumpY == kJumpUpSound) m_sound.jumpsound();
    m_jumpY += kJumpStep;
    room(StoneHusband).setPosition(kJumpX, static_cast<float>(m_jumpY));
    if (m_jumpY <= kJumpUpTop) return;
    startWalking("Action/action3-1.png");
    room(HoleFront).setVisible(false);
    room(HoleRim).setVisible(false);
    m_jumpPhase = WalkingOff;
    // The base class walks him on by 2 a frame until he is exactly at 310, so this start has to be
    // even and below that: from 170 it takes 70 frames.
    setHusbandX(kWalkOffX);
}
