/*
 * Plays the room as a chain of timed scenes: the can starts Watering, the stones start FirstChop
 * and SecondChop, and a touch on the coin starts RubberArm. Touches and drops check and set the
 * state fields, while scheduleFunction advances the running scene, fades the tree and runs the
 * swing. m_fruitState carries the progress from tree to coin, through TreeStanding, ChoppedOnce,
 * FruitLying, FruitTaken and Ending. Chopping also needs the can to be used, and the coin needs
 * the tree to be gone.
 */
#include "stages/Stage13.h"

#include "platform/Sprite.h"

#include <algorithm>

namespace {

constexpr int kStoneItem = 1;
constexpr int kCanItem = 4;
constexpr int kFruitItem = 10;
constexpr int kRubberMoney = 1;

// The sapling grows from its bottom centre once the spirit of the water has
// answered, until the full tree replaces it.
constexpr int kGrowFrom = 101;
// Frames 101 to 134 are 34 steps of 0.03, or 1.02 in all, enough to carry a sapling of any scale
// above 0 past 1.
constexpr int kGrowTo = 134;
constexpr double kGrowStep = 0.03;
constexpr int kWateringEnds = 135;
constexpr int kChopEnds = 120;
constexpr int kTreeFadeStep = 5;

// The arm stretches 3 points a frame until the hand lies on the coin; the
// husband holds it there a moment before the money is his.
constexpr int kArmStep = 3;
// The arm still stretches at exactly this length, so it can end up to 3 points longer, at no more
// than 552.
constexpr int kArmFullLength = 549;
constexpr float kArmWidth = 12;
constexpr Point kArmBase{312, 426};
constexpr float kHandX = 305;
constexpr int kCoinTaken = 30;

// Numbered on from kSwingRows, because kRoomSprites lists the swing room's sprites before kRoom.
// The order here must match the rows of kRoom.
enum RoomRow { RubberHusband = kSwingRows, WateringCan, Tree, Fruit, Axe, Arm, Hand };

constexpr auto kSwingRoom = swingRoomSprites("Stage/swingbar2.png", 265, 375);

constexpr SpriteLayout kRoom[] = {
    {{"Stage/gomunampyun.png"}, {243, 176}, {0, 0}, 6, false},
    {{"ItemInven/item4.png"}, {567, 282}, {0, 0}, 15},
    {{"Stage/tree0.png"}, {121, 268}, {0.5f, 0}, 10},
    {{"Item/tenme.png"}, {456, 190}, {0, 0}, 11, false},
    {{}, {71, 185}, {0, 0}, 15},
    {{"Stage/gomugomuhand.png"}, kArmBase, {0, 0}, 16, false},
    {{"Stage/gomuhand.png"}, {kHandX, 426}, {0, 0}, 15, false},
};

constexpr RoomSprites kRoomSprites[] = {{RoomPlace::AfterHud, kSwingRoom}, {RoomPlace::AfterHud, kRoom}};

constexpr StageLayout kLayout{.number = 13, .titleX = 47, .lineHeight = kSwingRoomLineHeight, .room = kRoomSprites};

// The can tips over the sapling, then the water spirit answers.
constexpr Cue kWatering[] = {
    {20, &Sound::doggiwatersound, WateringCan, {"Stage/waterbutgi.png"}, Point{68, 262}},
    {50, nullptr, WateringCan, {}, {}, Show::Hidden},
    {100, &Sound::sansinsound},
};

// The stone comes down on the trunk as an axe, three blows a go.
constexpr Cue kAxeBlows[] = {
    {10, &Sound::doggisound, Axe, {"Stage/doggi2.png"}}, {30, nullptr, Axe, {"Stage/doggi1.png"}},
    {40, &Sound::doggisound, Axe, {"Stage/doggi2.png"}}, {60, nullptr, Axe, {"Stage/doggi1.png"}},
    {70, &Sound::doggisound, Axe, {"Stage/doggi2.png"}}, {90, nullptr, Axe, {"Stage/doggi1.png"}},
    {kChopEnds, nullptr, Axe, {}, {}, Show::Hidden},
};
constexpr Cue kFirstChop[] = {
    {70, nullptr, Tree, {"Stage/tree2.png"}},
};
// The tree breaks 40 frames after the last blow at 70. The fruit shows from 110, but can be picked
// up only from 120, when treeFunction sets FruitLying.
constexpr Cue kSecondChop[] = {
    {110, &Sound::treebreaksound, Tree, {"Stage/tree3.png"}},
    {110, nullptr, Fruit, {}, {}, Show::Shown},
};

constexpr TouchArea kStone1Area{235, 295, 760, 860};
constexpr TouchArea kStone2Area{345, 405, 760, 860};
constexpr TouchArea kCanArea{550, 615, 250, 380};
constexpr TouchArea kFruitArea{456, 550, 190, 290};
// This overlaps kTreeArea, so the item decides: at (100, 300) the can waters and a stone chops.
constexpr TouchArea kSaplingArea{70, 150, 170, 320};
constexpr TouchArea kTreeArea{60, 180, 230, 400};

constexpr TouchTarget kTouchTargets[] = {
    {kStone1Area},
    {kStone2Area},
    {kCanArea},
    {kFruitArea},
    {kSwingCoinArea},
    {kSaplingArea, TouchUse::Drop},
    {kTreeArea, TouchUse::Drop},
};

}  // namespace

std::unique_ptr<Stage13> Stage13::createScene() {
    return buildNode<Stage13>();
}

TouchTargets Stage13::touchTargets() {
    return kTouchTargets;
}

Stage13::Stage13() : StageFrame(kLayout) {}

bool Stage13::init() {
    initFrame();
    room(Tree).setScale(m_treeScale);
    return true;
}

void Stage13::scheduleFunction() {
    fadeInFunction();
    hudFadeFunction();
    treeFadeFunction();
    treeFunction();
    m_swing.swingFunction(room(SwingStone1), room(SwingStone2));
}

void Stage13::stageTouchDown(Point p) {
    if (kStone1Area.contains(p) && m_stone1Taken == 0) takeStone(m_stone1Taken, SwingStone1);
    if (kStone2Area.contains(p) && m_stone2Taken == 0) takeStone(m_stone2Taken, SwingStone2);
    if (kCanArea.contains(p) && m_canState == CanStanding && pickUp(kCanItem, &room(WateringCan)))
        m_canState = CanTaken;
    if (kFruitArea.contains(p) && m_fruitState == FruitLying && pickUp(kFruitItem, &room(Fruit)))
        m_fruitState = FruitTaken;
    // The tree must have faded out completely before the coin can be reached. Setting Ending keeps
    // a second touch from starting the scene again.
    if (kSwingCoinArea.contains(p) && m_fruitState == FruitTaken && m_treeOpacity == 0) {
        m_sound.voicegomugomusound();
        startScene(RubberArm);
        m_fruitState = Ending;
        for (int row : {RubberHusband, Arm, Hand})
            room(row).setVisible(true);
    }
}

Stage13::Carried Stage13::carried() const {
    // The fruit fills the slot for good: it is eaten, never dragged.
    switch (itemInHand()) {
    case kCanItem:
        return Can;
    case kStoneItem:
        return Stone;
    default:
        return Nothing;
    }
}

// The flag goes from 0 to 1 only if pickUp succeeds, so a stone that was not picked up can be
// tried again.
void Stage13::takeStone(int& taken, int row) {
    if (pickUp(kStoneItem, &room(row))) taken = 1;
}

void Stage13::dropItem(Point p) {
    if (kSaplingArea.contains(p) && carried() == Can) {
        startScene(Watering);
        useItem();
        m_canState = CanUsed;
        room(WateringCan).setVisible(true);
        room(WateringCan).setPosition(191, 425);
    }
    // A stone is an axe only for a tree: the sapling must be watered first.
    if (kTreeArea.contains(p) && carried() == Stone && m_canState == CanUsed) {
        startScene(m_fruitState == TreeStanding ? FirstChop : SecondChop);
        useItem();
        // Both stones are the same item, so the item in hand does not tell which one is carried.
        // The flag at 1 does, and 2 keeps that stone from being taken again.
        for (int* taken : {&m_stone1Taken, &m_stone2Taken})
            if (*taken == 1) *taken = 2;
        // The axe's row is built without a picture, and the last cue of a chop hides it, so
        // picture and visibility are set for each go.
        changePicture(room(Axe), {"Stage/doggi1.png"}, {0, 0});
        room(Axe).setVisible(true);
    }
}

void Stage13::treeFadeFunction() {
    if (m_fruitState != FruitTaken) return;
    // Stopping at exactly 0 matters, because the coin test in stageTouchDown compares with 0.
    m_treeOpacity = std::max(m_treeOpacity - kTreeFadeStep, 0);
    room(Tree).setOpacity(m_treeOpacity);
}

void Stage13::treeFunction() {
    switch (scenePhase()) {
    case Watering:
        stepScene();
        playCues(kWatering);
        growFunction();
        if (sceneCounter() == kWateringEnds) endScene();
        break;
    case FirstChop:
    case SecondChop: {
        const bool first = scenePhase() == FirstChop;
        stepScene();
        playCues(kAxeBlows);
        // The blows are common to both chops; this second table adds what they do to the tree.
        playCues(first ? std::span<const Cue>{kFirstChop} : std::span<const Cue>{kSecondChop});
        if (sceneCounter() == kChopEnds) {
            endScene();
            m_fruitState = first ? ChoppedOnce : FruitLying;
        }
        break;
    }
    case RubberArm:
        rubberArmFunction();
        break;
    default:
        break;
    }
}

void Stage13::growFunction() {
    if (sceneCounter() < kGrowFrom || sceneCounter() > kGrowTo) return;
    m_treeScale = static_cast<float>(m_treeScale + kGrowStep);
    room(Tree).setScale(m_treeScale);
    // The full tree keeps the scale the sapling had reached.
    if (m_treeScale > 1) {
        m_treeScale = 1;
        changePicture(room(Tree), {"Stage/tree1.png"}, {0, 0});
        room(Tree).setPosition(10, 253);
    }
}

void Stage13::rubberArmFunction() {
    // While the arm stretches, the method returns before stepScene, so the 30 frames of holding
    // the coin start counting only once the arm is long enough.
    if (m_armLength <= kArmFullLength) {
        m_armLength += kArmStep;
        room(Arm).setTextureRect({0, 0, kArmWidth, static_cast<float>(m_armLength)});
        room(Arm).setAnchorPoint(0, 0);
        room(Arm).setPosition(kArmBase);
        room(Hand).setPosition(kHandX, kArmBase.y + static_cast<float>(m_armLength));
        return;
    }
    if (stepScene() != kCoinTaken) return;
    // SwingCoin belongs to another enum than the other three, so all are turned into int to give
    // the list one element type.
    for (int row : {int{SwingCoin}, int{RubberHusband}, int{Arm}, int{Hand}})
        room(row).setVisible(false);
    stageClear(kRubberMoney);
}
