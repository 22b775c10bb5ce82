/*
 * Plays a hand game whose outcome is fixed by who has the charm and which hand is chosen. The
 * charm goes from wife to slot to husband, and m_itemState records where it is. A hand button
 * looks up the kind of bout and starts it as a scene; motionFunction then takes it through the
 * hands, the reaction and the end. A win unlocks the money, whose touch clears the stage, while a
 * loss or a draw ends in a game over.
 */
#include "stages/Stage22.h"

#include "platform/Sprite.h"

#include <array>

namespace {

constexpr int kCharmItem = 23;

enum RoomRow { Money, HandButtons, Husband, Wife, Scenery, Charm };

constexpr SpriteLayout kRoom[] = {
    {{"Stage/money.png"}, {284, 350}, {0, 0}, 30},    {{"Stage/kaizibutton.png"}, {30, 184}, {0, 0}, 5},
    {{"Action/action26-1.png"}, {0, 350}, {0, 0}, 7}, {{"Action/action27-1.png"}, {331, 350}, {0, 0}, 7},
    {{"Stage/sane1.png"}, {216, 454}, {0, 0}, 6},     {{"Action/action27-5.png"}, {331, 350}, {0, 0}, 8},
};

constexpr RoomSprites kRoomSprites[] = {{RoomPlace::AfterHud, kRoom}};

constexpr StageLayout kLayout{.number = 22, .titleX = 50, .lineHeight = 500, .menuCoverZ = 54, .room = kRoomSprites};

// What plays: a bout is a loss, a win or a draw.
enum BoutKind { NoBout, TakingMoney, HandingOver, Loss, Win, Draw };
enum BoutStep { HandsShown, Reaction, BoutEnds, Over = 4 };
// The order matters, since the value picks the row of kBoutKinds.
enum ItemState { WornByWife, Carried, WornByHusband };

constexpr TouchArea kMoneyArea{274, 368, 340, 434};
constexpr TouchArea kCharmOnWife{505, 575, 715, 795};
// Where the charm goes on the husband.
constexpr TouchArea kHusbandsHead{55, 160, 670, 800};

struct HandButton {
    TouchArea area;
    Point corner;
};

constexpr std::array<HandButton, 3> kHandButtons{{
    {{30, 159, 184, 313}, {30, 184}},
    {{256, 385, 184, 313}, {256, 184}},
    {{481, 610, 184, 313}, {481, 184}},
}};
constexpr Picture kHandButtonCover{"Stage/sadaributtoncover.png"};

constexpr TouchTarget kTouchTargets[] = {
    {kMoneyArea},           {kCharmOnWife},         {kHandButtons[0].area},
    {kHandButtons[1].area}, {kHandButtons[2].area}, {kHusbandsHead, TouchUse::Drop},
};

// How a bout ends, by where the charm is and the hand chosen: she wins
// while she wears it, nobody while it is carried, and with it on him only
// the second hand beats hers.
constexpr int kBoutKinds[3][3] = {
    {Loss, Loss, Loss},
    {Draw, Draw, Draw},
    {Draw, Win, Loss},
};

// The hands they show, by the hand chosen: his, then hers on a draw, a
// loss and a win.
struct Hands {
    const char* husband;
    const char* wifeOnDraw;
    const char* wifeOnLoss;
    const char* wifeOnWin;
};

// With the charm on him she shows the same hand, action27-2, whatever is chosen: a draw against
// the first, a win for him with the second and a loss with the third.
constexpr Hands kHands[3] = {
    {"Action/action26-2.png", "Action/action27-2.png", "Action/action27-4.png", "Action/action27-3.png"},
    {"Action/action26-4.png", "Action/action27-4.png", "Action/action27-3.png", "Action/action27-2.png"},
    {"Action/action26-3.png", "Action/action27-3.png", "Action/action27-2.png", "Action/action27-4.png"},
};

// The charm put on him: she sulks, he cheers, then he is himself again.
constexpr Cue kHandOver[] = {
    {60, nullptr, Wife, {"Action/action27-7.png"}},
    {140, &Sound::voicebyucksound, Husband, {"Action/action26-7.png"}},
    {200, nullptr, Husband, {"Action/action26-1.png"}},
};
// Equal to the last cue's frame, so the husband's plain picture returns just as the scene ends.
constexpr int kHandOverEnds = 200;

constexpr int kHandsShow = 30;
constexpr int kReaction = 150;
constexpr int kBoutEnds = 100;
constexpr int kLossPicture = 17;
constexpr int kDrawPicture = 18;
constexpr int kMoneyPicture = 6;

}  // namespace

std::unique_ptr<Stage22> Stage22::createScene() {
    return buildNode<Stage22>();
}

TouchTargets Stage22::touchTargets() {
    return kTouchTargets;
}

Stage22::Stage22() : StageFrame(kLayout) {}

bool Stage22::init() {
    if (!initFrame()) return false;
    // Hands are numbered from 1, so the tables are read at hand - 1. The action captures the
    // number by value, which lets each button keep its own after the loop moves on.
    for (int hand = 1; hand <= static_cast<int>(kHandButtons.size()); ++hand) {
        const HandButton& button = kHandButtons[static_cast<std::size_t>(hand - 1)];
        PressButton press = menuCoverButton(button.area, kHandButtonCover, button.corner);
        press.sound = [this] { m_sound.buttontouchsound(); };
        press.action = [this, hand] { chooseHand(hand); };
        m_handButtons.add(std::move(press));
    }
    return true;
}

void Stage22::stageTouchDown(Point p) {
    // The scene does the work: its first frame clears the stage, and this only sets it going.
    if (kMoneyArea.contains(p) && m_moneyUnlocked == 1) startScene(TakingMoney);
    if (kCharmOnWife.contains(p) && m_itemState == WornByWife && pickUp(kCharmItem, &room(Charm)))
        m_itemState = Carried;
    m_handButtons.touchDown(p);
}

void Stage22::stageTouchMove(Point p) {
    m_handButtons.touchMove(p);
}

void Stage22::stageTouchUp(Point p) {
    m_handButtons.touchUp(p);
}

// The hand is stored because the pictures are chosen later, when the bout reaches its first step.
void Stage22::chooseHand(int hand) {
    m_chosenHand = hand;
    startScene(kBoutKinds[m_itemState][hand - 1]);
}

// The charm's own sprite is used again. It moves to 0, 350, the husband's corner, with a picture
// of it on him, and lies above him at z 8 against 7.
void Stage22::dropItem(Point p) {
    if (!kHusbandsHead.contains(p) || itemInHand() != kCharmItem) return;
    Sprite& charm = room(Charm);
    charm.setPosition({0, 350});
    changePicture(charm, {"Action/action26-5.png"}, {0, 0});
    charm.setVisible(true);
    m_sound.sansinsound();
    useItem();
    m_itemState = WornByHusband;
    startScene(HandingOver);
}

void Stage22::motionFunction() {
    const int counter = stepScene();
    switch (scenePhase()) {
    case TakingMoney:
        // Acts on the first frame alone, so the stage is cleared once although the phase may go
        // on.
        if (counter != 1) break;
        if (m_itemState == WornByHusband) room(Charm).setVisible(false);
        room(Husband).setVisible(false);
        room(Money).setVisible(false);
        stageClear(kMoneyPicture);
        break;
    case HandingOver:
        playCues(kHandOver);
        if (counter == kHandOverEnds) endScene();
        break;
    case Loss:
    case Win:
    case Draw:
        boutFunction();
        break;
    default:
        break;
    }
}

// Each step counts from 0 because the one before resets the scene counter. A loss or draw thus
// takes 30 + 150 + 100 = 280 frames, and a win stops after 180.
void Stage22::boutFunction() {
    const int counter = sceneCounter();
    const int kind = scenePhase();
    Sprite& husband = room(Husband);
    Sprite& wife = room(Wife);
    if (m_boutStep == HandsShown && counter == kHandsShow) {
        const Hands& hands = kHands[m_chosenHand - 1];
        m_sound.hicksound();
        changePicture(husband, {hands.husband}, {0, 0});
        changePicture(wife,
                      {kind == Draw   ? hands.wifeOnDraw
                       : kind == Loss ? hands.wifeOnLoss
                                      : hands.wifeOnWin},
                      {0, 0});
        setSceneCounter(0);
        m_boutStep = Reaction;
    } else if (m_boutStep == Reaction && counter == kReaction) {
        // On a draw both tests hold and both react; a loss shows only him and a win only her.
        if (kind != Win) {
            m_sound.voiceaaasound();
            changePicture(husband, {"Action/action26-6.png"}, {0, 0});
        }
        if (kind != Loss) {
            m_sound.hunaisound();
            changePicture(wife, {"Action/action27-6.png"}, {0, 0});
        }
        setSceneCounter(0);
        m_boutStep = BoutEnds;
        if (kind == Win) {
            endScene();
            m_moneyUnlocked = 1;
            // Going back to the first step lets another bout be played after a win.
            m_boutStep = HandsShown;
        }
    } else if (m_boutStep == BoutEnds && counter == kBoutEnds) {
        lostBoutFunction(kind == Loss ? kLossPicture : kDrawPicture);
    }
}

// Also ends a draw. The charm is a separate sprite, so it has to be hidden along with him. She
// stays in view after a loss and goes too after a draw. Over matches no branch of boutFunction, so
// the game over is raised once.
void Stage22::lostBoutFunction(int gameOver) {
    if (m_itemState == WornByHusband) room(Charm).setVisible(false);
    room(Husband).setVisible(false);
    if (scenePhase() == Draw) room(Wife).setVisible(false);
    m_boutStep = Over;
    stageGameOver(gameOver);
}
