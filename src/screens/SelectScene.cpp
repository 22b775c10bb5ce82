/*
 * Builds the stage grid from a sprite table and a loop over the stages, then runs it from touches,
 * the back key and one scheduled function. A touch goes to the two buttons first and to the grid
 * only if neither takes it. Story and stage choices don't switch screens themselves: they set
 * m_leaving, and the scheduled function darkens the cover and replaces the scene once it is
 * opaque. The same m_leaving, with m_fadeInDone, decides whether new touches count. Popups open at
 * once, without the fade.
 */
#include "screens/SelectScene.h"

#include "platform/Director.h"
#include "platform/Platform.h"
#include "screens/BackButtonPopup.h"
#include "screens/SettingPopup.h"
#include "screens/StageEntryScene.h"
#include "screens/StoryScene.h"
#include "ui/Fades.h"
#include "ui/Navigation.h"
#include "ui/Popup.h"
#include "ui/PressButtons.h"
#include "ui/SpriteTable.h"

#include <string>

namespace {

constexpr int kColumns = 5;
constexpr int kStageButtonZ = 5;
constexpr float kStageHalfSize = 50;
constexpr int kSettingPopupZ = 1000;
// Above both the cover and the settings popup, which stand at 1000, so the question shows even
// during a fade.
constexpr int kQuitPopupZ = 1999;
constexpr float kHighlightStep = 0.1f;
constexpr float kHighlightStart = 0.1f;

// Indexes what addSprites returns, so the order must match the rows of kSprites.
enum SpriteRow { Background, Cover, Title, StoryButton, SettingButton, Pressed, Highlight };

const std::array<SpriteLayout, 7> kSprites{{
    {{"Intro/background.png"}, {0, 0}, {0, 0}, 0},
    {{"Intro/blackbackground.png"}, {0, 0}, {0, 0}, 1000},
    {{"Intro/selectstage.png", "Intro/korselectstage.png", "Intro/japselectstage.png"}, {320, 845}, {0.5f, 0}, 1},
    {{"Button/storybutton.png", "Button/korstorybutton.png", "Button/japstorybutton.png"}, {90, 966}, {0, 0}, 2},
    {{"Button/settingbutton.png", "Button/korsettingbutton.png", "Button/japsettingbutton.png"}, {340, 966}, {0, 0}, 2},
    {{}, {0, 0}, {0, 0}, 10, false},
    {{"Button/select.png"}, {0, 0}, {0.5f, 0.5f}, 3, false},
}};

// Built after the stage buttons, so it draws over them among equals.
const SpriteLayout kPreview{{}, {320, 153}, {0.5f, 0.5f}, 10};

constexpr TouchArea kStoryArea{90, 290, 966, 1020};
constexpr TouchArea kSettingArea{340, 540, 966, 1020};

// Stage n stands in row (n - 1) / 5 and column (n - 1) % 5.
constexpr Point stageCentre(int stage) {
    // Stage 7 gives row 1, column 1 and so the centre (200, 650); y falls by 100 with each row.
    const int row = (stage - 1) / kColumns;
    const int column = (stage - 1) % kColumns;
    return {80.0f + 120.0f * static_cast<float>(column), 750.0f - 100.0f * static_cast<float>(row)};
}

constexpr TouchArea cellOf(int stage) {
    // Cells are 100 wide and high: columns 120 apart leave a gap of 20, while rows 100 apart
    // touch. Stage 1 spans y 700 to 800 and stage 6 spans 600 to 700.
    const Point c = stageCentre(stage);
    return {c.x - kStageHalfSize, c.x + kStageHalfSize, c.y - kStageHalfSize, c.y + kStageHalfSize};
}

// The whole grid, gaps between the buttons included, as one target: it is
// one way on among the screen's others.
const TouchArea kStageGrid{cellOf(1).left, cellOf(kColumns).right, cellOf(stageCount()).bottom, cellOf(1).top};

const TouchTarget kTouchTargets[] = {{kStoryArea}, {kSettingArea}, {kStageGrid}};

}  // namespace

std::unique_ptr<SelectScene> SelectScene::createScene() {
    return buildNode<SelectScene>();
}

TouchTargets SelectScene::touchTargets() {
    return kTouchTargets;
}

TouchArea SelectScene::stageArea(int stage) {
    // The same cells that stageTouched tests, so both agree on where a stage is.
    return cellOf(stage);
}

bool SelectScene::init() {
    m_sound.backmainanroidsound();

    setBackKeyListener([this] { backKeyReleased(); });
    setTouchListener({
        [this](Point p) {
            // During a fade a new touch reaches neither buttons nor grid, yet it is still claimed.
            if (acceptsTouches() && !m_buttons.touchDown(p)) stageTouched(p);
            return true;
        },
        [this](Point p) { m_buttons.touchMove(p); },
        [this](Point p) { m_buttons.touchUp(p); },
    });

    auto sprites = addSprites(*this, kSprites);
    m_cover = sprites[Cover];
    m_highlight = sprites[Highlight];
    // The grid shows what was unlocked when the screen was built.
    const int open = m_saveData.getMystage();
    for (int stage = 1; stage <= stageCount(); ++stage) {
        // With 3 stages open, stage 3 gets Button/stage3.png and stage 4 gets Button/bstage4.png.
        std::string file = (stage <= open ? "Button/stage" : "Button/bstage") + std::to_string(stage) + ".png";
        Sprite* button = addChild(Sprite::create(file), kStageButtonZ);
        button->setPosition(stageCentre(stage));
    }
    m_preview = addSprite(*this, kPreview);

    PressButton story = pressButton(kStoryArea);
    story.sound = [this] { m_sound.menuclicksound(); };
    story.cover = sprites[Pressed];
    story.pressed = {"Button/storybuttoncover.png", "Button/korstorybuttoncover.png", "Button/japstorybuttoncover.png"};
    story.pressedPosition = {90, 966};
    story.action = [this] {
        m_leaving = ToStory;
        m_sound.scenesound();
    };
    m_buttons.add(std::move(story));

    PressButton setting = pressButton(kSettingArea);
    setting.sound = [this] { m_sound.menuclicksound(); };
    setting.cover = sprites[Pressed];
    setting.pressed = {"Button/settingbuttoncover.png", "Button/korsettingbuttoncover.png",
                       "Button/japsettingbuttoncover.png"};
    setting.pressedPosition = {340, 966};
    setting.action = [this] { openPopup(*this, SettingPopup::createScene(), kSettingPopupZ); };
    m_buttons.add(std::move(setting));

    schedule([this] { scheduleFunction(); });
    return true;
}

bool SelectScene::acceptsTouches() const {
    return m_leaving == Staying && m_fadeInDone == 1;
}

void SelectScene::scheduleFunction() {
    if (m_saveData.getbackbuttoncnt() > 0) m_saveData.setbackbuttoncnt(-1);

    if (m_highlightScale < 1.0f) {
        m_highlightScale += kHighlightStep;
        m_highlight->setScale(m_highlightScale);
    }

    // m_fadeInDone keeps the fade-in from starting again when the fade-out below lifts the opacity
    // above 0; otherwise the two would pull against each other.
    if (m_coverOpacity > 0 && m_fadeInDone == 0) {
        m_coverOpacity = fadeInStep(m_coverOpacity);
        if (m_coverOpacity == 0) m_fadeInDone = 1;
        m_cover->setOpacity(m_coverOpacity);
    }

    if (m_leaving != Staying) {
        m_coverOpacity = fadeOutStep(m_coverOpacity);
        m_cover->setOpacity(m_coverOpacity);
        // The scene changes only at exactly 255, so fadeOutStep has to land on that value.
        if (m_coverOpacity == 255) {
            if (m_leaving == ToStory) {
                m_sound.StopBackground();
                platform().director.replaceScene(StoryScene::createScene());
            } else {
                platform().director.replaceScene(StageEntryScene::createScene());
            }
        }
    }
}

void SelectScene::stageTouched(Point p) {
    // Neighbouring rows share an edge; a touch on it belongs to the upper stage.
    for (int stage = 1; stage <= stageCount(); ++stage) {
        if (!cellOf(stage).contains(p)) continue;
        // Needs no check that the stage is open, because m_chosenStage is set only in the branch
        // below, after that check. It starts at 0, which is no stage, so a first tap can't start
        // one. With 3 stages open, tapping 2, 5, 2 chooses 2, ignores 5 and then plays 2.
        if (stage == m_chosenStage) {
            m_saveData.setselectstage(stage);
            m_sound.scenesound();
            m_sound.stagebuttonsound();
            m_leaving = ToStage;
        } else if (stage <= m_saveData.getMystage()) {
            m_sound.buttontouchsound();
            m_chosenStage = stage;
            selectimageFunction();
            m_highlight->setVisible(true);
            m_highlight->setPosition(stageCentre(stage));
            // Restarts the growth for each newly chosen stage; scheduleFunction then adds 0.1 a
            // run until the scale reaches 1.
            m_highlightScale = kHighlightStart;
            m_highlight->setScale(m_highlightScale);
        }
        return;
    }
}

void SelectScene::selectimageFunction() {
    // The file name comes from m_chosenStage, so that must be set before the call.
    m_preview->setTexture("Stageimage/" + std::to_string(m_chosenStage) + ".png");
    m_preview->setPosition(kPreview.position);
}

void SelectScene::backKeyReleased() {
    // While the count isn't 0 a release does nothing, which keeps repeated releases from stacking
    // quit popups.
    if (m_saveData.getbackbuttoncnt() != 0) return;
    m_sound.menuclicksound();
    m_saveData.setbackbuttoncnt(3);
    openPopup(*this, BackButtonPopup::createScene(), kQuitPopupZ);
}
