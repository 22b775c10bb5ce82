/*
 * Builds the results overlay from the saved outcome of the stage and animates it. init() counts
 * the advertisement, places the sprites, applies the outcome and registers the buttons; from then
 * on scheduleFunction() drives everything by counters, one step per call. The result grows, the
 * dimmer and then the buttons fade in, and a press can start only when the buttons are fully
 * opaque. A chosen exit is only noted at first: exitFunction() fades the cover in over the calls
 * that follow and then replaces the scene.
 */
#include "stage_framework/ClearGameOverScene.h"

#include "platform/Activity.h"
#include "platform/Device.h"
#include "platform/Director.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "screens/SelectScene.h"
#include "screens/StageEntryScene.h"
#include "ui/Fades.h"
#include "ui/OutsidePages.h"
#include "ui/SpriteTable.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr int kCleared = 1;
constexpr int kGameOver = 2;
// An advertisement comes with every third overlay, and every third
// advertisement is the video kind.
constexpr int kOverlaysPerAdvertisement = 2;
constexpr int kAdvertisementsPerVideo = 2;
constexpr int kAdNoticeFrames = 59;
constexpr int kVoiceFrame = 40;
// The ending has no "yes" of its own.
constexpr int kLastStageWithVoice = 24;
constexpr int kDimmerStart = 40;
constexpr int kDimmerTop = 150;
constexpr int kButtonsStart = 75;
constexpr int kFadeStep = 5;
constexpr int kOpaque = 255;
constexpr int kLinkButtonCount = 3;

// Indexes the sprites made from kSprites, so the order must match the rows of that table.
enum SpriteRow { Dimmer, TopBar, NextLock, ExitCover };

const SpriteLayout kAdNotice{{"popup/adsloading.png", "popup/koradsloading.png"}, {0, 0}, {0, 0}, 99999, false};
const std::array<SpriteLayout, 4> kSprites{{
    {{"Intro/background.png"}, {0, 0}, {0, 0}, 0, true, 0},
    {{"Button/gameoverbutton.png", "Button/korgameoverbutton.png", "Button/japgameoverbutton.png"},
     {320, 945},
     {0.5f, 0},
     1,
     true,
     0},
    {{"Button/nonext.png", "Button/kornonext.png", "Button/japnonext.png"}, {320, 945}, {0.5f, 0}, 11, true, 0},
    {{"Intro/blackbackground.png"}, {0, 0}, {0, 0}, 1000, true, 0},
}};
const SpriteLayout kResultLabel{{}, {320, 870}, {0.5f, 0.5f}, 10, false};
const SpriteLayout kButtonCover{{}, {0, 0}, {0, 0}, 20, false};
const std::array<SpriteLayout, kLinkButtonCount> kLinkButtons{{
    {{"Button/review.png", "Button/korreview.png", "Button/japreview.png"}, {105, 70}, {0, 0}, 19, true, 0},
    {{"Button/facebook.png", "Button/korfacebook.png", "Button/japfacebook.png"}, {105, 70}, {0, 0}, 19, true, 0},
    {{"Button/gamelist.png", "Button/korgamelist.png", "Button/japgamelist.png"}, {114, 50}, {0, 0}, 19, true, 0},
}};

constexpr Picture kClearLabel{"Button/clear.png", "Button/korclear.png", "Button/japclear.png"};
constexpr Picture kGameOverLabel{"Button/gameover.png", "Button/korgameover.png", "Button/japgameover.png"};

struct ButtonRow {
    TouchArea area;
    Picture pressed;
    Point pressedPosition;
};
constexpr ButtonRow kStageListButton{
    {38, 238, 953, 1023},
    {"Button/ingamemaincover.png", "Button/koringamemaincover.png", "Button/japingamemaincover.png"},
    {38, 953}};
constexpr ButtonRow kReplayButton{{276, 362, 945, 1031}, {"Button/ingamereplaycover.png"}, {276, 945}};
constexpr ButtonRow kNextButton{
    {402, 602, 953, 1023},
    {"Button/ingamenextcover.png", "Button/koringamenextcover.png", "Button/japingamenextcover.png"},
    {402, 953}};
constexpr ButtonRow kReviewButton{{105, 535, 70, 188}, {"Button/reviewfacebookcover.png"}, {105, 70}};
constexpr ButtonRow kSocialButton{{105, 535, 70, 188}, {"Button/reviewfacebookcover.png"}, {105, 70}};
constexpr ButtonRow kGameListButton{{114, 276, 50, 212}, {"Button/gamelistcover.png"}, {114, 50}};

// The review and social buttons share one place: one of them is drawn.
constexpr TouchTarget kTouchTargets[] = {
    {kStageListButton.area}, {kReplayButton.area}, {kNextButton.area}, {kReviewButton.area}, {kGameListButton.area},
};

// A damaged counter is read as the nearest count the game can leave behind,
// so the rhythm goes on and the sum cannot overflow.
int savedCount(int stored, int most) {
    // With most 2, a stored -5 is read as 0 and a stored 7 as 2, so the count after adding one is
    // 1 or 3.
    return std::clamp(stored, 0, most);
}

void callActivity(const char* method) {
    platform().activity.callStaticMethod(method);
}

}  // namespace

std::unique_ptr<ClearGameOverScene> ClearGameOverScene::createScene() {
    return buildNode<ClearGameOverScene>();
}

TouchTargets ClearGameOverScene::touchTargets() {
    return kTouchTargets;
}

bool ClearGameOverScene::init() {
    // Seeds the generator from the device clock before addButtons() draws the link button.
    random_source::srand(static_cast<unsigned>(platform().device.now()));
    countAdvertisement();
    setTouchListener({
        [this](Point p) {
            // A press starts only at full opacity and with no exit chosen, so none begins during
            // the fade-out. Moves and releases are passed on regardless, and the touch is answered
            // with true either way.
            if (m_buttonOpacity == kOpaque && m_exitChoice == NoExit) m_buttons.touchDown(p);
            return true;
        },
        [this](Point p) { m_buttons.touchMove(p); },
        [this](Point p) { m_buttons.touchUp(p); },
    });

    auto sprites = addSprites(*this, kSprites);
    m_dimmer = sprites[Dimmer];
    m_topBar = sprites[TopBar];
    m_nextLock = sprites[NextLock];
    m_exitCover = sprites[ExitCover];
    // Must come before addButtons(): it creates the button cover whose pointer each button copies.
    showOutcome();
    addButtons();
    schedule([this] { scheduleFunction(); });
    return true;
}

// From a count of 0, overlays 1 and 2 store 1 and 2; overlay 3 reaches 3, shows the notice and
// goes back to 0. The second counter moves only then, so overlays 3 and 6 call "fullads2" and
// overlay 9 calls "AVadsFunction". "fullads1" is called every time.
void ClearGameOverScene::countAdvertisement() {
    m_saveData.setadscnt(savedCount(m_saveData.getadscnt(), kOverlaysPerAdvertisement) + 1);
    callActivity("fullads1");
    m_adNotice = addSprite(*this, kAdNotice);
    if (m_saveData.getadscnt() <= kOverlaysPerAdvertisement) return;
    m_adNotice->setVisible(true);
    // A value above 0 starts the timer in scheduleFunction(): from 1 it reaches 60 on the 59th
    // call, which hides the notice.
    m_adNoticeTimer = 1;
    m_saveData.setadscnt(0);
    m_saveData.setavadscnt(savedCount(m_saveData.getavadscnt(), kAdvertisementsPerVideo) + 1);
    if (m_saveData.getavadscnt() <= kAdvertisementsPerVideo) callActivity("fullads2");
    if (m_saveData.getavadscnt() > kAdvertisementsPerVideo) {
        callActivity("AVadsFunction");
        m_saveData.setavadscnt(0);
    }
}

void ClearGameOverScene::showOutcome() {
    const int money = m_saveData.getwhatgetmoney();
    // An amount of 0 has a picture without a number, while 3 gives "Stage/getmoney3.png". The name
    // is held in a local string because the layout is given its c_str(), which must stay valid
    // during the addSprite call.
    const std::string moneyPicture =
        money == 0 ? std::string("Stage/getmoney.png") : "Stage/getmoney" + std::to_string(money) + ".png";
    m_resultPicture = addSprite(*this, {{moneyPicture.c_str()}, {320, 250}, {0.5f, 0}, 10, false});
    m_resultLabel = addSprite(*this, kResultLabel);
    m_buttonCover = addSprite(*this, kButtonCover);
    m_resultPicture->setScale(m_resultScale);
    m_resultLabel->setScale(m_resultScale);

    const int outcome = m_saveData.getcleargameover();
    if (outcome == kCleared) {
        m_sound.clearsound();
        // Clearing the highest open stage opens the one after it.
        if (m_saveData.getMystage() == m_saveData.getselectstage()) m_saveData.setMystage(1);
        changePicture(*m_resultLabel, kClearLabel, {0.5f, 0.5f});
    }
    // Decided from stored progress and not from the outcome: with stage 8 open, a game over in
    // stage 5 still offers the next button. It follows the unlock above so that a first clear
    // counts at once.
    if (m_saveData.getMystage() > m_saveData.getselectstage()) {
        m_nextAllowed = 1;
        m_nextLock->setVisible(false);
    }
    if (outcome == kGameOver) {
        m_sound.gameoversound();
        changePicture(*m_resultLabel, kGameOverLabel, {0.5f, 0.5f});
        // The numbered game-over picture takes over the sprite that was made for the money
        // picture.
        m_resultPicture->setTexture("GameOver/gameover" + std::to_string(m_saveData.getgameovercnt()) + ".png");
        m_resultPicture->setScale(m_resultScale);
        m_resultPicture->setPosition(320, 500);
    }
}

void ClearGameOverScene::addButtons() {
    // All three links are added at opacity 0, and fadeIn() raises only the chosen one.
    std::array<Sprite*, kLinkButtonCount> links{};
    for (std::size_t i = 0; i < links.size(); ++i)
        links[i] = addSprite(*this, kLinkButtons[i]);
    // Gives 1 to 3 to match BottomButton, which starts at 1; hence the - 1 for the array index.
    m_bottomButton = random_source::rand() % kLinkButtonCount + 1;
    m_chosenLink = links[m_bottomButton - 1];

    // The buttons share one cover sprite; each brings its own pressed picture and position for it.
    auto add = [this](const ButtonRow& row, std::function<void()> sound, std::function<bool()> enabled,
                      std::function<void()> action) {
        PressButton button = pressButton(row.area);
        button.sound = std::move(sound);
        button.cover = m_buttonCover;
        button.pressed = row.pressed;
        button.pressedPosition = row.pressedPosition;
        button.enabled = std::move(enabled);
        button.action = std::move(action);
        m_buttons.add(std::move(button));
    };
    auto click = [this] { m_sound.menuclicksound(); };
    // The links that were not drawn are registered too, at overlapping places, so this condition
    // decides which one answers. It reads m_bottomButton when it is asked, not when it is made.
    auto drawn = [this](int which) { return [this, which] { return m_bottomButton == which; }; };
    auto open = [](const char* address) { return [address] { platform().device.openUrl(address); }; };

    add(kStageListButton, click, {}, [this] { chooseExit(ToStageList); });
    add(kReplayButton, click, {}, [this] { chooseExit(Replay); });
    add(
        kNextButton, click, [this] { return m_nextAllowed == 1; }, [this] { chooseExit(ToNextStage); });
    add(kReviewButton, click, drawn(Review), open(kStorePage));
    add(kSocialButton, click, drawn(SocialPage), open(kSocialPage));
    add(
        kGameListButton, [this] { m_sound.startbuttonsound(); }, drawn(GameList), open(kEarlierGamePage));
}

// Only records the choice; the fade and the scene change follow from exitFunction() on the
// scheduled calls.
void ClearGameOverScene::chooseExit(int exit) {
    m_sound.scenesound();
    m_exitChoice = exit;
}

void ClearGameOverScene::scheduleFunction() {
    if (m_adNoticeTimer > 0) {
        ++m_adNoticeTimer;
        if (m_adNoticeTimer > kAdNoticeFrames) m_adNotice->setVisible(false);
    }
    ++m_frameCounterB;
    // Tested for equality, so the voice plays at most once, on the 40th call.
    if (m_frameCounterB == kVoiceFrame && m_saveData.getcleargameover() == kCleared &&
        m_saveData.getselectstage() <= kLastStageWithVoice)
        m_sound.voiceyessound();
    // Must run before fadeIn(): it makes the result visible while m_frameCounterA is still 0, and
    // fadeIn() raises that counter on the same call. In the other order the result would stay
    // hidden.
    growResult();
    fadeIn();
    exitFunction();
}

void ClearGameOverScene::growResult() {
    // Summed in double and kept as a float: seven steps from 0.3 land just
    // above 1.0, so the growth stops there.
    if (m_resultScale < 1.0f) m_resultScale = static_cast<float>(static_cast<double>(m_resultScale) + 0.1);
    if (m_frameCounterA == 0) {
        m_resultLabel->setVisible(true);
        m_resultPicture->setVisible(true);
    }
    m_resultLabel->setScale(m_resultScale);
    m_resultPicture->setScale(m_resultScale);
}

void ClearGameOverScene::fadeIn() {
    ++m_frameCounterA;
    // Starts on call 41 and adds 5 per call: 30 steps to 150, reached on call 70.
    if (m_frameCounterA > kDimmerStart && m_dimmerOpacity < kDimmerTop) {
        m_dimmerOpacity = std::min(kDimmerTop, m_dimmerOpacity + kFadeStep);
        m_dimmer->setOpacity(m_dimmerOpacity);
    }
    // Starts on call 76 and takes 51 steps of 5, so the buttons reach 255 on call 126 and can be
    // pressed from then on.
    if (m_frameCounterA > kButtonsStart && m_buttonOpacity < kOpaque) {
        m_buttonOpacity = std::min(kOpaque, m_buttonOpacity + kFadeStep);
        m_nextLock->setOpacity(m_buttonOpacity);
        m_topBar->setOpacity(m_buttonOpacity);
        m_chosenLink->setOpacity(m_buttonOpacity);
    }
}

void ClearGameOverScene::exitFunction() {
    if (m_exitChoice == NoExit) return;
    m_exitCoverOpacity = fadeOutStep(m_exitCoverOpacity);
    m_exitCover->setOpacity(m_exitCoverOpacity);
    // Until the cover is fully opaque each call only adds a fade step; the scene is replaced after
    // that.
    if (m_exitCoverOpacity != kOpaque) return;
    switch (m_exitChoice) {
    case ToStageList:
        platform().director.replaceScene(SelectScene::createScene());
        break;
    case ToNextStage:
        // The new stage number is stored before the entry scene is created.
        m_saveData.setselectstage(m_saveData.getselectstage() + 1);
        platform().director.replaceScene(StageEntryScene::createScene());
        break;
    // Replay lands here: the same entry scene, with the selected stage unchanged.
    default:
        platform().director.replaceScene(StageEntryScene::createScene());
        break;
    }
}
