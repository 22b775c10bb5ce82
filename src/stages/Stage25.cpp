/*
 * Runs the last room as a chain of steps held in m_step. A touch on a coin hides and records it;
 * the next motionFunction gives the room its new pose and accepts touches again, until the seventh
 * coin starts the ending. From there motionFunction alone carries the steps from Reaction to
 * Final, where the game-list button begins to answer. m_busy stays 1 from the seventh coin on,
 * which keeps the coins and the menu shut.
 */
#include "stages/Stage25.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Sprite.h"
#include "ui/OutsidePages.h"

#include <array>

namespace {

constexpr int kCoins = 7;

// The coins fill rows 0 to 6, so Character is row 7 and the names run on to row 12; kRoom must
// list its sprites in this order.
enum RoomRow { FirstCoin, Character = FirstCoin + kCoins, PoseFigure, Curtain, AngerMark, EndingText, GameListButton };

constexpr SpriteLayout kRoom[] = {
    {{"Stage/money.png"}, {44, 210}, {0, 0}, 5},
    {{"Stage/money.png"}, {134, 260}, {0, 0}, 5},
    {{"Stage/money.png"}, {164, 350}, {0, 0}, 5},
    {{"Stage/money.png"}, {234, 170}, {0, 0}, 5},
    {{"Stage/money.png"}, {264, 260}, {0, 0}, 5},
    {{"Stage/money.png"}, {324, 340}, {0, 0}, 5},
    {{"Stage/money.png"}, {374, 210}, {0, 0}, 5},
    {{"Action/action22.png"}, {310, 271}, {0, 0}, 15},
    {{}, {0, 0}, {0, 0}, 14},
    {{"Stage/cuton1.png"}, {0, 409}, {0, 0}, 3},
    {{}, {464, 605}, {0, 0}, 15},
    // Placed for the device language once the room is built.
    {{}, {47, 528}, {0, 0}, 1003},
    {{"Button/gamelist.png", "Button/korgamelist.png", "Button/japgamelist.png"}, {114, 437}, {0, 0}, 1004, false},
};

constexpr RoomSprites kRoomSprites[] = {{RoomPlace::AfterHud, kRoom}};

// The menu cover at 1005 lies over the button at 1004, so its picture can mark the button as
// pressed.
constexpr StageLayout kLayout{.number = 25, .titleX = 51, .lineHeight = 440, .menuCoverZ = 1005, .room = kRoomSprites};

// Each coin's square from its corner, in the order a touch tries them.
constexpr TouchArea kCoinAreas[kCoins] = {
    {44, 118, 210, 284},  {134, 208, 260, 334}, {164, 238, 350, 424}, {234, 308, 170, 244},
    {264, 338, 260, 334}, {324, 398, 340, 414}, {374, 448, 210, 284},
};
// Left, right, bottom, top. The lower left corner is also the button's place in kRoom and
// kGameListCorner, so the three must move together.
constexpr TouchArea kGameListArea{114, 276, 437, 700};
constexpr Point kGameListCorner{114, 437};
constexpr Picture kGameListCover{"Button/gamelistcover.png"};

constexpr TouchTarget kTouchTargets[] = {
    {kCoinAreas[0]}, {kCoinAreas[1]}, {kCoinAreas[2]}, {kCoinAreas[3]},
    {kCoinAreas[4]}, {kCoinAreas[5]}, {kCoinAreas[6]}, {kGameListArea},
};

// What the room does for the n-th coin taken, whichever coin it was.
struct CoinPose {
    const char* pose;
    Point position;
    const char* anger;
};

constexpr CoinPose kCoinPoses[kCoins] = {
    {"Action/action28-1.png", {-20, 260}, "Stage/angry1.png"},
    {"Action/action28-2.png", {52, 261}, "Stage/angry2.png"},
    {"Action/action28-3.png", {147, 232}, "Stage/angry3.png"},
    {"Action/action28-1.png", {140, 280}, "Stage/angry4.png"},
    {"Action/action28-2.png", {221, 182}, "Stage/angry5.png"},
    {"Action/action28-3.png", {297, 261}, "Stage/angry6.png"},
    {"Action/action28-2.png", {224, 271}, "Stage/angry7.png"},
};
// The title tune stops with the fourth coin: the room grows quiet.
constexpr int kSilenceCoin = 4;

// The seventh coin: she screams, the ending tune begins, she calms down.
constexpr Cue kReaction[] = {
    {50, &Sound::screamsound, AngerMark, {}, {}, Show::Hidden},
    {50, nullptr, Character, {"Action/action23.png"}},
    {75, &Sound::voicenolamsound, PoseFigure, {"Action/action24.png"}, Point{50, 287}},
    {75, &Sound::backendingsound},
    {145, nullptr, AngerMark, {}, {}, Show::Shown},
    {145, nullptr, Character, {"Action/action22.png"}},
};
constexpr int kReactionEnd = 145;
constexpr int kPauseFrames = 1350;
// Opacity reaches 255 exactly, after 51 steps of 5. fadeToBlackFunction tests for equality, so a
// step that does not divide 255 would miss the end of the fade.
constexpr int kBlacknessStep = 5;
constexpr int kBlack = 255;
constexpr int kTypingStep = 5;
constexpr int kTypingTickFrames = 7;
constexpr int kTextHidden = 180;
constexpr int kButtonShown = 230;

// The ending text is one line of a picture per language, typed out from
// its left edge.
struct EndingLine {
    const char* picture;
    Point position;
    float lineHeight;
    int finalWidth;
};

const EndingLine& endingLine() {
    static constexpr EndingLine kOther{"Intro/engendingchar.png", {47, 528}, 78, 547};
    static constexpr EndingLine kKorean{"Intro/korendingchar.png", {79, 531}, 72, 484};
    static constexpr EndingLine kJapanese{"Intro/japendingchar.png", {67, 530}, 74, 508};
    switch (platform().device.language()) {
    case Language::Korean:
        return kKorean;
    case Language::Japanese:
        return kJapanese;
    case Language::Other:
        break;
    }
    return kOther;
}

}  // namespace

std::unique_ptr<Stage25> Stage25::createScene() {
    return buildNode<Stage25>();
}

TouchTargets Stage25::touchTargets() {
    return kTouchTargets;
}

Stage25::Stage25() : StageFrame(kLayout) {}

bool Stage25::init() {
    if (!initFrame()) return false;
    room(EndingText).setPosition(endingLine().position);
    return true;
}

void Stage25::stageTouchDown(Point p) {
    if (m_busy == 0) takeCoinAt(p);
    if (m_step == Final && kGameListArea.contains(p)) {
        m_sound.startbuttonsound();
        pressMenuCover(kGameListCover, kGameListCorner);
        m_gameListPressed = 1;
    }
}

// Takes at most one coin a touch. One index serves the room row, the touch area and m_collected,
// so their orders must agree. A coin already taken is skipped, which keeps its empty square from
// counting twice.
void Stage25::takeCoinAt(Point p) {
    for (int coin = 0; coin < kCoins; ++coin) {
        if (m_collected[coin] != 0 || !kCoinAreas[coin].contains(p)) continue;
        room(FirstCoin + coin).setVisible(false);
        m_collected[coin] = 1;
        ++m_coinsTaken;
        setSceneCounter(0);
        m_step = CoinTaken;
        m_busy = 1;
        return;
    }
}

// Sliding off the button hides the cover but keeps the press, so sliding back shows it again; the
// page opens only if the finger lifts inside.
void Stage25::stageTouchMove(Point p) {
    if (m_gameListPressed == 1) hud().menuCover->setVisible(kGameListArea.contains(p));
}

void Stage25::stageTouchUp(Point p) {
    if (m_gameListPressed == 1 && kGameListArea.contains(p)) platform().device.openUrl(kEarlierGamePage);
    m_gameListPressed = 0;
}

void Stage25::motionFunction() {
    stepScene();
    // Each later step begins in the frame the one before it ends.
    if (m_step == CoinTaken) {
        coinFunction();
        return;
    }
    if (m_step == Reaction) reactionFunction();
    // The frame in which the reaction reaches 145 is already the first of the 1350 counted here.
    if (m_step == Pause && ++m_pauseCounter == kPauseFrames) m_step = FadeToBlack;
    if (m_step == FadeToBlack) fadeToBlackFunction();
    if (m_step == Typing) typingFunction();
    if (m_step == Closing) closingFunction();
}

// takeCoinAt has already raised m_coinsTaken, so it is 1 to 7 here and picks entries 0 to 6. After
// the seventh coin it becomes 8, which would index past the table, but m_busy stays 1 and no touch
// can bring this step back.
void Stage25::coinFunction() {
    const CoinPose& pose = kCoinPoses[m_coinsTaken - 1];
    m_sound.clearsound();
    if (m_coinsTaken == kSilenceCoin) m_sound.StopBackground();
    changePicture(room(PoseFigure), {pose.pose}, {0, 0});
    room(PoseFigure).setPosition(pose.position);
    changePicture(room(AngerMark), {pose.anger}, {0, 0});
    if (m_coinsTaken < kCoins) {
        m_step = Collecting;
        m_busy = 0;
        return;
    }
    m_coinsTaken = kCoins + 1;
    setSceneCounter(0);
    m_step = Reaction;
}

void Stage25::reactionFunction() {
    playCues(kReaction);
    if (sceneCounter() == kReactionEnd) m_step = Pause;
}

void Stage25::fadeToBlackFunction() {
    m_blackness += kBlacknessStep;
    hud().fadeCover->setOpacity(m_blackness);
    if (m_blackness == kBlack) m_step = Typing;
}

// Types by widening the visible part of the picture five points a frame. A final width of 547
// takes 110 frames: the last step gives 550, which is cut back to 547. The sound has its own
// counter and ticks on every seventh frame, 15 times for that line.
void Stage25::typingFunction() {
    if (++m_typingSoundCounter == kTypingTickFrames) {
        m_sound.charsound();
        m_typingSoundCounter = 0;
    }
    const EndingLine& line = endingLine();
    m_typingWidth += kTypingStep;
    if (m_typingWidth > line.finalWidth - 1) {
        m_typingWidth = line.finalWidth;
        m_step = Closing;
    }
    Sprite& text = room(EndingText);
    text.setTexture(line.picture);
    text.setTextureRect({0, 0, static_cast<float>(m_typingWidth), line.lineHeight});
    text.setAnchorPoint(0, 0);
}

// Counts from the frame in which the typing ends: the text goes at 180 and the button comes 50
// frames later.
void Stage25::closingFunction() {
    ++m_endCounter;
    if (m_endCounter == kTextHidden) room(EndingText).setVisible(false);
    if (m_endCounter == kButtonShown) {
        room(GameListButton).setVisible(true);
        m_step = Final;
    }
}
