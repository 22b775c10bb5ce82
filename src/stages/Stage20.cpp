#include "stages/Stage20.h"

#include "platform/Sprite.h"
#include "stages/FallArc.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr int kStoneItem = 1;
constexpr int kCanItem = 4;
constexpr int kGift9Item = 9;
constexpr int kFlightMoney = 3;
constexpr int kCrashGameOver = 1;
constexpr int kJumpsGameOver = 2;

// The watering brings the hose up out of the ground.
constexpr int kWaterPours = 35;
constexpr int kHoseUp = 60;
constexpr int kWatered = 80;

// The stone drops 15 points a frame into the hose; the hose gulps, and a
// while later the spirit rises.
constexpr int kStoneFallStep = 15;
constexpr int kStoneInHose = 250;
constexpr float kFallingStoneX = 291;
constexpr int kHoseGulped = 15;
constexpr int kSpiritRises = 70;

// The husband comes out of the hose, ready to fly.
constexpr int kHusbandShown = 20;
constexpr int kHusbandReady = 50;
constexpr int kTapsOpen = 70;
constexpr float kHusbandScale = 0.66f;

// In flight he climbs 3 points a frame and drifts sideways ever faster,
// between the walls; past the bar he is at the coin.
constexpr int kClimbStep = 3;
constexpr int kSpeedUpFrames = 2;
constexpr int kLeftmostX = 0;
constexpr int kRightmostX = 490;
constexpr int kTopY = 829;
constexpr int kFloorY = 220;
constexpr int kLiesStill = 10000;
constexpr int kHusbandGone = 10020;
constexpr int kCrashOver = 10070;

enum FlightState { Waiting = 0, Flying = 1, Falling = 999, AtTop = 555, Cleared = 5555, Lost = 99999 };

// Gift 7: three jumps at the coin, the first after a longer wait.
constexpr int kFirstJumpWait = 50;
constexpr int kJumpWait = 30;
constexpr int kJumpStep = 5;
constexpr int kGongHeight = 20;
constexpr int kJumpTop = 70;
constexpr int kJumps = 3;
constexpr int kJumperGone = 70;
constexpr int kJumpsOver = 100;
constexpr Point kJumperStands{285, 231};

constexpr int kVoiceDelay = 5;
constexpr int kSignSwap = 15;
constexpr int kSignCycle = 30;

enum RoomRow {
    Husband = kSwingRows,
    Hose,
    WateringCan,
    SpiritFigure,
    Gift7Picture,
    Gift9Picture,
    FallingStone,
    TapSign,
    Jumper
};
enum Obstacle { Stone1Obstacle = 0, Stone2Obstacle = 3 };

constexpr auto kSwingRoom = swingRoomSprites("Stage/swingbar.png", 145, 495);
constexpr SpriteLayout kHusbandHoseCan[] = {
    {{"Action/action4-1.png"}, {245, 250}, {0, 0}, 6, false},
    {{"Stage/hosu1.png"}, {125, 184}, {0, 0}, 2, false},
    {{"ItemInven/item4.png"}, {550, 272}, {0, 0}, 3},
};
constexpr auto kSpiritSprites = spiritSprites({121, 215}, 4, false, "Stage/sonic3.png");
constexpr SpriteLayout kRoom[] = {
    {{"Stage/swingstone.png"}, {kFallingStoneX, 700}, {0, 0}, 10, false},
    {{"Stage/tapplease.png"}, {320, 550}, {0.5f, 0.5f}, 15, false},
    {{"Action/action8-2.png"}, kJumperStands, {0, 0}, 14, false},
};

constexpr RoomSprites kRoomSprites[] = {
    {RoomPlace::AfterHud, kSwingRoom},
    {RoomPlace::AfterHud, kHusbandHoseCan},
    {RoomPlace::AfterHud, kSpiritSprites},
    {RoomPlace::AfterHud, kRoom},
};

constexpr StageLayout kLayout{.number = 20, .titleX = 50, .lineHeight = kSwingRoomLineHeight, .room = kRoomSprites};

constexpr TouchArea kStone1Area{115, 175, 780, 873};
constexpr TouchArea kStone2Area{465, 525, 780, 873};
constexpr TouchArea kCanArea{525, 610, 262, 390};
constexpr TouchArea kGift9Area{130, 240, 270, 400};
constexpr TouchArea kGift7Area{384, 484, 315, 415};
// The water soaks in wherever it is poured at the height of the ground,
// however far left or right.
constexpr float kGroundBottom = 220;
constexpr float kGroundTop = 400;
constexpr TouchArea kGroundArea{0, 640, kGroundBottom, kGroundTop};
constexpr TouchArea kHoseArea{165, 470, 210, 700};

constexpr TouchTarget kTouchTargets[] = {
    {kStone1Area},
    {kStone2Area},
    {kCanArea},
    {kGift9Area},
    {kGift7Area},
    {kSwingCoinArea},
    {kGroundArea, TouchUse::Drop},
    {kHoseArea, TouchUse::Drop},
};

}  // namespace

std::unique_ptr<Stage20> Stage20::createScene() {
    return buildNode<Stage20>();
}

TouchTargets Stage20::touchTargets() {
    return kTouchTargets;
}

Stage20::Stage20() : StageFrame(kLayout) {}

bool Stage20::init() {
    initFrame();
    room(Husband).setFlippedX(true);
    room(Husband).setScale(kHusbandScale);
    m_spirit.bind(room(SpiritFigure), room(Gift7Picture), room(Gift9Picture));
    return true;
}

void Stage20::scheduleFunction() {
    fadeInFunction();
    signBlinkFunction();
    hudFadeFunction();
    swingFunction();
    itemFunction();
    sonicFunction();
    voiceDelayFunction();
}

void Stage20::stageTouchDown(Point p) {
    if (!kMenuButtonArea.contains(p) && m_tapsEnabled == 1) flightTap();
    // Only one stone can ever come off the swing.
    if (m_story == NoStory && m_stone2Taken == 0) {
        if (kStone1Area.contains(p))
            takeStone(SwingStone1, Stone1Obstacle, Stone1);
        else if (kStone2Area.contains(p))
            takeStone(SwingStone2, Stone2Obstacle, Stone2);
    }
    if (kCanArea.contains(p) && m_canState == 0 && pickUp(kCanItem, &room(WateringCan))) {
        m_canState = 1;
        m_carried = Can;
    }
    if (m_story == SpiritPresent) {
        if (kGift9Area.contains(p)) takeGift(kGift9Item, Gift9Picture, m_gift9);
        if (kGift7Area.contains(p)) takeGift(kSpiritGift7, Gift7Picture, m_gift7);
    }
    if (kSwingCoinArea.contains(p) && m_gift7 == 2) {
        m_gift7 = 3;
        setBusy(true);
    }
}

void Stage20::flightTap() {
    m_sound.moneyonsound();
    if (m_flight == Flying) {
        m_direction = 1 - m_direction;
        room(Husband).setFlippedX(m_direction == 0);
        m_speed = 0;
        m_speedCounter = 0;
    } else if (m_flight == Waiting) {
        // He sets off to the left.
        changePicture(room(Husband), {"Action/action4-3.png"}, {0, 0});
        room(Husband).setFlippedX(true);
        room(TapSign).setVisible(false);
        m_signBlinking = 0;
        m_flight = Flying;
    }
}

void Stage20::takeStone(int row, int obstacle, Carried code) {
    if (!pickUp(kStoneItem, &room(row))) return;
    // A stone off the swing is no obstacle any more.
    m_obstacles[static_cast<std::size_t>(obstacle)].y = 1500;
    if (code == Stone1)
        m_story = Stone1Taken;
    else
        m_stone2Taken = 1;
    m_carried = code;
}

void Stage20::takeGift(int item, int row, int& sequence) {
    // The spirit waits for the gift's card to close before it leaves.
    const bool slotFree = m_saveData.getitemfullonoff() != 1;
    if (slotFree) m_saveData.setokonoff(1);
    if (!pickUp(item, &room(row))) return;
    sequence = 1;
    setBusy(true);
    m_carried = Nothing;
    m_story = GiftChosen;
}

void Stage20::dropItem(Point p) {
    if (m_carried == Can && p.y >= kGroundBottom && p.y <= kGroundTop) {
        useItem();
        m_canState = 2;
        setBusy(true);
        m_carried = Nothing;
        room(WateringCan).setVisible(true);
        room(WateringCan).setPosition(442, 373);
    }
    if ((m_carried == Stone1 || m_carried == Stone2) && kHoseArea.contains(p) && m_canState == kWatered) {
        useItem();
        m_story = StoneInHose;
        m_stone2Taken = 2;
        setBusy(true);
        m_carried = Nothing;
        room(FallingStone).setVisible(true);
    }
}

void Stage20::signBlinkFunction() {
    if (m_signBlinking == 0) return;
    ++m_signCounter;
    if (m_signCounter == kSignSwap) changePicture(room(TapSign), {"Stage/tapplease2.png"}, {0.5f, 0.5f});
    if (m_signCounter == kSignCycle) {
        changePicture(room(TapSign), {"Stage/tapplease.png"}, {0.5f, 0.5f});
        m_signCounter = 0;
    }
}

void Stage20::swingFunction() {
    m_swing.swingFunction(room(SwingStone1), room(SwingStone2));
    if (m_flight == Flying)
        flyFunction();
    else if (m_flight == Falling)
        fallFunction();
    else if (m_flight >= kLiesStill && m_flight < kCrashOver)
        lyingFunction();
}

void Stage20::flyFunction() {
    if (++m_speedCounter == kSpeedUpFrames) {
        m_speedCounter = 0;
        ++m_speed;
    }
    m_husband.x += m_direction == 0 ? -m_speed : m_speed;
    m_husband.x = std::clamp(m_husband.x, kLeftmostX, kRightmostX);
    m_husband.y += kClimbStep;
    placeHusband();
    if (m_husband.y > kTopY) {
        m_flight = AtTop;
        room(SwingCoin).setVisible(false);
        room(Husband).setVisible(false);
        markStageOver();
    }
    for (const TouchRect& obstacle : m_obstacles) {
        if (!collision(obstacle, m_husband)) continue;
        changePicture(room(Husband), {"Action/action4-4.png"}, {0, 0});
        m_speedCounter = 0;
        m_flight = Falling;
        m_sound.hitsound();
        m_voiceDelay = 1;
    }
    if (m_flight != AtTop) return;
    m_flight = Cleared;
    stageClear(kFlightMoney);
}

void Stage20::fallFunction() {
    if (m_husband.y > kFloorY) {
        ++m_speedCounter;
        m_husband.y = fallArcStep(m_husband.y, m_speedCounter);
        placeHusband();
    }
    if (m_husband.y > kFloorY) return;
    m_sound.hitsound();
    m_voiceDelay = 1;
    m_flight = kLiesStill;
}

void Stage20::lyingFunction() {
    ++m_flight;
    if (m_flight == kHusbandGone) room(Husband).setVisible(false);
    if (m_flight != kCrashOver) return;
    markStageOver();
    m_flight = Lost;
    stageGameOver(kCrashGameOver);
}

void Stage20::placeHusband() {
    room(Husband).setPosition(static_cast<float>(m_husband.x), static_cast<float>(m_husband.y));
}

void Stage20::itemFunction() {
    wateringFunction();
    if (m_story == StoneInHose) hoseFunction();
    gift9Function();
    gift7Function();
}

void Stage20::wateringFunction() {
    if (m_canState < 2 || m_canState >= kWatered) return;
    ++m_canState;
    if (m_canState == kWaterPours) {
        m_sound.doggiwatersound();
        changePicture(room(WateringCan), {"Stage/waterbutgi.png"}, {0, 0});
        room(WateringCan).setPosition(320, 225);
    }
    if (m_canState == kHoseUp) room(Hose).setVisible(true);
    if (m_canState == kWatered) {
        room(WateringCan).setVisible(false);
        setBusy(false);
    }
}

void Stage20::hoseFunction() {
    if (m_fallingStoneY > kStoneInHose) {
        m_fallingStoneY -= kStoneFallStep;
        room(FallingStone).setPosition(kFallingStoneX, static_cast<float>(m_fallingStoneY));
        if (m_fallingStoneY != kStoneInHose) return;
        m_sound.doggiwatersound();
        room(FallingStone).setVisible(false);
        changePicture(room(Hose), {"Stage/hosu2.png"}, {0, 0});
        return;
    }
    ++m_hoseCounter;
    if (m_hoseCounter == kHoseGulped) {
        changePicture(room(Hose), {"Stage/hosu1.png"}, {0, 0});
        m_spirit.show();
    }
    if (m_hoseCounter < kSpiritRises || !m_spirit.appear(m_sound)) return;
    setBusy(false);
    m_story = SpiritPresent;
}

void Stage20::gift9Function() {
    if (m_gift9 == 1) {
        if (m_saveData.getokonoff() != 2) return;
        // The hose goes with the spirit: he comes out of the ground now.
        if (!m_spirit.fadeAway(m_sound, {&room(Gift7Picture), &room(Hose)})) return;
        m_gift9 = 2;
        m_saveData.setokonoff(0);
        return;
    }
    if (m_gift9 < 2 || m_gift9 >= kTapsOpen) return;
    ++m_gift9;
    if (m_gift9 == kHusbandShown) room(Husband).setVisible(true);
    if (m_gift9 == kHusbandReady) {
        m_sound.sonicgongsound();
        changePicture(room(Husband), {"Action/action4-2.png"}, {0, 0});
        room(Husband).setFlippedX(true);
    }
    if (m_gift9 == kTapsOpen) {
        room(TapSign).setVisible(true);
        m_signBlinking = 1;
        setBusy(false);
        m_tapsEnabled = 1;
    }
}

void Stage20::gift7Function() {
    if (m_gift7 != 1 || m_saveData.getokonoff() != 2) return;
    if (!m_spirit.fadeAway(m_sound, {&room(Gift9Picture), &room(Hose)})) return;
    setBusy(false);
    m_gift7 = 2;
    m_saveData.setokonoff(0);
}

void Stage20::sonicFunction() {
    if (m_gift7 < 3) return;
    ++m_gift7;
    switch (m_jumpState) {
    case JumperHidden:
        room(Jumper).setVisible(true);
        m_gift7 = 3;
        m_jumpState = JumpWaits;
        break;
    case JumpWaits:
        if (m_gift7 != (m_jumpsDone == 0 ? kFirstJumpWait : kJumpWait)) break;
        changePicture(room(Jumper), {"Action/action8-1.png"}, {0, 0});
        room(Jumper).setPosition(272, 218);
        m_gift7 = 3;
        m_jumpState = JumpRises;
        jumpFunction();
        break;
    case JumpRises:
    case JumpFalls:
        jumpFunction();
        break;
    default:
        if (m_gift7 == kJumperGone) room(Jumper).setVisible(false);
        if (m_gift7 != kJumpsOver) break;
        markStageOver();
        stageGameOver(kJumpsGameOver);
        break;
    }
}

void Stage20::jumpFunction() {
    const int previous = m_jumpHeight;
    if (m_jumpState == JumpRises) {
        if (previous == 0) {
            m_sound.jumpsound();
            changePicture(room(Jumper), {"Action/action8-2.png"}, {0, 0});
            room(Jumper).setPosition(kJumperStands);
        }
        m_jumpHeight += kJumpStep;
        // Past the first 20 points he curls up into the spinning ball.
        const float x = previous < kGongHeight ? kJumperStands.x : 258;
        room(Jumper).setPosition(x, static_cast<float>(236 + previous));
        if (m_jumpHeight == kGongHeight) changePicture(room(Jumper), {"Stage/sonicgong2.png"}, {0, 0});
        if (m_jumpHeight == kJumpTop) m_jumpState = JumpFalls;
        return;
    }
    m_jumpHeight -= kJumpStep;
    room(Jumper).setPosition(258, static_cast<float>(226 + previous));
    if (m_jumpHeight != 0) return;
    changePicture(room(Jumper), {"Action/action8-2.png"}, {0, 0});
    room(Jumper).setPosition(kJumperStands);
    m_gift7 = 3;
    ++m_jumpsDone;
    m_jumpState = m_jumpsDone == kJumps ? JumpsOver : JumpWaits;
}

void Stage20::voiceDelayFunction() {
    if (m_voiceDelay == 0) return;
    if (++m_voiceDelay < kVoiceDelay) return;
    m_voiceDelay = 0;
    m_sound.voicenolamsound();
}
