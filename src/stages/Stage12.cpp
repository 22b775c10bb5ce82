#include "stages/Stage12.h"

#include "platform/Sprite.h"
#include "stages/RoomWalk.h"

#include <limits>

namespace {

constexpr int kItem21 = 21;
constexpr int kItem25 = 25;
constexpr int kMantleItem = 24;
constexpr int kSuitItem = 22;

enum RoomRow { Money, Hive, Mantle, Item25, Figure, Actor, MagicHand, Item21, Bee };

constexpr SpriteLayout kMoney[] = {
    {{"Stage/money.png"}, {526, 243}, {0, 0}, 30},
};

// The mantle's sprite later shows the bee suit.
constexpr SpriteLayout kRoom[] = {
    {{"Stage/beehouse.png"}, {249, 832}, {0, 0}, 10},
    {{"Stage/mangto.png"}, {499, 351}, {0, 0}, 9, false},
    {{"ItemInven/item25.png"}, {357, 420}, {0, 0}, 9, false},
    {{"Stage/mangto1.png"}, {390, 390}, {0, 0}, 11},
    {{}, {0, 0}, {0, 0}, 15},
    {{"Stage/magichand1.png"}, {318, 477}, {0, 0}, 17, false},
    {{"ItemInven/item21.png"}, {84, 290}, {0, 0}, 13},
    {{"Stage/bee.png"}, {250, 800}, {0, 0}, 20, false},
};

constexpr RoomSprites kRoomSprites[] = {
    {RoomPlace::AfterStageTitle, kMoney},
    {RoomPlace::AfterHud, kRoom},
};

constexpr StageLayout kLayout{.number = 12, .titleX = 47, .lineHeight = 500, .room = kRoomSprites};

// Item 21 offered to the figure: it grows angry, throws off its mantle,
// drops item 25 and leaves.
constexpr int kFigureLeaves = 340;
constexpr Cue kOfferingCues[] = {
    {40, &Sound::hicksound, Figure, {"Stage/mangto2.png"}, Point{374, 370}},
    {100, &Sound::voicetemptationsound, Actor, {"Action/action17-2.png"}},
    {210, nullptr, Actor, {"Action/action17-1.png"}},
    {240, &Sound::angryherrysound},
    {260, nullptr, Figure, {"Stage/mangto3.png"}, Point{394, 349}},
    {260, nullptr, Mantle, {}, {}, Show::Shown},
    {260, nullptr, Item25, {}, {}, Show::Shown},
    {kFigureLeaves, nullptr, Figure, {}, {}, Show::Hidden},
    {kFigureLeaves, nullptr, Actor, {}, {}, Show::Hidden},
};

// Item 25 on the mantle: the magic hand works on it, then the suit forms
// out of a puff of smoke, counted afresh.
constexpr int kHandDone = 80;
constexpr Cue kMagicHandCues[] = {
    {1, nullptr, MagicHand, {"Stage/magichand3.png"}, Point{142, 68}, Show::Shown},
    {40, &Sound::wardrobemovesound, MagicHand, {"Stage/magichand4.png"}},
    {kHandDone, &Sound::beeotpungsound, MagicHand, {"Stage/magichand3.png"}},
    {kHandDone, nullptr, Mantle, {"Stage/pung1.png"}, Point{483, 348}},
};
constexpr int kSuitMade = 50;
constexpr Cue kSuitFormsCues[] = {
    {5, nullptr, Mantle, {"Stage/pung2.png"}},
    {9, nullptr, Mantle, {"Stage/pung3.png"}},
    {13, nullptr, Mantle, {"Stage/pung4.png"}},
    {17, nullptr, Mantle, {"Stage/pung5.png"}},
    {21, nullptr, Mantle, {"Stage/beeot.png"}, Point{468, 363}},
    {kSuitMade, nullptr, MagicHand, {}, {}, Show::Hidden},
};

// Item 25 on the hive: the magic hand pokes it and the bee comes out.
constexpr int kBeeComesOut = 100;
constexpr Cue kHiveStirredCues[] = {
    {50, &Sound::wardrobemovesound, MagicHand, {"Stage/magichand2.png"}},
    {kBeeComesOut, &Sound::beesound, MagicHand, {"Stage/magichand1.png"}},
    {kBeeComesOut, nullptr, Bee, {}, {}, Show::Shown},
};

// The bee has reached him: counted from that frame.
constexpr Cue kStingCues[] = {
    {20, &Sound::voicenolamsound},
    {50, nullptr, Bee, {}, {}, Show::Hidden},
    {50, nullptr, Actor, {}, {}, Show::Hidden},
    {50, nullptr, MagicHand, {}, {}, Show::Hidden},
    {.at = 100, .gameOver = 15},
};

// In the suit: the bee looks him over and leaves, and he walks on to the
// money; counted from the frame he gets there.
constexpr int kBeeLeaves = 50;
constexpr Walk kWalkOnToMoney{3, 302, 216};
constexpr Cue kTakesMoneyCues[] = {
    {50, nullptr, Money, {}, {}, Show::Hidden},
    {50, nullptr, Actor, {}, {}, Show::Hidden},
    {.at = 88, .clear = true},
};

constexpr int kWalkStartX = -200;
constexpr int kBeeShowsAtX = 1;
constexpr Point kBeeStart{250, 800};
constexpr int kBeeSpeed = 5;
constexpr float kNoEdge = std::numeric_limits<float>::max();

// How the bee comes at him: down from the hive until it is this low, then
// it flies right along a line until it is past its last x, or it stays
// there: to sting him, or only to look him over when he wears the suit.
struct BeeFlight {
    int lowest = 0;
    bool fliesAcross = false;
    int acrossFromX = 0;
    float acrossY = 0;
    int acrossLastX = 0;
    bool stings = true;
};

// One walk to the money for each thing he may wear, and the bee's answer.
struct MoneyWalk {
    const char* picture;
    Walk walk;
    BeeFlight flight;
};

enum Wearing { InMantle, Unprotected, InSuit };

constexpr MoneyWalk kMoneyWalks[] = {
    {"Action/action18.png", {3, 129, 224}, {335, true, 250, 334, 349}},
    {"Action/action1.png", {3, 199, 207}, {450}},
    {"Action/action19.png", {3, 202, 216}, {.lowest = 400, .stings = false}},
};
constexpr BeeFlight kOutOfTheHive{610, true, 240, 590, 439};

// Tested in this order on touch-down.
constexpr TouchArea kItem21Area{80, 230, 280, 420};
constexpr TouchArea kItem25Area{357, 494, 410, 500};
constexpr TouchArea kMantleArea{499, 609, 350, 506};
constexpr TouchArea kSuitArea{468, kNoEdge, 363, 504};
constexpr TouchArea kMoneyArea{516, 610, 233, 327};
// Where the carried items are let go, tested in this order.
constexpr TouchArea kFigureTarget{390, 600, 340, 770};
constexpr TouchArea kMantleTarget{500, 610, 300, 500};
constexpr TouchArea kHiveTarget{243, 394, 744, 1000};

constexpr TouchTarget kTouchTargets[] = {
    {kItem21Area},
    {kItem25Area},
    {kMantleArea},
    {{468, 640, 363, 504}},
    {kMoneyArea},
    {kFigureTarget, TouchUse::Drop},
    {kMantleTarget, TouchUse::Drop},
    {kHiveTarget, TouchUse::Drop},
};

}  // namespace

std::unique_ptr<Stage12> Stage12::createScene() {
    return buildNode<Stage12>();
}

TouchTargets Stage12::touchTargets() {
    return kTouchTargets;
}

Stage12::Stage12() : StageFrame(kLayout) {}

bool Stage12::init() {
    return initFrame();
}

bool Stage12::canDragItem() const {
    // The mantle and the suit are worn: they stay in the slot for good.
    return itemInHand() == kItem21 || itemInHand() == kItem25;
}

void Stage12::stageTouchDown(Point p) {
    if (kItem21Area.contains(p) && m_item21State == Item21Lying && pickUp(kItem21, &room(Item21)))
        m_item21State = Item21Taken;
    if (kItem25Area.contains(p) && m_item25Taken == 0 && m_item21State == FigureGone && pickUp(kItem25, &room(Item25)))
        m_item25Taken = 1;
    if (kMantleArea.contains(p) && m_item21State == FigureGone && m_mantleTaken == 0 && m_suitState == NoSuit &&
        pickUp(kMantleItem, &room(Mantle)))
        m_mantleTaken = 1;
    if (kSuitArea.contains(p) && m_suitState == SuitLying && pickUp(kSuitItem, &room(Mantle))) m_suitState = SuitWorn;
    if (kMoneyArea.contains(p)) touchMoney();
}

void Stage12::touchMoney() {
    if (m_mantleTaken == 1) {
        startWalk(InMantle);
    } else if (m_suitState == SuitWorn) {
        startWalk(InSuit);
    } else if (m_suitState == NoSuit) {
        startWalk(Unprotected);
    }
    // With the suit lying in the room he waits until he wears it.
}

void Stage12::startWalk(int wearing) {
    const MoneyWalk& walk = kMoneyWalks[wearing];
    m_walk = wearing;
    m_husbandX = kWalkStartX;
    showFigure(room(Actor), walk.picture, {static_cast<float>(m_husbandX), walk.walk.y});
    startScene(WalkToMoney);
    m_step = Walks;
}

void Stage12::dropItem(Point p) {
    if (itemInHand() == kItem21 && kFigureTarget.contains(p)) {
        useItem();
        startScene(Offering);
        showFigure(room(Actor), "Action/action17-1.png", {240, 154});
        return;
    }
    if (itemInHand() != kItem25) return;
    if (kMantleTarget.contains(p)) {
        useItem();
        startScene(MantleEnchanted);
        m_suitForming = 0;
    } else if (kHiveTarget.contains(p)) {
        useItem();
        startScene(HiveStirred);
        m_step = HandStirsHive;
        room(MagicHand).setVisible(true);
    }
}

void Stage12::motionFunction() {
    switch (scenePhase()) {
    case Offering:
        offeringFunction();
        break;
    case MantleEnchanted:
        mantleFunction();
        break;
    case WalkToMoney:
    case HiveStirred:
        // A count begun in this frame runs from the next, while whoever
        // arrives somewhere goes on in the same frame.
        beeCountFunction();
        beeMoveFunction();
        break;
    default:
        break;
    }
}

void Stage12::offeringFunction() {
    stepScene();
    playCues(kOfferingCues);
    if (sceneCounter() != kFigureLeaves) return;
    endScene();
    m_item21State = FigureGone;
}

void Stage12::mantleFunction() {
    stepScene();
    if (m_suitForming == 0) {
        playCues(kMagicHandCues);
        if (sceneCounter() != kHandDone) return;
        m_suitForming = 1;
        setSceneCounter(1);
        return;
    }
    playCues(kSuitFormsCues);
    if (sceneCounter() != kSuitMade) return;
    m_suitState = SuitLying;
    endScene();
}

void Stage12::beginCount(Step step) {
    m_step = step;
    setSceneCounter(1);
}

void Stage12::beeCountFunction() {
    switch (m_step) {
    case HandStirsHive:
        stepScene();
        playCues(kHiveStirredCues);
        if (sceneCounter() == kBeeComesOut) m_step = BeeDescends;
        break;
    case Sting:
        stepScene();
        playCues(kStingCues);
        break;
    case BeeHovers:
        if (stepScene() != kBeeLeaves) break;
        room(Bee).setVisible(false);
        m_step = WalksOn;
        break;
    case TakesMoney:
        stepScene();
        playCues(kTakesMoneyCues);
        break;
    default:
        break;
    }
}

void Stage12::beeMoveFunction() {
    const MoneyWalk& walk = kMoneyWalks[m_walk];
    const BeeFlight& flight = scenePhase() == HiveStirred ? kOutOfTheHive : walk.flight;
    if (m_step == Walks) {
        const Stride stride = walkStep(m_husbandX, walk.walk, room(Actor));
        if (m_husbandX == kBeeShowsAtX) {
            room(Bee).setPosition(kBeeStart);
            room(Bee).setVisible(true);
        }
        if (stride == Stride::Arrived) {
            m_step = BeeDescends;
            m_sound.beesound();
        }
    }
    if (m_step == BeeDescends) {
        m_beeCoordinate -= kBeeSpeed;
        room(Bee).setPosition(kBeeStart.x, static_cast<float>(m_beeCoordinate));
        if (m_beeCoordinate <= flight.lowest) {
            if (flight.fliesAcross) {
                changePicture(room(Bee), {"Stage/bee2.png"}, {0, 0});
                m_beeCoordinate = flight.acrossFromX;
                m_step = BeeFliesRight;
            } else {
                beginCount(flight.stings ? Sting : BeeHovers);
            }
        }
    }
    if (m_step == BeeFliesRight) {
        m_beeCoordinate += kBeeSpeed;
        room(Bee).setPosition(static_cast<float>(m_beeCoordinate), flight.acrossY);
        if (m_beeCoordinate > flight.acrossLastX) beginCount(Sting);
    }
    if (m_step == WalksOn && walkStep(m_husbandX, kWalkOnToMoney, room(Actor)) == Stride::Arrived)
        beginCount(TakesMoney);
}
