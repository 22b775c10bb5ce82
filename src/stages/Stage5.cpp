#include "stages/Stage5.h"

#include "platform/Sprite.h"
#include "stages/RoomWalk.h"

#include <algorithm>

namespace {

constexpr int kItem = 2;

enum RoomRow { Money, Tree, Figure, FallingItem, Apple, Actor, Trap };

constexpr SpriteLayout kRoom[] = {
    {{"Stage/money.png"}, {525, 238}, {0, 0}, 15},        {{"Stage/bigtree.png"}, {30, 398}, {0, 0}, 15},
    {{"Stage/manyu.png"}, {30, 398}, {0, 0}, 16, false},  {{"ItemInven/item2.png"}, {115, 870}, {0, 0}, 17, false},
    {{"Stage/apple.png"}, {198, 877}, {0, 0}, 17, false}, {{}, {0, 0}, {0, 0}, 18},
    {{"Stage/dut1.png"}, {447, 321}, {0, 0}, 17},
};

constexpr RoomSprites kRoomSprites[] = {{RoomPlace::AfterHud, kRoom}};

// Item 2 is the room's only item: the slot is never marked full.
constexpr StageLayout kLayout{
    .number = 5, .titleX = 37, .lineHeight = 440, .usesItemFullFlag = false, .room = kRoomSprites};

constexpr Point kTreeAt{30, 398};
constexpr int kAppleTouch = 3;
constexpr int kItemTouch = 7;

// Shaken loose, a thing flies up a little and falls ever faster (up to a top
// speed), drifting right as far as the foot of the tree.
constexpr int kFallTopSpeedCount = 45;
constexpr double kFallLift = 13;
constexpr double kFallPull = 0.6533333333333334;
constexpr int kAppleLastDriftX = 309;
constexpr int kAppleGround = 217;
constexpr int kItemLastDriftX = 229;
constexpr int kItemGround = 300;

// He walks over to the apple and eats it, under the figure's eyes; counted
// from the touch.
constexpr float kEatingY = 178;
constexpr Walk kWalkToApple{4, 159, kEatingY};
constexpr Cue kAppleEatenCues[] = {
    {100, &Sound::applesound, Actor, {"Action/action2-3.png"}},
    {175, &Sound::manyusound},
    {180, &Sound::voicebyucksound, Actor, {"Action/action2-4.png"}},
    {405, nullptr, Actor, {}, {}, Show::Hidden},
    {.at = 435, .gameOver = 3},
};

// He walks to the money and into the trap; counted from the frame he gets
// there.
constexpr int kMoneyWalkStartX = 0;
constexpr Walk kWalkToMoney{4, 243, 165};
constexpr Cue kMoneyWalkCues[] = {
    {60, &Sound::dutsound, Trap, {}, {}, Show::Hidden},
    {60, nullptr, Actor, {"Action/action1-1.png"}},
    {75, &Sound::voicenolamsound},
    {110, nullptr, Actor, {}, {}, Show::Hidden},
    {.at = 150, .gameOver = 4},
};

// He carries item 2 to the trap, which snaps shut on it; counted from the
// frame he gets there.
constexpr int kTrapWalkStartX = -30;
constexpr Walk kWalkToTrap{3, 128, 178};
constexpr int kTrapCleared = 110;
constexpr Cue kItemToTrapCues[] = {
    {50, &Sound::dutsound, Trap, {}, {}, Show::Hidden},
    {50, nullptr, Actor, {"Action/action1-3.png"}},
    {kTrapCleared, nullptr, Actor, {}, {}, Show::Hidden},
};

// Tested in this order on touch-down; the trap is item 2's target.
constexpr TouchArea kTreeArea{30, 366, 400, 900};
constexpr TouchArea kAppleArea{300, 380, 200, 290};
constexpr TouchArea kItemArea{225, 400, 290, 380};
constexpr TouchArea kMoneyArea{515, 609, 228, 322};
constexpr TouchArea kTrapArea{420, 550, 240, 420};

constexpr TouchTarget kTouchTargets[] = {
    {kTreeArea}, {kAppleArea}, {kItemArea}, {kMoneyArea}, {kTrapArea, TouchUse::Drop},
};

}  // namespace

std::unique_ptr<Stage5> Stage5::createScene() {
    return buildNode<Stage5>();
}

TouchTargets Stage5::touchTargets() {
    return kTouchTargets;
}

Stage5::Stage5() : StageFrame(kLayout) {}

bool Stage5::init() {
    return initFrame();
}

std::vector<Node*> Stage5::hudFadeList() const {
    // Item 2 stays in full view under the results.
    return {hud().inventoryBar, hud().stageTitle, hud().stageNumber, hud().menuButton, hud().menuCover};
}

void Stage5::stageTouchDown(Point p) {
    if (kTreeArea.contains(p) && !m_shake.shaking()) touchTree();
    if (kAppleArea.contains(p) && m_appleState == AppleOnGround) {
        m_appleState = AppleBeingEaten;
        startScene(AppleEaten);
    }
    // A full slot (left so by a damaged save) takes nothing, and says nothing.
    if (kItemArea.contains(p) && m_itemState == ItemOnGround && m_saveData.getitemfullonoff() == 0) {
        pickUp(kItem, &room(FallingItem));
        m_itemState = ItemCarried;
    }
    if (kMoneyArea.contains(p)) {
        if (m_itemState == TrapSprung) {
            room(Money).setVisible(false);
            stageClear();
        } else {
            startScene(MoneyWalk);
        }
    }
}

void Stage5::touchTree() {
    m_sound.treetouchsound();
    m_shake.start();
    ++m_treeTouches;
    if (m_treeTouches == kAppleTouch) {
        m_sound.treeitemsound();
        room(Apple).setVisible(true);
        m_appleState = AppleFalling;
        startScene(AppleFalls);
    }
    if (m_treeTouches == kItemTouch) {
        m_sound.treeitemsound();
        room(FallingItem).setVisible(true);
        m_itemState = ItemFalling;
        startScene(ItemFalls);
    }
}

void Stage5::dropItem(Point p) {
    if (!kTrapArea.contains(p) || itemInHand() != kItem) return;
    m_itemState = ItemCarriedToTrap;
    m_husbandX = kTrapWalkStartX;
    useItem();
    startScene(ItemToTrap);
}

void Stage5::motionFunction() {
    appleFunction();
    treeFunction();
    dutFunction();
}

void Stage5::appleFunction() {
    if (scenePhase() != AppleEaten) return;
    if (stepScene() == 1) {
        room(Figure).setVisible(true);
        showFigure(room(Actor), "Action/action2-1.png", {static_cast<float>(m_husbandX), kEatingY});
    }
    if (walkStep(m_husbandX, kWalkToApple, room(Actor)) == Stride::Arrived) {
        showFigure(room(Actor), "Action/action2-2.png", {static_cast<float>(m_husbandX), kEatingY});
        room(Apple).setVisible(false);
    }
    playCues(kAppleEatenCues);
}

void Stage5::treeFunction() {
    if (m_shake.shaking()) room(Tree).setPosition(kTreeAt.x + static_cast<float>(m_shake.step()), kTreeAt.y);
    if (scenePhase() == AppleFalls && fallFunction(m_apple, kAppleLastDriftX, kAppleGround, room(Apple))) {
        m_appleState = AppleOnGround;
        endScene();
    }
    if (scenePhase() == ItemFalls && fallFunction(m_item, kItemLastDriftX, kItemGround, room(FallingItem))) {
        m_itemState = ItemOnGround;
        endScene();
    }
}

bool Stage5::fallFunction(Drop& drop, int lastDriftX, int ground, Sprite& picture) {
    const int count = std::min(stepScene(), kFallTopSpeedCount);
    setSceneCounter(count);
    if (drop.x <= lastDriftX) drop.x += 2;
    if (drop.y > ground) drop.y = static_cast<int>(drop.y + kFallLift - kFallPull * count);
    picture.setPosition(static_cast<float>(drop.x), static_cast<float>(drop.y));
    return drop.y <= ground;
}

void Stage5::dutFunction() {
    const bool toMoney = scenePhase() == MoneyWalk;
    if (!toMoney && scenePhase() != ItemToTrap) return;
    // He comes on where he stands; the count starts again once he is there.
    if (stepScene() == 1 && m_husbandX == (toMoney ? kMoneyWalkStartX : kTrapWalkStartX)) {
        if (toMoney)
            showFigure(room(Actor), "Action/action1.png", {static_cast<float>(m_husbandX), kWalkToMoney.y});
        else
            showFigure(room(Actor), "Action/action1-2.png", {static_cast<float>(m_husbandX), kWalkToTrap.y});
    }
    switch (walkStep(m_husbandX, toMoney ? kWalkToMoney : kWalkToTrap, room(Actor))) {
    case Stride::Walking:
        return;
    case Stride::Arrived:
        setSceneCounter(0);
        return;
    case Stride::Standing:
        break;
    }
    playCues(toMoney ? std::span<const Cue>(kMoneyWalkCues) : kItemToTrapCues);
    if (!toMoney && sceneCounter() == kTrapCleared) {
        m_itemState = TrapSprung;
        endScene();
    }
}
