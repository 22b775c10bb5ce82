#include "stages/LadderStage.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Sprite.h"
#include "ui/SpriteTable.h"

#include <cstdlib>
#include <string>

namespace {

constexpr int kFairVariants = 5;
constexpr int kRiggedVariant = 5;
// Column 1's choice swaps the rigged picture for the one with every rung.
constexpr int kSwappedVariant = 0;
constexpr int kRiggedMoneyColumn = 2;

constexpr int kColumnStride = 212;
constexpr int kPauseFrames = 30;
constexpr int kStep = 4;
// Once the hammer has smashed the rungs he takes the straight way slowly.
constexpr int kSmashedStep = 2;
constexpr int kSidewaysStep = 4;

// The countdown shows tenths of seconds from 7.0, ticking every 6 frames.
constexpr int kTickFrames = 6;

enum Direction { NoDirection, Left, Right };

constexpr int kMoneyY = 180;
constexpr int kWifeY = 176;

// Where the money and the two wives stand for each money column.
struct Placement {
    int moneyX;
    int wifeX[2];
};
constexpr Placement kPlacements[] = {
    {72, {273, 485}},
    {284, {61, 485}},
    {496, {61, 273}},
};

// At the foot of his column, counted from the frame he arrives.
constexpr int kMoneyTakenCounter = 20;
constexpr int kClearCounter = 60;
constexpr int kHitCounter = 1;
constexpr int kVoiceCounter = 15;
constexpr int kFaceGoneCounter = 40;
constexpr int kWifeGameOverCounter = 90;
constexpr int kWifeGameOverPicture = 6;

// The time-out, counted from the frame after the countdown reaches zero.
constexpr int kGrowFromCounter = 17;
constexpr double kGrownScale = 1.7;
constexpr double kGrowStep = 0.1;
constexpr int kBangCounter = 20;
constexpr int kBangGoneCounter = 70;
constexpr int kTimeOutGameOverCounter = 110;
constexpr int kTimeOutGameOverPicture = 14;

// The hammer: raised over rung s at 1, the blow at 20, then back to -10 so
// the next rise comes 11 frames after the blow.
constexpr int kHammerItem = 16;
constexpr int kBlowRungs = 12;
constexpr int kRaiseCounter = 1;
constexpr int kBlowCounter = 20;
constexpr int kAfterBlowCounter = -10;
constexpr int kLastStep = kBlowRungs + 1;
constexpr int kPutAwayCounter = 10;
constexpr int kHammerDone = 999;
constexpr int kHammerLeftX = 220;
constexpr int kHammerRightX = 432;
constexpr int kHammerAboveRung = 52;

constexpr TouchArea kColumnButtons[] = {
    {30, 159, 10, 139},
    {256, 385, 10, 139},
    {481, 610, 10, 139},
};
constexpr Point kColumnCovers[] = {{30, 10}, {256, 10}, {481, 10}};
constexpr Picture kColumnCover{"Stage/sadaributtoncover.png"};
// The hammer comes down only when let go over the ladder.
constexpr TouchArea kHammerTarget{105, 543, 320, 840};

constexpr TouchTarget kTouchTargets[] = {
    {kColumnButtons[0]},
    {kColumnButtons[1]},
    {kColumnButtons[2]},
    {kHammerTarget, TouchUse::Drop},
};
constexpr std::size_t kColumnTargets = 3;

std::string digitPicture(int digit) {
    return "Button/junjanum" + std::to_string(digit) + ".png";
}

std::string ladderPicture(int variant) {
    return "Stage/sadari" + std::to_string(variant) + ".png";
}

}  // namespace

const std::array<SpriteLayout, 7> kLadderRoomTop{{
    {{"Stage/sadaributton1.png"}, {75, 878}, {0, 0}, 2},
    {{"Stage/sadaributton2.png"}, {287, 878}, {0, 0}, 2},
    {{"Stage/sadaributton3.png"}, {499, 878}, {0, 0}, 2},
    {{"Stage/wifeface.png"}, {0, kWifeY}, {0, 0}, 2},
    {{"Stage/wifeface.png"}, {0, kWifeY}, {0, 0}, 2},
    {{"Stage/sadari0.png"}, {kLadderPictureX, kLadderPictureY}, {0, 0}, 1},
    {{"Stage/money.png"}, {0, kMoneyY}, {0, 0}, 2},
}};

const std::array<SpriteLayout, 5> kLadderRoomBottom{{
    {{"Stage/sadaributton123.png"}, {30, 10}, {0, 0}, 51},
    {{"Button/redjum.png"}, {251, 969}, {0, 0}, 10},
    {{}, {320, 998}, {0.5f, 0.5f}, 11},
    {{}, {366, 998}, {0.5f, 0.5f}, 11},
    {{"Stage/pung.png"}, {320, 600}, {0.5f, 0.5f}, 99, false},
}};

TouchTargets LadderStage::touchTargets() {
    return TouchTargets(kTouchTargets).first(kColumnTargets);
}

TouchTargets LadderStage::riggedTouchTargets() {
    return kTouchTargets;
}

bool LadderStage::init() {
    random_source::srand(static_cast<unsigned>(platform().device.now()));
    m_variant = m_layout.rigged ? kRiggedVariant : random_source::rand() % kFairVariants;
    // A hammer taken from the card in an earlier attempt must not count here.
    if (m_layout.rigged) m_saveData.setmenumoney(0);
    locationFunction();
    initFrame();
    placeRoom();
    addColumnButtons();
    return true;
}

void LadderStage::locationFunction() {
    m_moneyColumn = m_layout.rigged ? kRiggedMoneyColumn : random_source::rand() % 3 + 1;
}

void LadderStage::placeRoom() {
    const Placement& placement = kPlacements[m_moneyColumn - 1];
    room(LadderMoney).setPosition(static_cast<float>(placement.moneyX), kMoneyY);
    room(LadderWife1).setPosition(static_cast<float>(placement.wifeX[0]), kWifeY);
    room(LadderWife2).setPosition(static_cast<float>(placement.wifeX[1]), kWifeY);
    changePicture(room(LadderPicture), {ladderPicture(m_variant).c_str()}, {0, 0});
    if (hud().heldItem) hud().heldItem->setTexture("ItemInven/item" + std::to_string(kHammerItem) + ".png");
}

void LadderStage::addColumnButtons() {
    for (int column = 1; column <= 3; ++column) {
        const auto index = static_cast<std::size_t>(column - 1);
        PressButton button = menuCoverButton(kColumnButtons[index], kColumnCover, kColumnCovers[index]);
        button.sound = [this] { m_sound.buttontouchsound(); };
        // With the hammer in hand the buttons are put away.
        button.enabled = [this] { return itemInHand() == 0; };
        button.action = [this, column] { chooseColumn(column); };
        m_columnButtons.add(std::move(button));
    }
}

void LadderStage::stageTouchDown(Point p) {
    m_columnButtons.touchDown(p);
}

void LadderStage::stageTouchMove(Point p) {
    m_columnButtons.touchMove(p);
}

void LadderStage::stageTouchUp(Point p) {
    m_columnButtons.touchUp(p);
}

void LadderStage::chooseColumn(int column) {
    // A press held while the countdown ran out chooses nothing: the walk
    // would start in the middle of the explosion.
    if (m_phase != Waiting) return;
    if (m_layout.rigged && column == 1 && m_hammerStep != kHammerDone) {
        changePicture(room(LadderPicture), {ladderPicture(kSwappedVariant).c_str()}, {0, 0});
        m_variant = kSwappedVariant;
    }
    m_column = column;
    m_phase = Starting;
    setBusy(true);
    room(LadderFace).setVisible(true);
    room(LadderSign1 + column - 1).setVisible(false);
}

void LadderStage::motionFunction() {
    if (m_layout.rigged) {
        menuHammerFunction();
        hammerFunction();
    }
    descentFunction();
    // After the descent, so a time-out's sequence counts from the next frame.
    countdownFunction();
}

// A phase that hands over to the next one carries on into it in the same
// frame, except that after a crossing the next step down waits a frame.
void LadderStage::descentFunction() {
    if (m_phase == Starting) startDescent();
    if (m_phase == Pausing && ++m_phaseCounter == kPauseFrames) m_phase = Descending;
    if (m_phase == Descending) stepDown();
    if (m_phase == TurningOntoRung) {
        const LadderRung& rung = kLadderRungs[static_cast<std::size_t>(m_rung - 1)];
        m_direction = m_column == rung.leftColumn ? Right : Left;
        room(LadderFace).setFlippedX(m_direction == Left);
        m_phase = Crossing;
    }
    if (m_phase == Crossing) crossRung();
    if (m_phase == Arrived) arrivalFunction();
    if (m_phase == TimedOut) timeOutFunction();
}

void LadderStage::startDescent() {
    room(LadderTensDigit).setVisible(false);
    room(LadderUnitsDigit).setVisible(false);
    room(LadderTimerMark).setVisible(false);
    m_x = kLadderColumnX[static_cast<std::size_t>(m_column - 1)];
    room(LadderFace).setPosition(static_cast<float>(m_x), static_cast<float>(m_y));
    room(LadderFace).setVisible(true);
    room(LadderButtonBar).setVisible(false);
    // The smashed ladder has no rung left; otherwise the picture shown is
    // the way he goes.
    if (m_hammerStep == kHammerDone)
        m_rungPresent.fill(false);
    else
        m_rungPresent = kLadderVariants[static_cast<std::size_t>(m_variant)];
    m_phase = Pausing;
}

void LadderStage::stepDown() {
    m_y -= m_hammerStep == kHammerDone ? kSmashedStep : kStep;
    for (std::size_t slot = 0; slot < kLadderRungs.size(); ++slot) {
        const LadderRung& rung = kLadderRungs[slot];
        const bool joinsColumn = rung.leftColumn == m_column || rung.leftColumn + 1 == m_column;
        if (m_rungPresent[slot] && joinsColumn && rung.y == m_y) {
            m_sidewaysLeft = kColumnStride;
            m_rung = static_cast<int>(slot) + 1;
            m_phase = TurningOntoRung;
        }
    }
    if (m_y <= kLadderBottomY) {
        m_phaseCounter = 0;
        m_phase = Arrived;
    }
    room(LadderFace).setPosition(static_cast<float>(m_x), static_cast<float>(m_y));
}

void LadderStage::crossRung() {
    m_sidewaysLeft -= kSidewaysStep;
    m_x += m_direction == Left ? -kSidewaysStep : kSidewaysStep;
    room(LadderFace).setPosition(static_cast<float>(m_x), static_cast<float>(m_y));
    if (m_sidewaysLeft != 0) return;
    m_column += m_direction == Left ? -1 : 1;
    m_phase = Descending;
}

void LadderStage::arrivalFunction() {
    const bool money = m_column == m_moneyColumn;
    const int last = money ? kClearCounter : kWifeGameOverCounter;
    // The count stops once the attempt has ended, so it never wraps round.
    if (m_phaseCounter >= last) return;
    ++m_phaseCounter;
    if (money) {
        if (m_phaseCounter == kMoneyTakenCounter) {
            room(LadderMoney).setVisible(false);
            room(LadderFace).setVisible(false);
        }
        if (m_phaseCounter == kClearCounter) stageClear();
        return;
    }
    switch (m_phaseCounter) {
    case kHitCounter:
        m_sound.hitsound();
        room(LadderFace).setTexture("Stage/nampyunface5.png");
        room(LadderFace).setFlippedX(m_direction == Left);
        break;
    case kVoiceCounter:
        m_sound.voicenolamsound();
        break;
    case kFaceGoneCounter:
        room(LadderFace).setVisible(false);
        break;
    case kWifeGameOverCounter:
        stageGameOver(kWifeGameOverPicture);
        break;
    default:
        break;
    }
}

void LadderStage::timeOutFunction() {
    if (m_phaseCounter >= kTimeOutGameOverCounter) return;
    ++m_phaseCounter;
    if (m_phaseCounter >= kGrowFromCounter && m_explosionScale < kGrownScale) {
        m_explosionScale = static_cast<float>(m_explosionScale + kGrowStep);
        room(LadderExplosion).setScale(m_explosionScale);
    }
    if (m_phaseCounter == kBangCounter) {
        m_sound.bombsound();
        room(LadderExplosion).setVisible(true);
    }
    if (m_phaseCounter == kBangGoneCounter) room(LadderExplosion).setVisible(false);
    if (m_phaseCounter == kTimeOutGameOverCounter) stageGameOver(kTimeOutGameOverPicture);
}

bool LadderStage::countdownPaused() const {
    if (m_saveData.getmenuonoff() == 1) return true;
    if (!m_layout.rigged) return false;
    const bool hammerAtWork = m_hammerStep != 0 && m_hammerStep != kHammerDone;
    return hammerAtWork || m_saveData.getokonoff() == 1;
}

void LadderStage::countdownFunction() {
    if (m_phase != Waiting || countdownPaused()) return;
    if (++m_countdownCounter != kTickFrames) return;
    m_countdownCounter = 0;
    if (m_countdown % 10 == 0) m_sound.countdownsound();
    --m_countdown;
    changePicture(room(LadderTensDigit), {digitPicture(m_countdown / 10).c_str()}, {0.5f, 0.5f});
    changePicture(room(LadderUnitsDigit), {digitPicture(m_countdown % 10).c_str()}, {0.5f, 0.5f});
    if (m_countdown != 0) return;
    m_phaseCounter = 0;
    setBusy(true);
    m_phase = TimedOut;
}

// The hammer taken from the menu card lands in the item slot.
void LadderStage::menuHammerFunction() {
    if (m_saveData.getmenumoney() != 1) return;
    room(LadderButtonBar).setVisible(false);
    m_saveData.setmenumoney(2);
    m_saveData.setokonoff(1);
    pickUp(kHammerItem, nullptr);
}

void LadderStage::dropItem(Point p) {
    if (!kHammerTarget.contains(p) || itemInHand() != kHammerItem) return;
    useItem();
    // The hammer leaves the slot but stays in view: it is the one that swings.
    hud().heldItem->setVisible(true);
    setBusy(true);
    m_hammerCounter = 0;
    m_hammerStep = 1;
}

void LadderStage::hammerFunction() {
    if (m_hammerStep < 1 || m_hammerStep > kLastStep) return;
    Sprite& hammer = *hud().heldItem;
    ++m_hammerCounter;
    if (m_hammerStep == kLastStep) {
        if (m_hammerCounter != kPutAwayCounter) return;
        hammer.setVisible(false);
        room(LadderButtonBar).setVisible(true);
        setBusy(false);
        m_hammerStep = kHammerDone;
        return;
    }
    const LadderRung& rung = kLadderRungs[static_cast<std::size_t>(m_hammerStep - 1)];
    if (m_hammerCounter == kRaiseCounter) {
        hammer.setTexture("Stage/hammer3.png");
        const int x = rung.leftColumn == 1 ? kHammerLeftX : kHammerRightX;
        hammer.setPosition(static_cast<float>(x), static_cast<float>(rung.y - kHammerAboveRung));
    }
    if (m_hammerCounter == kBlowCounter) {
        room(LadderRungCover1 + m_hammerStep - 1).setVisible(true);
        m_sound.glassbreaksound();
        hammer.setTexture("Stage/hammer5.png");
        m_hammerCounter = kAfterBlowCounter;
        ++m_hammerStep;
    }
}

std::vector<Node*> LadderStage::hudFadeList() const {
    return {&room(LadderButtonBar), hud().inventoryBar, hud().stageTitle,
            hud().stageNumber,      hud().menuButton,   hud().menuCover};
}
