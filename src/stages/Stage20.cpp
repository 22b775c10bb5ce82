/*
 * Runs the stage as several small state machines that touches push forward and one frame step
 * drives. m_story carries the main line: a stone is taken, then dropped into the hose that the
 * watering brought up, and the spirit it calls offers two gifts. The gift taken decides the rest,
 * for one starts the flight, which can be won, and the other leads to jumps that end in a game
 * over. The step functions called from scheduleFunction count frames and move on when a counter
 * meets its exact value.
 */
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

// The watering brings the hose up out of the ground: frames of it.
constexpr int kWaterPours = 33;
constexpr int kHoseUp = 58;
constexpr int kWatered = 78;

// The stone drops 15 points a frame into the hose at once; the hose gulps,
// and a while later the spirit rises.
constexpr float kFallingStoneX = 291;
constexpr int kFallingStoneY = 700;
// The way from 700 down to 250 is 450 points, 30 steps of 15.
constexpr HoseGulpLayout kStoneIntoHose{
    .x = kFallingStoneX,
    .fromY = kFallingStoneY,
    .intoY = 250,
    .sinksFrom = 1,
    .sinkStep = 15,
    .gulp = &Sound::doggiwatersound,
    .gulpFrames = 15,
    .spiritFrom = 70,
};

// The husband comes out of the ground once the spirit has gone, ready to
// fly: frames after it went.
constexpr int kHusbandShown = 18;
constexpr int kHusbandReady = 48;
constexpr int kTapsOpen = 68;
constexpr float kHusbandScale = 0.66f;

// In flight he climbs 3 points a frame and drifts sideways ever faster,
// between the walls; past the bar he is at the coin.
constexpr int kClimbStep = 3;
// The drift grows by one on every second frame, so the first six frames move him 0, 1, 1, 2, 2 and
// 3 points sideways. A turn starts this row again from 0.
constexpr int kSpeedUpFrames = 2;
constexpr int kLeftmostX = 0;
// His box is 150 wide, so at 490 it ends at 640, where the right wall's box begins.
constexpr int kRightmostX = 490;
// Climbing from y 250 by 3 a frame, he first exceeds this on frame 194, at 832.
constexpr int kTopY = 829;
constexpr int kFloorY = 220;
// Frames he lies on the floor before he is gone, and before the game is over.
constexpr int kHusbandGone = 20;
constexpr int kCrashOver = 70;
// A stone off the swing is no obstacle any more.
constexpr int kOutOfTheWay = 1500;

// Gift 7: three jumps at the coin, the first after a longer wait; frames
// since he appeared or last landed.
constexpr int kFirstJumpWait = 47;
constexpr int kJumpWait = 27;
constexpr int kJumpStep = 5;
constexpr int kGongHeight = 20;
constexpr int kJumpTop = 70;
constexpr int kJumps = 3;
constexpr int kJumperGone = 67;
constexpr int kJumpsOver = 97;
constexpr Point kJumperStands{285, 231};

constexpr int kVoiceDelay = 5;
constexpr int kSignSwap = 15;
constexpr int kSignCycle = 30;

// These rows number the sprites straight through the lists in kRoomSprites, after the swing room's
// own rows. A sprite added to or moved within a list needs the same change here.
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
// Indexes into m_obstacles, whose order must keep the two stones at 0 and 3.
enum Obstacle { Stone1Obstacle = 0, Stone2Obstacle = 3 };

constexpr auto kSwingRoom = swingRoomSprites("Stage/swingbar.png", 145, 495);
constexpr SpriteLayout kHusbandHoseCan[] = {
    {{"Action/action4-1.png"}, {245, 250}, {0, 0}, 6, false},
    {{"Stage/hosu1.png"}, {125, 184}, {0, 0}, 2, false},
    {{"ItemInven/item4.png"}, {550, 272}, {0, 0}, 3},
};
constexpr auto kSpiritSprites = spiritSprites({121, 215}, 4, false, "Stage/sonic3.png");
constexpr SpriteLayout kRoom[] = {
    {{"Stage/swingstone.png"}, {kFallingStoneX, kFallingStoneY}, {0, 0}, 10, false},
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

Stage20::Stage20() : StageFrame(kLayout), m_hoseGulp(kStoneIntoHose) {}

// initFrame goes first because the lines after it work on the room's sprites. The spirit is bound
// before the hose gulp, which is handed the spirit to raise at the end of its run.
bool Stage20::init() {
    initFrame();
    room(Husband).setFlippedX(true);
    room(Husband).setScale(kHusbandScale);
    m_spirit.bind(room(SpiritFigure), room(Gift7Picture), room(Gift9Picture));
    m_hoseGulp.bind(room(FallingStone), room(Hose), m_spirit);
    return true;
}

Stage20::Carried Stage20::carried() const {
    // The gifts are used where they are taken, never dragged.
    switch (itemInHand()) {
    case kStoneItem:
        return Stone;
    case kCanItem:
        return Can;
    default:
        return Nothing;
    }
}

// The voice delay is stepped after swingFunction, so a knock's own frame already counts towards
// the delay.
void Stage20::scheduleFunction() {
    fadeInFunction();
    signBlinkFunction();
    hudFadeFunction();
    swingFunction();
    itemFunction();
    sonicFunction();
    voiceDelayFunction();
}

// Each area counts only together with the state that makes it meaningful, so a touch at the wrong
// time falls through without effect. Once the husband is off the ground state, a touch anywhere
// but the menu button also goes to the flight.
void Stage20::stageTouchDown(Point p) {
    if (!kMenuButtonArea.contains(p) && m_flight.state != FlightState::Grounded) flightTap();
    // Only one stone can ever come off the swing.
    if (m_story == NoStory) {
        if (kStone1Area.contains(p))
            takeStone(SwingStone1, Stone1Obstacle);
        else if (kStone2Area.contains(p))
            takeStone(SwingStone2, Stone2Obstacle);
    }
    if (kCanArea.contains(p) && m_watering.state == CanState::Standing && pickUp(kCanItem, &room(WateringCan)))
        m_watering.state = CanState::Taken;
    // The gift areas span x 130 to 240 and 384 to 484, so one touch can take only one of them.
    // GiftChosen then keeps the other out of reach for good.
    if (m_story == SpiritPresent) {
        if (kGift9Area.contains(p) && takeGift(kGift9Item, Gift9Picture)) m_gift9.state = Gift9State::CardOpen;
        if (kGift7Area.contains(p) && takeGift(kSpiritGift7, Gift7Picture)) m_jumps.gift = Gift7State::CardOpen;
    }
    if (kSwingCoinArea.contains(p) && m_jumps.gift == Gift7State::WaitsForCoin) {
        m_jumps.gift = Gift7State::Jumping;
        // Nothing sets this back to false, since the jumps started here can only end in the game
        // over.
        setBusy(true);
    }
}

// Waiting turns into flying on the first tap, and each later tap in flight reverses him. The drift
// and its frame count go back to 0 on a turn, so he slows to nothing before he speeds up the other
// way.
void Stage20::flightTap() {
    m_sound.moneyonsound();
    if (m_flight.state == FlightState::Flying) {
        m_flight.toTheRight = !m_flight.toTheRight;
        room(Husband).setFlippedX(!m_flight.toTheRight);
        m_flight.speed = 0;
        m_flight.frames = 0;
    } else if (m_flight.state == FlightState::Waiting) {
        // He sets off to the left.
        changePicture(room(Husband), {"Action/action4-3.png"}, {0, 0});
        room(Husband).setFlippedX(true);
        room(TapSign).setVisible(false);
        m_sign.on = false;
        m_flight.state = FlightState::Flying;
    }
}

// The stone's box goes up to 1500, while his own box reaches 832 + 127 = 959 at most, so they
// can't meet. If pickUp fails, the story stays at NoStory and a stone can still be tried.
void Stage20::takeStone(int row, int obstacle) {
    if (!pickUp(kStoneItem, &room(row))) return;
    m_obstacles[static_cast<std::size_t>(obstacle)].y = kOutOfTheWay;
    m_story = StoneTaken;
}

// The flag set to 1 here is the start of a handshake: gift9Function and gift7Function do nothing
// until it reads 2, and put it back to 0 once the spirit has gone. The busy state set here is
// ended by whichever of the two runs.
bool Stage20::takeGift(int item, int row) {
    // The spirit waits for the gift's card to close before it leaves.
    const bool slotFree = m_saveData.getitemfullonoff() != 1;
    if (slotFree) m_saveData.setokonoff(1);
    if (!pickUp(item, &room(row))) return false;
    setBusy(true);
    m_story = GiftChosen;
    return true;
}

void Stage20::dropItem(Point p) {
    // Only the height is tested. The busy state lasts until wateringFunction reaches Watered.
    if (carried() == Can && p.y >= kGroundBottom && p.y <= kGroundTop) {
        useItem();
        m_watering.state = CanState::Pouring;
        setBusy(true);
        room(WateringCan).setVisible(true);
        room(WateringCan).setPosition(442, 373);
    }
    // The stone counts only after the watering is finished. A can dropped in this same call has
    // just become Pouring, so both branches can't run for one drop.
    if (carried() == Stone && kHoseArea.contains(p) && m_watering.state == CanState::Watered) {
        useItem();
        m_story = StoneInHose;
        setBusy(true);
        m_hoseGulp.start();
    }
}

void Stage20::signBlinkFunction() {
    if (!m_sign.on) return;
    ++m_sign.frames;
    if (m_sign.frames == kSignSwap) changePicture(room(TapSign), {"Stage/tapplease2.png"}, {0.5f, 0.5f});
    if (m_sign.frames == kSignCycle) {
        changePicture(room(TapSign), {"Stage/tapplease.png"}, {0.5f, 0.5f});
        m_sign.frames = 0;
    }
}

// One flight step runs per frame at most: a knock in flyFunction changes the state to Falling, but
// the fall makes its first move on the next frame.
void Stage20::swingFunction() {
    m_swing.swingFunction(room(SwingStone1), room(SwingStone2));
    if (m_flight.state == FlightState::Flying)
        flyFunction();
    else if (m_flight.state == FlightState::Falling)
        fallFunction();
    else if (m_flight.state == FlightState::LyingStill)
        lyingFunction();
}

// Moves him first and tests the result, so the knocks are judged at his new place. Clamping keeps
// him inside the room, with a wall's box waiting at either end of the range.
void Stage20::flyFunction() {
    if (++m_flight.frames == kSpeedUpFrames) {
        m_flight.frames = 0;
        ++m_flight.speed;
    }
    TouchRect& husband = m_flight.husband;
    husband.x += m_flight.toTheRight ? m_flight.speed : -m_flight.speed;
    husband.x = std::clamp(husband.x, kLeftmostX, kRightmostX);
    husband.y += kClimbStep;
    placeHusband();
    const bool atTop = husband.y > kTopY;
    if (atTop) {
        room(SwingCoin).setVisible(false);
        room(Husband).setVisible(false);
        markStageOver();
    }
    // Each thing he touches on the way is one more knock, even at the top.
    for (const TouchRect& obstacle : m_obstacles)
        if (collision(obstacle, husband)) crash();
    // A knock in the very frame he passes the top has already set Falling, and then the win is
    // withheld and the fall goes on to the game over.
    if (!atTop || m_flight.state == FlightState::Falling) return;
    m_flight.state = FlightState::Cleared;
    stageClear(kFlightMoney);
}

// The frame counter is shared with the drift, so it must go back to 0 for fallArcStep to start at
// the beginning of its arc.
void Stage20::crash() {
    changePicture(room(Husband), {"Action/action4-4.png"}, {0, 0});
    m_flight.frames = 0;
    m_flight.state = FlightState::Falling;
    m_sound.hitsound();
    m_voiceDelay = 1;
}

// The count goes up before it is used, so the arc starts at frame 1. The second test looks at the
// new height, which makes the landing happen in the same frame he reaches the floor.
void Stage20::fallFunction() {
    TouchRect& husband = m_flight.husband;
    if (husband.y > kFloorY) {
        ++m_flight.frames;
        husband.y = fallArcStep(husband.y, m_flight.frames);
        placeHusband();
    }
    if (husband.y > kFloorY) return;
    m_sound.hitsound();
    m_voiceDelay = 1;
    m_flight.state = FlightState::LyingStill;
}

// He vanishes on frame 20 and the game is over on frame 70. Moving to Lost stops swingFunction
// from coming back here, so the game over is raised once.
void Stage20::lyingFunction() {
    ++m_flight.framesLying;
    if (m_flight.framesLying == kHusbandGone) room(Husband).setVisible(false);
    if (m_flight.framesLying != kCrashOver) return;
    markStageOver();
    m_flight.state = FlightState::Lost;
    stageGameOver(kCrashGameOver);
}

void Stage20::placeHusband() {
    room(Husband).setPosition(static_cast<float>(m_flight.husband.x), static_cast<float>(m_flight.husband.y));
}

void Stage20::itemFunction() {
    wateringFunction();
    if (m_story == StoneInHose) hoseFunction();
    gift9Function();
    gift7Function();
}

// Frame 33 tips the can, 58 shows the hose and 78 hides the can. Only Watered, set at the end,
// lets the stone be dropped in.
void Stage20::wateringFunction() {
    if (m_watering.state != CanState::Pouring) return;
    ++m_watering.frames;
    if (m_watering.frames == kWaterPours) {
        m_sound.doggiwatersound();
        changePicture(room(WateringCan), {"Stage/waterbutgi.png"}, {0, 0});
        room(WateringCan).setPosition(320, 225);
    }
    if (m_watering.frames == kHoseUp) room(Hose).setVisible(true);
    if (m_watering.frames == kWatered) {
        m_watering.state = CanState::Watered;
        room(WateringCan).setVisible(false);
        setBusy(false);
    }
}

// The gulp is stepped each frame until it reports its end; only then may the gifts be touched.
void Stage20::hoseFunction() {
    if (!m_hoseGulp.step(m_sound)) return;
    setBusy(false);
    m_story = SpiritPresent;
}

// Works in two stretches. While the card is open it waits for the flag to read 2 and then calls
// fadeAway each frame until that returns true. After that it counts its own frames, which start at
// 0 only once the spirit has gone.
void Stage20::gift9Function() {
    if (m_gift9.state == Gift9State::CardOpen) {
        if (m_saveData.getokonoff() != 2) return;
        // The hose goes with the spirit: he comes out of the ground now.
        if (!m_spirit.fadeAway(m_sound, {&room(Gift7Picture), &room(Hose)})) return;
        m_gift9.state = Gift9State::ComingOut;
        m_saveData.setokonoff(0);
        return;
    }
    if (m_gift9.state != Gift9State::ComingOut) return;
    ++m_gift9.frames;
    if (m_gift9.frames == kHusbandShown) room(Husband).setVisible(true);
    if (m_gift9.frames == kHusbandReady) {
        m_sound.sonicgongsound();
        changePicture(room(Husband), {"Action/action4-2.png"}, {0, 0});
        room(Husband).setFlippedX(true);
    }
    if (m_gift9.frames == kTapsOpen) {
        m_gift9.state = Gift9State::Ready;
        room(TapSign).setVisible(true);
        m_sign.on = true;
        setBusy(false);
        // Until this line runs taps have no hold on the flight; on the other gift's path it stays
        // Grounded throughout.
        m_flight.state = FlightState::Waiting;
    }
}

// Passes the other gift's picture to fadeAway so that it leaves with the spirit and the hose. The
// busy state ends here because the player still has to touch the coin.
void Stage20::gift7Function() {
    if (m_jumps.gift != Gift7State::CardOpen || m_saveData.getokonoff() != 2) return;
    if (!m_spirit.fadeAway(m_sound, {&room(Gift9Picture), &room(Hose)})) return;
    setBusy(false);
    m_jumps.gift = Gift7State::WaitsForCoin;
    m_saveData.setokonoff(0);
}

// The counter goes up before the switch, so a state that sets it to 0 sees 1 on the next frame.
// The first jump starts on the 47th frame of waiting, the later ones on the 27th.
void Stage20::sonicFunction() {
    if (m_jumps.gift != Gift7State::Jumping) return;
    ++m_jumps.frames;
    switch (m_jumps.state) {
    case JumperHidden:
        room(Jumper).setVisible(true);
        m_jumps.frames = 0;
        m_jumps.state = JumpWaits;
        break;
    case JumpWaits:
        if (m_jumps.frames != (m_jumps.done == 0 ? kFirstJumpWait : kJumpWait)) break;
        changePicture(room(Jumper), {"Action/action8-1.png"}, {0, 0});
        room(Jumper).setPosition(272, 218);
        m_jumps.frames = 0;
        m_jumps.state = JumpRises;
        // The first rise happens in the same frame as the change of state.
        jumpFunction();
        break;
    case JumpRises:
    case JumpFalls:
        jumpFunction();
        break;
    case JumpsOver:
        if (m_jumps.frames == kJumperGone) room(Jumper).setVisible(false);
        if (m_jumps.frames != kJumpsOver) break;
        markStageOver();
        stageGameOver(kJumpsGameOver);
        break;
    }
}

// The height climbs 5 a step to 70 in 14 steps and comes back in 14 more. Sprites are placed from
// the height before the step, so the last rise draws him at 236 + 65 = 301 and the first fall at
// 226 + 70 = 296.
void Stage20::jumpFunction() {
    const int previous = m_jumps.height;
    if (m_jumps.state == JumpRises) {
        if (previous == 0) {
            m_sound.jumpsound();
            changePicture(room(Jumper), {"Action/action8-2.png"}, {0, 0});
            room(Jumper).setPosition(kJumperStands);
        }
        m_jumps.height += kJumpStep;
        // Past the first 20 points he curls up into the spinning ball.
        const float x = previous < kGongHeight ? kJumperStands.x : 258;
        room(Jumper).setPosition(x, static_cast<float>(236 + previous));
        if (m_jumps.height == kGongHeight) changePicture(room(Jumper), {"Stage/sonicgong2.png"}, {0, 0});
        if (m_jumps.height == kJumpTop) m_jumps.state = JumpFalls;
        return;
    }
    m_jumps.height -= kJumpStep;
    room(Jumper).setPosition(258, static_cast<float>(226 + previous));
    if (m_jumps.height != 0) return;
    changePicture(room(Jumper), {"Action/action8-2.png"}, {0, 0});
    room(Jumper).setPosition(kJumperStands);
    // Landing restarts the wait, and the third landing starts the count to the end instead.
    m_jumps.frames = 0;
    ++m_jumps.done;
    m_jumps.state = m_jumps.done == kJumps ? JumpsOver : JumpWaits;
}

// 0 means no voice is due. A knock sets 1, this raises it to 2 in the same frame, and the voice
// sounds at 5, three frames later. A new knock before then starts the count over, so the two share
// one voice.
void Stage20::voiceDelayFunction() {
    if (m_voiceDelay == 0) return;
    if (++m_voiceDelay < kVoiceDelay) return;
    m_voiceDelay = 0;
    m_sound.voicenolamsound();
}
