/*
 * Plays the story as eight numbered phases driven by one frame counter. On each call
 * scheduleFunction advances the counter, fades the cover, lets scriptFunction apply the cues of
 * the current phase and decide whether it ends, and then adds the flicker during phases 3 and 4.
 * The stored story count decides whether the skip button and the back key work, and whether the
 * end leads to the grid or to the intro.
 */
#include "screens/StoryScene.h"

#include "platform/Director.h"
#include "platform/Platform.h"
#include "screens/IntroScene.h"
#include "screens/SelectScene.h"
#include "ui/Cues.h"
#include "ui/Fades.h"
#include "ui/PressButtons.h"
#include "ui/SpriteTable.h"

#include <span>

namespace {

// Indexes m_actors, and the cues name their target with it. The order differs from SpriteRow, so
// init maps one to the other.
enum Actor { Wife, Wardrobe, Door };

enum SpriteRow { Background, FloorLine, Cover, SkipButton, SkipPressed, WardrobeRow, DoorRow, WifeRow, DoorOverlay };

// Rows follow SpriteRow. The door overlay has the door's position but a higher order and opacity
// 0, so raising its opacity covers the door picture below; the black cover has the highest order
// of all.
const std::array<SpriteLayout, 9> kSprites{{
    {{"Intro/background.png"}, {0, 0}, {0, 0}, 0},
    {{"Stage/line.png"}, {0, 450}, {0, 0}, 1},
    {{"Intro/blackbackground.png"}, {0, 0}, {0, 0}, 100},
    {{"Button/skipbutton.png", "Button/korskipbutton.png", "Button/japskipbutton.png"}, {430, 966}, {0, 0}, 5, false},
    {{"Button/skipbuttoncover.png", "Button/korskipbuttoncover.png", "Button/japskipbuttoncover.png"},
     {430, 966},
     {0, 0},
     6,
     false},
    {{"Stage/wardrobe1.png"}, {30, 366}, {0, 0}, 1},
    {{"Intro/storydoor1.png"}, {400, 394}, {0, 0}, 1},
    {{"Intro/storywife1.png"}, {134, 30}, {0, 0}, 15},
    {{"Intro/storydoor4.png"}, {400, 394}, {0, 0}, 2, true, 0},
}};

// The script of each phase, counted in its frames: the wife, the wardrobe
// and the door change pictures, the wife sometimes stepping elsewhere.
constexpr Cue kHiccups[] = {
    {30, &Sound::hicksound, Wife, {"Intro/storywife2.png"}, Point{233, 30}},
    {80, &Sound::hicksound, Wife, {"Intro/storywife3.png"}},
    {100, &Sound::hicksound, Wife, {"Intro/storywife2.png"}},
    {110, &Sound::hicksound, Wife, {"Intro/storywife3.png"}},
    {160, nullptr, Wife, {"Intro/storywife1.png"}, Point{134, 30}},
};
constexpr Cue kClimb[] = {
    {1, nullptr, Wife, {"Intro/storywife4.png"}, Point{177, 339}},
    {60, &Sound::nocksound, Wardrobe, {"Stage/wardrobe4.png"}},
    {100, nullptr, Wife, {"Intro/storywife5.png"}, Point{119, 286}},
};
constexpr Cue kDoor[] = {
    {60, &Sound::doorhandlesound, Door, {"Intro/storydoor2.png"}},
    {90, nullptr, Door, {"Intro/storydoor1.png"}},
    {150, &Sound::ggiiksound, Door, {"Intro/storydoor3.png"}},
};
// Two cues may share a frame: at 110 the wife moves and the wardrobe changes with a knock, because
// the loop over the cues does not stop at the first match.
constexpr Cue kHiding[] = {
    {30, &Sound::hicksound, Wife, {"Intro/storywife7.png"}},
    {110, nullptr, Wife, {"Intro/storywife8.png"}, Point{184, 311}},
    {110, &Sound::nocksound, Wardrobe, {"Stage/wardrobe1.png"}},
};
// Indexed by m_phase, so it needs one entry for each phase from 0 to 7. Phases without cues keep
// an empty span.
constexpr std::span<const Cue> kScript[] = {{}, kHiccups, kClimb, kDoor, {}, kHiding, {}, {}};

// The frame in which each timed phase hands over to the next one.
constexpr int kWaitEnds = 40;
// A cue has to lie no later than the end of its phase or it is not reached; here the last one is
// at 160 and the phase ends at 255.
constexpr int kHiccupsEnd = 255;
constexpr int kClimbEnds = 140;
constexpr int kDoorEnds = 230;
constexpr int kHidingEnds = 170;
constexpr int kStoryEnds = 50;

constexpr int kDoorOverlayStep = 5;
constexpr int kRustleFrames = 20;
// The timer restarts below zero to lengthen the gap: the first rustle comes after 20 calls and the
// others 40 apart, at 60, 100, 140, 180 and 220.
constexpr int kRustleGap = -20;
constexpr int kRustles = 6;
constexpr int kFlickerSwap = 10;
constexpr int kFlickerCycle = 20;
constexpr int kWaveCycles = 4;
constexpr int kWaveTurn = 18;
// The same spot as the last position in kHiding, so the wife does not jump when the waving starts.
constexpr Point kWifeAtWardrobe{184, 311};

constexpr TouchArea kSkipArea{430, 630, 966, 1026};

constexpr TouchTarget kTouchTargets[] = {{kSkipArea}};

}  // namespace

std::unique_ptr<StoryScene> StoryScene::createScene() {
    return buildNode<StoryScene>();
}

TouchTargets StoryScene::touchTargets() {
    return kTouchTargets;
}

bool StoryScene::init() {
    auto sprites = addSprites(*this, kSprites);
    m_cover = sprites[Cover];
    // Must stay in the order of the Actor values: wife, wardrobe, door.
    m_actors = {sprites[WifeRow], sprites[WardrobeRow], sprites[DoorRow]};
    m_doorOverlay = sprites[DoorOverlay];
    sprites[SkipButton]->setVisible(seen());

    PressButton skip = pressButton(kSkipArea);
    skip.sound = [this] { m_sound.menuclicksound(); };
    skip.cover = sprites[SkipPressed];
    skip.pressed = kSprites[SkipPressed].picture;
    skip.pressedPosition = kSprites[SkipPressed].position;
    // Asked separately from the button's visibility, which init sets only once on the sprite.
    skip.enabled = [this] { return seen(); };
    skip.action = [] { platform().director.replaceScene(SelectScene::createScene()); };
    m_buttons.add(std::move(skip));

    listenWithButtons(*this, m_buttons);
    setBackKeyListener([this] { backKeyReleased(); });
    schedule([this] { scheduleFunction(); });
    return true;
}

bool StoryScene::seen() const {
    // Anything but "never seen" counts as seen, as on the logo screen.
    return m_saveData.getstorycnt() != 0;
}

void StoryScene::scheduleFunction() {
    // Counts before the script runs, so the first frame of a phase is 1 and a cue at frame 0 would
    // not play.
    ++m_frameCounter;
    if (m_coverOpacity > 0) {
        m_coverOpacity = fadeInStep(m_coverOpacity);
        m_cover->setOpacity(m_coverOpacity);
    }
    // Runs before the phase test below, so the flicker already starts in the call that enters
    // phase 3.
    scriptFunction();
    // The wife fidgets, rustling, while the door opens.
    if (m_phase == 3 || m_phase == 4) flickerFunction();
}

void StoryScene::scriptFunction() {
    // Uses the phase as it stands before the switch. The cues of a phase entered below are first
    // looked at in the next call, when the counter is 1.
    for (const Cue& cue : kScript[m_phase])
        if (cue.at == m_frameCounter) applyCue(cue, m_sound, m_actors);

    switch (m_phase) {
    case 0:
    case 1:
    case 2: {
        // Only phases 0 to 2 reach this table, so three ends are enough.
        constexpr int kEnds[] = {kWaitEnds, kHiccupsEnd, kClimbEnds};
        if (m_frameCounter == kEnds[m_phase]) {
            m_frameCounter = 0;
            ++m_phase;
        }
        break;
    }
    case 3:
        if (m_frameCounter != kDoorEnds) break;
        m_frameCounter = 0;
        m_phase = 4;
        [[fallthrough]];
    case 4:
        // The open door slowly comes into view.
        m_doorOverlayOpacity += kDoorOverlayStep;
        // Rises by 5 a call and meets 255 exactly, on the 51st step. The first step falls in the
        // same call that ends phase 3.
        m_doorOverlay->setOpacity(m_doorOverlayOpacity);
        if (m_doorOverlayOpacity < 255) break;
        m_frameCounter = 0;
        m_phase = 5;
        [[fallthrough]];
    case 5:
        if (m_frameCounter != kHidingEnds) break;
        m_frameCounter = 0;
        m_phase = 6;
        // The flicker left its rustle timing in this field; from here on it counts the finished
        // waves and has to start at zero.
        m_soundTimer = 0;
        m_sound.whsound();
        [[fallthrough]];
    case 6:
        // The wife waves four times from behind the wardrobe, then holds still.
        if (m_soundTimer < kWaveCycles) {
            if (m_frameCounter == 1) placeWife("Intro/storywife9.png", kWifeAtWardrobe);
            if (m_frameCounter == kWaveTurn) {
                placeWife("Intro/storywife10.png", kWifeAtWardrobe);
                // Starting again at -17 brings the counter back to 1 after 18 calls, when the
                // first picture returns. A whole wave takes 35 calls, and after the fourth the
                // same return to 1 ends the phase.
                m_frameCounter = 1 - kWaveTurn;
                ++m_soundTimer;
            }
        } else if (m_frameCounter == 1) {
            placeWife("Intro/storywife8.png", kWifeAtWardrobe);
            m_frameCounter = 0;
            m_phase = 7;
        }
        break;
    case 7:
        if (m_frameCounter != kStoryEnds) break;
        // Tested before the count is stored; the other way round, a first showing would count as a
        // replay and go to the grid instead of the intro.
        if (seen()) {
            platform().director.replaceScene(SelectScene::createScene());
        } else {
            m_saveData.setstorycnt(1);
            platform().director.replaceScene(IntroScene::createScene());
        }
        break;
    }
}

void StoryScene::flickerFunction() {
    ++m_soundTimer;
    // The timer goes on counting after the sixth rustle, but the count in m_soundCount keeps it
    // silent.
    if (m_soundTimer == kRustleFrames && m_soundCount < kRustles) {
        m_sound.binilsound();
        ++m_soundCount;
        m_soundTimer = kRustleGap;
    }
    ++m_wifePictureTimer;
    // Switches to the second picture on call 10 and back on call 20, where the timer restarts, so
    // each picture lasts ten calls.
    if (m_wifePictureTimer == kFlickerSwap) changeActor(Wife, "Intro/storywife6.png");
    if (m_wifePictureTimer == kFlickerCycle) {
        changeActor(Wife, "Intro/storywife5.png");
        m_wifePictureTimer = 0;
    }
}

void StoryScene::changeActor(int actor, const char* picture) {
    changePicture(*m_actors[actor], {picture}, {0, 0});
}

void StoryScene::placeWife(const char* picture, Point position) {
    changeActor(Wife, picture);
    m_actors[Wife]->setPosition(position);
}

void StoryScene::backKeyReleased() {
    // A first showing cannot be left with the back key. In a replay the stored 3 makes further
    // releases stop here until the count is zero again.
    if (m_saveData.getbackbuttoncnt() != 0 || !seen()) return;
    m_saveData.setbackbuttoncnt(3);
    m_sound.menuclicksound();
    platform().director.replaceScene(SelectScene::createScene());
}
