/*
 * Leads from a closed wardrobe to an open safe through m_roomState, which decides what a touch may
 * do. Touches open the wardrobe, move the blanket and take the remote; dropping the remote on the
 * wardrobe starts the timed scene that slides it away. Then the key presses are gathered digit by
 * digit, and the last one starts the scene for a right or a wrong code. motionFunction steps the
 * running scene, plays its cues and ends it, setting the state that the next touches depend on.
 */
#include "stages/Stage21.h"

#include "platform/Sprite.h"
#include "stages/SafeCode.h"

#include <array>
#include <string>

namespace {

constexpr int kRemoteItem = 19;
constexpr int kBlanketItem = 20;

// Numbers the sprites through both lists in kRoomSprites: Money is the single one in kMoney, and
// the others follow the order of kRoom.
enum RoomRow { Money, Wardrobe, Safe, ScenePicture, Blanket, Remote, FloorClue, CodeDisplay };

constexpr SpriteLayout kMoney[] = {
    {{"Stage/money.png"}, {274, 644}, {0, 0}, 30, false},
};

constexpr SpriteLayout kRoom[] = {
    {{"Stage/wardrobe1.png"}, {149, 466}, {0, 0}, 15},
    {{"Stage/gumgo1.png"}, {223, 621}, {0, 0}, 14},
    {{"Action/action16-1.png"}, {472, 182}, {0, 0}, 20, false},
    {{"Stage/ebul1.png"}, {149, 466}, {0, 0}, 17, false},
    {{"Stage/remocon.png"}, {278, 721}, {0, 0}, 16, false},
    {{"Stage/minus47.png"}, {125, 256}, {0, 0}, 10, false},
    {{}, {223, 621}, {0, 0}, 20},
};

constexpr RoomSprites kRoomSprites[] = {
    {RoomPlace::AfterStageTitle, kMoney},
    {RoomPlace::AfterHud, kRoom},
};

constexpr StageLayout kLayout{.number = 21, .titleX = 48, .lineHeight = 550, .menuCoverZ = 18, .room = kRoomSprites};

// Tested in this order on touch-down.
constexpr TouchArea kMoneyArea{264, 358, 634, 728};
constexpr TouchArea kBlanketOnFloorArea{15, 350, 205, 407};
constexpr TouchArea kRemoteArea{262, 378, 700, 770};
constexpr TouchArea kBlanketInWardrobeArea{207, 433, 707, 817};
// The closed wardrobe, and the remote's target.
constexpr TouchArea kWardrobeArea{207, 433, 484, 903};

// A phone's keypad: three columns of keys, 0 alone under the middle one.
// The pressed picture goes on the key's lower-left corner.
struct Key {
    TouchArea cell;
    Point corner;
};

constexpr Key key(float left, float right, float bottom, float top) {
    return {{left, right, bottom, top}, {left, bottom}};
}

// A key's index is its digit, which pressKey relies on. The cells leave gaps of 2 points, so a
// touch at x 291 presses nothing.
constexpr std::array<Key, 10> kKeys{{
    key(292, 347, 633, 683),
    key(235, 290, 785, 833),
    key(292, 347, 785, 833),
    key(349, 404, 785, 833),
    key(235, 290, 735, 783),
    key(292, 347, 735, 783),
    key(349, 404, 735, 783),
    key(235, 290, 685, 733),
    key(292, 347, 685, 733),
    key(349, 404, 685, 733),
}};
constexpr Picture kKeyCover{"Stage/gumgopasscover.png"};
// Keeps a held key 0 apart from no key at all, which is 0: key 0 is held as 10, key 7 as 17.
constexpr int kHeldKeyBase = 10;

// The blanket in the wardrobe needs no entry because its area lies wholly inside kWardrobeArea.
constexpr TouchTarget kTouchTargets[] = {
    {kMoneyArea},    {kBlanketOnFloorArea}, {kRemoteArea},   {kWardrobeArea}, {kWardrobeArea, TouchUse::Drop},
    {kKeys[0].cell}, {kKeys[1].cell},       {kKeys[2].cell}, {kKeys[3].cell}, {kKeys[4].cell},
    {kKeys[5].cell}, {kKeys[6].cell},       {kKeys[7].cell}, {kKeys[8].cell}, {kKeys[9].cell},
};

// The remote pressed: the wardrobe shakes, then slides off to the right.
constexpr Cue kRemoteUsed[] = {
    {40, &Sound::remoconbuttonsound, ScenePicture, {"Action/action16-2.png"}},
    {51, nullptr, ScenePicture, {"Action/action16-1.png"}},
    {150, nullptr, ScenePicture, {}, {}, Show::Hidden},
    {190, &Sound::wardrobemovesound},
};
constexpr int kShakeFrom = 90;
constexpr int kShakeUntil = 130;
constexpr int kLastShake = 9;
constexpr int kShakeReach = 7;
// Matches the frame of the moving sound in kRemoteUsed.
constexpr int kSlideFrom = 190;
constexpr int kSlideStep = 10;
constexpr int kWardrobeGone = 649;
constexpr float kWardrobeY = 466;

constexpr Cue kCodeRight[] = {
    {10, &Sound::gumgopassoksound},
    {70, &Sound::gumgosound, CodeDisplay, {}, {}, Show::Hidden},
    {70, nullptr, Money, {}, {}, Show::Shown},
    {70, nullptr, Safe, {"Stage/gumgo2.png"}, Point{223, 538}},
};
// The scene ends on this frame, so a cue placed later in kCodeRight would not play.
constexpr int kSafeOpens = 70;

// The display blinks twice, then the keypad takes a new code.
constexpr Cue kCodeWrong[] = {
    {10, &Sound::gumgoerrorsound, CodeDisplay, {}, {}, Show::Hidden},
    {20, nullptr, CodeDisplay, {}, {}, Show::Shown},
    {30, nullptr, CodeDisplay, {}, {}, Show::Hidden},
    {40, nullptr, CodeDisplay, {}, {}, Show::Shown},
    {50, nullptr, CodeDisplay, {}, {}, Show::Hidden},
};
constexpr int kKeypadBack = 50;

}  // namespace

std::unique_ptr<Stage21> Stage21::createScene() {
    return buildNode<Stage21>();
}

TouchTargets Stage21::touchTargets() {
    return kTouchTargets;
}

Stage21::Stage21() : StageFrame(kLayout) {}

// The order of the tests keeps one touch to one step. The remote and hanging blanket areas
// overlap, and both lie inside the wardrobe's. Were the wardrobe tested first, the touch that
// opens it could also pull down the blanket and pick up the remote.
void Stage21::stageTouchDown(Point p) {
    if (kMoneyArea.contains(p) && m_roomState == SafeOpen && m_moneyReady == 1) {
        room(Money).setVisible(false);
        stageClear();
    }
    if (m_roomState == SafeRevealed) pressKey(p);
    if (kBlanketOnFloorArea.contains(p) && m_blanketState == OnFloor && pickUp(kBlanketItem, &room(Blanket)))
        m_blanketState = PickedUp;
    // The remote can be taken with the blanket on the floor or already picked up, just not while
    // it still hangs over it.
    if (kRemoteArea.contains(p) && m_roomState == WardrobeOpen && m_blanketState != InWardrobe && m_remoteTaken == 0 &&
        pickUp(kRemoteItem, &room(Remote)))
        m_remoteTaken = 1;
    if (kBlanketInWardrobeArea.contains(p) && m_roomState == WardrobeOpen && m_blanketState == InWardrobe) {
        m_sound.ebulsound();
        room(FloorClue).setVisible(true);
        room(Remote).setVisible(true);
        m_blanketState = OnFloor;
        changePicture(room(Blanket), {"Stage/ebul2.png"}, {0, 0});
        room(Blanket).setPosition({15, 205});
    }
    if (kWardrobeArea.contains(p) && m_roomState == WardrobeClosed) {
        m_sound.nocksound();
        room(Blanket).setVisible(true);
        m_roomState = WardrobeOpen;
        changePicture(room(Wardrobe), {"Stage/wardrobe3.png"}, {0, 0});
    }
}

// Only marks the key as held and shows it pressed; the digit is entered on release.
void Stage21::pressKey(Point p) {
    for (int digit = 0; digit < static_cast<int>(kKeys.size()); ++digit) {
        const Key& k = kKeys[static_cast<std::size_t>(digit)];
        if (!k.cell.contains(p)) continue;
        m_sound.gumgotouchsound();
        m_heldKey = kHeldKeyBase + digit;
        pressMenuCover(kKeyCover, k.corner);
        return;
    }
}

// The pressed picture goes out when the finger slides off the key and returns when it slides back.
void Stage21::stageTouchMove(Point p) {
    if (m_heldKey >= kHeldKeyBase)
        hud().menuCover->setVisible(kKeys[static_cast<std::size_t>(m_heldKey - kHeldKeyBase)].cell.contains(p));
}

// A digit counts only if the finger lifts inside the key it went down on. The held key is
// forgotten either way.
void Stage21::stageTouchUp(Point p) {
    if (m_roomState == SafeRevealed && m_heldKey >= kHeldKeyBase &&
        kKeys[static_cast<std::size_t>(m_heldKey - kHeldKeyBase)].cell.contains(p)) {
        m_lastDigit = m_heldKey - kHeldKeyBase;
        gumgoFunction();
    }
    m_heldKey = 0;
}

void Stage21::dropItem(Point p) {
    if (itemInHand() != kRemoteItem || !kWardrobeArea.contains(p)) return;
    room(ScenePicture).setVisible(true);
    startScene(RemoteUsed);
    useItem();
}

// Compares each digit with its own place in the code but keeps the outcome back until the last
// one, so an early mistake doesn't show. m_digitsEntered indexes the code and must be below its
// length on entry. With four digits, three matches still give CodeWrong.
void Stage21::gumgoFunction() {
    if (m_lastDigit == kSafeCode[static_cast<std::size_t>(m_digitsEntered)]) ++m_matchingDigits;
    ++m_digitsEntered;
    Sprite& display = room(CodeDisplay);
    if (m_digitsEntered == 1) display.setVisible(true);
    changePicture(display, {("Stage/gumgopass" + std::to_string(m_digitsEntered) + ".png").c_str()}, {0, 0});
    if (m_digitsEntered == static_cast<int>(kSafeCode.size()))
        startScene(m_matchingDigits == static_cast<int>(kSafeCode.size()) ? CodeRight : CodeWrong);
}

void Stage21::motionFunction() {
    switch (scenePhase()) {
    case RemoteUsed:
        stepScene();
        // Cues are played before the step that may end the scene, here and in the other phases, so
        // those set for the last frame still take effect.
        playCues(kRemoteUsed);
        wardrobeFunction();
        break;
    case CodeRight:
        stepScene();
        playCues(kCodeRight);
        if (sceneCounter() == kSafeOpens) {
            endScene();
            m_moneyReady = 1;
            m_roomState = SafeOpen;
        }
        break;
    case CodeWrong:
        stepScene();
        playCues(kCodeWrong);
        if (sceneCounter() == kKeypadBack) {
            endScene();
            // Both counts start afresh, and the first digit of the next try shows the display that
            // the last cue hid.
            m_digitsEntered = 0;
            m_matchingDigits = 0;
        }
        break;
    default:
        break;
    }
}

// Ten shakes run on frames 90 to 99, with x going between 156 and 142, and the budging sound comes
// on the first and sixth. The offset is never added to m_wardrobeX, so the slide starts from 149.
void Stage21::wardrobeFunction() {
    const int counter = sceneCounter();
    Sprite& wardrobe = room(Wardrobe);
    if (counter >= kShakeFrom && counter <= kShakeUntil && m_shakeCounter <= kLastShake) {
        m_shakeOffset = m_shakeCounter % 2 == 0 ? kShakeReach : -kShakeReach;
        ++m_shakeCounter;
        if (m_shakeCounter == 1 || m_shakeCounter == 6) m_sound.gumgobudlesound();
        wardrobe.setPosition(static_cast<float>(m_wardrobeX + m_shakeOffset), kWardrobeY);
    }
    if (counter < kSlideFrom) return;
    m_wardrobeX += kSlideStep;
    wardrobe.setPosition(static_cast<float>(m_wardrobeX), kWardrobeY);
    // From 149 in steps of 10, the 50th step gives exactly 649 and the 51st gives 659, which ends
    // the scene on frame 240.
    if (m_wardrobeX > kWardrobeGone) {
        endScene();
        m_roomState = SafeRevealed;
    }
}
