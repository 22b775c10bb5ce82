/*
 * Runs a game of quick touches: a bar fills over a number of frames, the money then flashes up at
 * a random place, and the player must touch it before it goes again. motionFunction drives this
 * frame by frame, while stageTouchDown settles each touch as a win, a miss or nothing. Both sides
 * share m_moneyBox, which moveable code must keep in step with the sprite through placeMoney.
 * Misses cost hearts until none is left, and on a stage that eases, the loss is saved to lengthen
 * later flashes.
 */
#include "stages/MoneyBarStage.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Sprite.h"
#include "ui/SpriteTable.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// Also serves as the mark that no money is out: livePlaces compares the box's x with it, and the
// random x, 0 to 565, can never equal it.
constexpr int kOffScreen = -100;
// Where the money may come up: x below 566, y from 160 to 961, and never
// under the menu button in the top right corner.
constexpr int kMoneyXRange = 566;
constexpr int kMoneyYRange = 802;
constexpr int kMoneyLowestY = 160;
constexpr int kMenuCornerY = 892;
constexpr int kMenuCornerX = 456;
constexpr int kMoneyXBesideMenu = 440;

constexpr const char* kColourBar = "Stage/moneycolorbar.png";
constexpr float kFullWidth = 537;
constexpr float kFillingHeight = 6;

// Touches lower than this land on the inventory and never cost a heart.
constexpr float kPlayAreaBottom = 154;
constexpr int kLostPicture = 5;
// A marker rises 2 points a frame until it has risen past 99.
constexpr int kMarkerRise = 2;
constexpr int kMarkerTop = 99;

// The flash of stage 19 before its losses lengthen it; the count of losses
// counts while the player has not passed it.
constexpr int kEasedStage = 19;

// The two areas meet at the height where a miss begins to cost a heart.
constexpr TouchTarget kTouchTargets[] = {
    {{0, 640, kPlayAreaBottom, 1136}},
    {{0, 640, 0, kPlayAreaBottom - 1}},
};

}  // namespace

// Rows are reached by index, and the markers must stay consecutive because they are addressed as
// MoneyBarMarker1 plus an offset. The rows without a picture get theirs from showFilling and
// showHearts.
const std::array<SpriteLayout, 5 + kMoneyBarMarkers> kMoneyBarRoom{{
    {{"Stage/money.png"}, {kOffScreen, kOffScreen}, {0, 0}, 1},
    {{"Stage/moneybar.png"}, {20, 66}, {0, 0}, 19},
    {{}, {23, 100}, {0, 0}, 20},
    {{"Stage/heartx.png"}, {279, 30}, {0, 0}, 15},
    {{}, {339, 29}, {0, 0}, 15},
    {{"Stage/heartminus.png"}, {kOffScreen, kOffScreen}, {0.5f, 0.5f}, 30},
    {{"Stage/heartminus.png"}, {kOffScreen, kOffScreen}, {0.5f, 0.5f}, 30},
    {{"Stage/heartminus.png"}, {kOffScreen, kOffScreen}, {0.5f, 0.5f}, 30},
    {{"Stage/heartminus.png"}, {kOffScreen, kOffScreen}, {0.5f, 0.5f}, 30},
    {{"Stage/heartminus.png"}, {kOffScreen, kOffScreen}, {0.5f, 0.5f}, 30},
    {{"Stage/heartminus.png"}, {kOffScreen, kOffScreen}, {0.5f, 0.5f}, 30},
    {{"Stage/heartminus.png"}, {kOffScreen, kOffScreen}, {0.5f, 0.5f}, 30},
}};

TouchTargets MoneyBarStage::touchTargets() {
    return kTouchTargets;
}

// Empty while the money is hidden or the stage is over. The edges are inclusive, hence the minus
// 1: x 100 with width 50 gives 100 to 149.
std::vector<TouchTarget> MoneyBarStage::livePlaces() const {
    if (m_moneyBox.x == kOffScreen || stageOver()) return {};
    const TouchRect& box = m_moneyBox;
    return {{{float(box.x), float(box.x + box.width - 1), float(box.y), float(box.y + box.height - 1)}}};
}

bool MoneyBarStage::init() {
    random_source::srand(static_cast<unsigned>(platform().device.now()));
    m_hearts = m_layout.hearts;
    initFrame();
    showHearts();
    return true;
}

void MoneyBarStage::motionFunction() {
    // Markers have no stage-over check, unlike the money, so the last lost heart can still finish
    // its rise.
    markerFunction();
    moneyFunction();
}

// It keeps running while the menu card is open: the card is no pause.
void MoneyBarStage::moneyFunction() {
    if (stageOver()) return;
    ++m_barCounter;
    if (m_barCounter == m_layout.fillFrames) {
        int x = random_source::rand() % kMoneyXRange;
        const int y = random_source::rand() % kMoneyYRange + kMoneyLowestY;
        // A roll of x 500, y 900 becomes x 440, while x 500, y 892 stays as it is.
        if (y > kMenuCornerY && x > kMenuCornerX) x = kMoneyXBesideMenu;
        placeMoney(x, y);
        showFilling(kFullWidth);
        m_sound.moneyonsound();
    }
    if (m_barCounter < m_layout.fillFrames) showFilling(static_cast<float>(m_barCounter * m_layout.fillFactor));
    // The shown count starts in the very frame the money is placed, so with a limit of 20 it is
    // taken away 19 frames later. Both counters then restart and the bar fills from empty.
    if (m_barCounter < m_layout.fillFrames || ++m_shownCounter != shownLimit()) return;
    m_sound.moneyonsound();
    m_shownCounter = 0;
    m_barCounter = 0;
    placeMoney(kOffScreen, kOffScreen);
}

// Each saved loss adds one frame: a limit of 20 after 3 losses becomes 23.
int MoneyBarStage::shownLimit() const {
    if (!m_layout.easesAfterLosses || m_saveData.getMystage() > kEasedStage) return m_layout.shownLimit;
    // A damaged count can neither shorten the flash nor run the sum over.
    const int losses = std::clamp(m_saveData.getlv19plus(), 0, std::numeric_limits<int>::max() - m_layout.shownLimit);
    return m_layout.shownLimit + losses;
}

void MoneyBarStage::placeMoney(int x, int y) {
    m_moneyBox.x = x;
    m_moneyBox.y = y;
    room(MoneyBarMoney).setPosition(static_cast<float>(x), static_cast<float>(y));
}

// The filling is cut from the colour bar, not scaled.
void MoneyBarStage::showFilling(float width) {
    Sprite& filling = room(MoneyBarFilling);
    filling.setTexture(kColourBar);
    filling.setTextureRect({0, 0, width, kFillingHeight});
    // Anchoring at the left keeps that edge still, so the bar grows to the right.
    filling.setAnchorPoint(0, 0);
}

void MoneyBarStage::markerFunction() {
    for (std::size_t i = 0; i < m_markers.size(); ++i) {
        Marker& marker = m_markers[i];
        // A rise of 0 is a marker not yet used. One started at 1 goes 3, 5 and so on to 101, where
        // it is hidden and skipped from then on.
        if (marker.rise < 1 || marker.rise > kMarkerTop) continue;
        marker.rise += kMarkerRise;
        Sprite& sprite = room(MoneyBarMarker1 + static_cast<int>(i));
        sprite.setPosition(static_cast<float>(marker.x), static_cast<float>(marker.y + marker.rise));
        if (marker.rise > kMarkerTop) sprite.setVisible(false);
    }
}

void MoneyBarStage::stageTouchDown(Point p) {
    m_touchBox.x = static_cast<int>(std::trunc(p.x));
    m_touchBox.y = static_cast<int>(std::trunc(p.y));
    // The money is tested first, so a touch that hits it can never count as a miss.
    if (collision(m_moneyBox, m_touchBox)) {
        markStageOver();
        stageClear();
        room(MoneyBarMoney).setVisible(false);
    } else if (!menuPressed() && p.y >= kPlayAreaBottom) {
        miss(p);
    }
    m_touchBox.x = m_touchBox.y = kOffScreen;
}

void MoneyBarStage::miss(Point p) {
    m_sound.hitsound();
    // The marker index only goes up, so each lost heart takes a fresh marker and leaves those
    // still rising alone.
    if (m_hearts > 0) {
        // There are markers for more hearts than a stage gives.
        Marker& marker = m_markers[static_cast<std::size_t>(++m_lastMarker)];
        marker = {static_cast<int>(std::trunc(p.x)), static_cast<int>(std::trunc(p.y)), 1};
        room(MoneyBarMarker1 + m_lastMarker).setPosition(static_cast<float>(marker.x), static_cast<float>(marker.y));
        --m_hearts;
        showHearts();
    }
    // Tested after the heart is taken, so losing the last one ends the stage on that same touch.
    if (m_hearts > 0) return;
    if (m_layout.easesAfterLosses) {
        const int losses = m_saveData.getlv19plus();
        m_saveData.setlv19plus(losses < std::numeric_limits<int>::max() ? losses + 1 : losses);
    }
    markStageOver();
    stageGameOver(kLostPicture);
}

void MoneyBarStage::showHearts() {
    const std::string digit = "Button/ingame" + std::to_string(m_hearts) + ".png";
    changePicture(room(MoneyBarHeartsDigit), {digit.c_str()}, {0, 0});
}

std::vector<Node*> MoneyBarStage::hudFadeList() const {
    return {&room(MoneyBarFilling), &room(MoneyBarFrame), &room(MoneyBarHeartsDigit),
            &room(MoneyBarHeart),   hud().stageTitle,     hud().stageNumber,
            hud().inventoryBar,     hud().menuButton,     hud().menuCover};
}
