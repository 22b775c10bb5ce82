/*
 * Plays a falling-tile tune as a small state machine held in m_state. The scheduled function fades
 * the picture in, slides the tiles, blinks the miss marker or fades everything out, while touches
 * arrive separately through touchBegan and move the same state on. m_nextTile ties the parts
 * together: it is the index of the tile due, the number of hits so far, the place in the tune and,
 * with the golden flute, the base of the speed. The popup reports its end by writing piano1onoff
 * in the save, and a new state must keep that result and the resumed background music paired.
 */
#include "stages/PianoPopup.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Sprite.h"
#include "ui/SpriteTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

constexpr int kColumnCount = 4;
constexpr std::array<int, kColumnCount> kColumnX{0, 161, 323, 484};
// A touch belongs to the column whose x it has reached; the last column
// takes the screen's right edge too.
constexpr float kScreenRight = 640;
constexpr int kTileWidth = 156;
constexpr int kTileHeight = 300;
// Less than the tile height, so tile 0 covers y 0 to 299 while tile 1 starts at 250. The 50 shared
// points do no harm because neighbours stand in different columns.
constexpr int kTileSpacing = 250;
// A tile whose bottom edge sinks below this line has got away.
constexpr int kEscapeLine = -20;

constexpr int kOpaque = 255;
// Must divide kOpaque evenly: the fade-in waits for exactly 255, reached here after 51 steps.
constexpr int kFadeStep = 5;
constexpr int kBlinkHideFrame = 15;
constexpr int kBlinkShowFrame = 30;
// The result goes out after the third blink; the count then moves past it.
constexpr int kBlinksBeforeResult = 3;

// The plain speed, and the golden flute's, which quickens with every hit up
// to a cap that eases for a player who keeps failing.
constexpr int kPlainStep = 7;
constexpr int kGoldenStartStep = 2;
constexpr int kGoldenCap = 23;
constexpr int kMostEasing = 5;
constexpr int kLastEasedStage = 16;
constexpr int kGoldenStage = 15;
constexpr int kOrdinaryFlute = 5;
constexpr int kGoldenFlute = 11;

constexpr Picture kStartTile{"Stage/pianostartbutton.png", "Stage/korpianostartbutton.png",
                             "Stage/jappianostartbutton.png"};
constexpr Picture kTile{"Stage/pianobutton.png"};
constexpr Picture kTouchedTile{"Stage/pianotouchbutton.png"};

// The note after each hit, by the number of tiles touched so far.
constexpr void (Sound::*kTune[PianoPopup::kTileCount])() const = {
    &Sound::piano1sound, &Sound::piano1sound, &Sound::piano5sound, &Sound::piano5sound, &Sound::piano6sound,
    &Sound::piano6sound, &Sound::piano5sound, &Sound::piano4sound, &Sound::piano4sound, &Sound::piano3sound,
    &Sound::piano3sound, &Sound::piano2sound, &Sound::piano2sound, &Sound::piano1sound, &Sound::piano5sound,
    &Sound::piano5sound, &Sound::piano4sound, &Sound::piano4sound, &Sound::piano3sound, &Sound::piano3sound,
    &Sound::piano2sound, &Sound::piano5sound, &Sound::piano5sound, &Sound::piano4sound, &Sound::piano4sound,
    &Sound::piano3sound, &Sound::piano3sound, &Sound::piano2sound, &Sound::piano1sound, &Sound::piano1sound,
    &Sound::piano5sound, &Sound::piano5sound, &Sound::piano6sound, &Sound::piano6sound, &Sound::piano5sound,
    &Sound::piano4sound, &Sound::piano4sound, &Sound::piano3sound, &Sound::piano3sound, &Sound::piano2sound,
    &Sound::piano2sound, &Sound::piano1sound,
};

// A column reaches up to the next one's x, the last one to the screen's
// edge. The start tile's row is where the first touch goes, in whichever
// column the tile stands.
constexpr TouchArea columnArea(std::size_t column) {
    const float right = column + 1 < kColumnX.size() ? kColumnX[column + 1] - 1.0f : kScreenRight;
    return {static_cast<float>(kColumnX[column]), right, 0, kDesignSize.height};
}

constexpr TouchTarget kTouchTargets[] = {
    {columnArea(0)}, {columnArea(1)}, {columnArea(2)}, {columnArea(3)}, {{0, kScreenRight, 0, kTileHeight}},
};

// Searches from the right, so the first column whose x is reached is the nearest one: x 322 gives
// column 1, x 323 gives column 2.
std::optional<int> columnAt(float x) {
    if (x < 0 || x > kScreenRight) return std::nullopt;
    for (int column = kColumnCount - 1; column >= 0; --column)
        if (x >= static_cast<float>(kColumnX[static_cast<std::size_t>(column)])) return column;
    return std::nullopt;
}

int drawColumn() {
    return random_source::rand() % kColumnCount;
}

}  // namespace

std::unique_ptr<PianoPopup> PianoPopup::createScene() {
    return buildNode<PianoPopup>();
}

TouchTargets PianoPopup::touchTargets() {
    return kTouchTargets;
}

// Empty during the fades and after a miss, when touchBegan ignores touches as well. The edges are
// inclusive, hence the minus one: a tile at x 161 reaches to 316.
std::vector<TouchTarget> PianoPopup::livePlaces() const {
    if ((m_state != Ready && m_state != Running) || m_nextTile >= kTileCount) return {};
    const TouchRect& r = m_tiles[static_cast<std::size_t>(m_nextTile)].rect;
    return {{{float(r.x), float(r.x + r.width - 1), float(r.y), float(r.y + r.height - 1)}}};
}

// The order matters: the seed precedes the draw, addSprites places pictures by the drawn
// rectangles, and setOpacity needs the sprites to exist.
bool PianoPopup::init() {
    random_source::srand(static_cast<unsigned>(platform().device.now()));
    m_sound.pauseBackground();
    m_sound.sansinsound();
    setTouchListener({
        [this](Point p) {
            touchBegan(p);
            return true;
        },
        [](Point) {},
        [](Point) {},
    });
    drawColumns();
    addSprites();
    setOpacity(m_fadeLevel);
    schedule([this] { scheduleFunction(); });
    return true;
}

// Redraws until the column differs from the tile before, which needs at least two columns to end.
// Drawing 2, 2, 0 puts tile 0 in column 2 and tile 1 in column 0, at y 250.
void PianoPopup::drawColumns() {
    for (int index = 0; index < kTileCount; ++index) {
        Tile& tile = m_tiles[static_cast<std::size_t>(index)];
        tile.column = drawColumn();
        // Two tiles in a row never share a column.
        if (index > 0)
            while (tile.column == m_tiles[static_cast<std::size_t>(index - 1)].column)
                tile.column = drawColumn();
        tile.rect = {kColumnX[static_cast<std::size_t>(tile.column)], kTileSpacing * index, kTileWidth, kTileHeight};
    }
}

void PianoPopup::addSprites() {
    m_background = addSprite(*this, {{"Intro/pianobackground.png"}, {0, 0}, {0, 0}, 0});
    for (std::size_t index = 0; index < m_tiles.size(); ++index) {
        Tile& tile = m_tiles[index];
        const Point at{static_cast<float>(tile.rect.x), static_cast<float>(tile.rect.y)};
        tile.sprite = addSprite(*this, {index == 0 ? kStartTile : kTile, at, {0, 0}, 1});
    }
    m_missMarker = addSprite(*this, {{"Stage/pianodiybutton.png"}, {0, 0}, {0, 0}, 2, false});
}

// Leaves out the miss marker, which fadeOutFunction fades itself.
void PianoPopup::setOpacity(int opacity) {
    m_background->setOpacity(opacity);
    for (Tile& tile : m_tiles)
        tile.sprite->setOpacity(opacity);
}

// Separate tests instead of an else chain let a change of state act in the same run: a tile that
// escapes in slideFunction starts missFunction at once.
void PianoPopup::scheduleFunction() {
    fadeInFunction();
    if (m_state == Running) slideFunction();
    if (m_state == Failed) missFunction();
    if (m_state == PlayedThrough) fadeOutFunction();
}

void PianoPopup::fadeInFunction() {
    // Without the state test this would add back what fadeOutFunction takes away, and the popup
    // would not close.
    if (m_fadeLevel > kOpaque - 1 || m_state != FadingIn) return;
    m_fadeLevel += kFadeStep;
    if (m_fadeLevel == kOpaque) m_state = Ready;
    setOpacity(m_fadeLevel);
}

// With the golden flute on its stage, 10 hits give a step of 12, and 30 hits would give 32 but are
// held at 23. An easing count of 3 lowers that cap to 20.
int PianoPopup::slideStep() const {
    if (m_saveData.getselectstage() != kGoldenStage || m_saveData.getgetitemscnt() != kGoldenFlute) return kPlainStep;
    int cap = kGoldenCap;
    // A damaged count below zero eases nothing.
    if (m_saveData.getMystage() <= kLastEasedStage) cap -= std::clamp(m_saveData.getlv15plus(), 0, kMostEasing);
    return std::min(m_nextTile + kGoldenStartStep, cap);
}

// Rectangle and picture move together, so touches are tested against what is drawn. Only the tile
// due can escape; those already hit slide out freely. At the plain step tile 1 fails on the 39th
// slide, at y -23.
void PianoPopup::slideFunction() {
    const int step = slideStep();
    for (Tile& tile : m_tiles) {
        tile.rect.y -= step;
        tile.sprite->setPosition(static_cast<float>(tile.rect.x), static_cast<float>(tile.rect.y));
    }
    if (m_nextTile >= kTileCount) return;
    const TouchRect& next = m_tiles[static_cast<std::size_t>(m_nextTile)].rect;
    if (next.y < kEscapeLine) fail({static_cast<float>(next.x), static_cast<float>(next.y)});
}

void PianoPopup::fail(Point markerAt) {
    m_state = Failed;
    m_missMarker->setPosition(markerAt);
    m_missMarker->setVisible(true);
}

// Each blink takes 30 runs, so the result is written on the 90th. Moving the count on to 4 keeps
// the later runs from writing it again, while the marker goes on blinking.
void PianoPopup::missFunction() {
    if (m_hitSoundPlayed == 0) {
        m_hitSoundPlayed = 1;
        m_sound.hitsound();
    }
    ++m_blinkTimer;
    if (m_blinkTimer == kBlinkHideFrame) m_missMarker->setVisible(false);
    if (m_blinkTimer == kBlinkShowFrame) {
        m_missMarker->setVisible(true);
        m_blinkTimer = 0;
        ++m_blinkCount;
    }
    if (m_blinkCount == kBlinksBeforeResult) {
        m_blinkCount = kBlinksBeforeResult + 1;
        m_sound.resumeBackground();
        m_saveData.setpiano1onoff(kFailed);
    }
}

void PianoPopup::fadeOutFunction() {
    m_fadeLevel = std::max(m_fadeLevel - kFadeStep, 0);
    m_missMarker->setOpacity(m_fadeLevel);
    setOpacity(m_fadeLevel);
    // The result waits until the picture is fully gone.
    if (m_fadeLevel > 0) return;
    m_sound.resumeBackground();
    m_saveData.setpiano1onoff(kPlayedThrough);
    if (m_saveData.getselectstage() == kGoldenStage) {
        const int flute = m_saveData.getgetitemscnt();
        // Replaces the 100 written just above, so on this stage the ordinary flute ends with 50.
        if (flute == kOrdinaryFlute) m_saveData.setpiano1onoff(kPlayedOnOrdinaryFlute);
        if (flute == kGoldenFlute) m_saveData.setpiano1onoff(kPlayedThrough);
    }
    removeFromParent();
}

// Before the start tile is hit, a touch in another column is ignored; afterwards it fails the
// tune. A touch in the right column that misses the tile costs nothing.
void PianoPopup::touchBegan(Point p) {
    if (m_state != Ready && m_state != Running) return;
    const std::optional<int> column = columnAt(p.x);
    if (!column) return;
    if (m_nextTile > 0) {
        Tile& next = m_tiles[static_cast<std::size_t>(m_nextTile)];
        if (next.column != *column) {
            fail({static_cast<float>(kColumnX[static_cast<std::size_t>(*column)]), 0});
            return;
        }
        m_finger = {static_cast<std::int32_t>(std::trunc(p.x)), static_cast<std::int32_t>(std::trunc(p.y)), 1, 1};
        if (collision(next.rect, m_finger)) hitFunction(next);
    } else if (m_tiles[0].column == *column) {
        // The start tile needs no aim: its column is enough.
        m_state = Running;
        hitFunction(m_tiles[0]);
    }
    // Set in the same touch as the last hit, so the state test above keeps a later touch from
    // indexing past the last tile.
    if (m_nextTile == kTileCount) m_state = PlayedThrough;
}

void PianoPopup::hitFunction(Tile& tile) {
    changePicture(*tile.sprite, kTouchedTile, {0, 0});
    m_finger.x = -1;
    m_finger.y = -1;
    // Counted before the note is played, because the tune is looked up by hits minus one: the
    // third hit plays entry 2, piano5sound.
    ++m_nextTile;
    pianosoundFunction();
}

void PianoPopup::pianosoundFunction() const {
    m_sound.Stopeffect();
    if (m_nextTile >= 1 && m_nextTile <= kTileCount) (m_sound.*kTune[m_nextTile - 1])();
}
