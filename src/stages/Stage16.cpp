/*
 * Builds the hiding place this room adds to the stone run of StoneRunStage. Touches collect items
 * in roomTouchDown(), drops spend them in dropItem(), and a hammer drop starts a scene that
 * prepareFunction() plays from a cue table. m_wallProgress carries the puzzle from state to state,
 * and hidingPlaceReady() says yes only at the last, HoleInWall. The right nail is tracked apart:
 * once m_rightNailUsed is set, by a hammer or by hanging the frame, it takes nothing more.
 */
#include "stages/Stage16.h"

#include "platform/Sprite.h"
#include "ui/SpriteTable.h"

namespace {

constexpr int kHammerItem = 16;
constexpr int kFrameItem = 17;

// These rows follow the shared stone-run sprites, which kRoomSprites lists first, and keep the
// order of kRoom. Change one without the other and room() hands out the wrong sprite.
enum RoomRow { LeftFrame = kStoneRows, RightFrame, Hammer1, Hammer2, SwingingHammer, WallSpot };

constexpr SpriteLayout kRoom[] = {
    {{"Stage/acja1.png"}, {80, 512}, {0, 0}, 20},
    {{"Stage/acja3.png"}, {420, 512}, {0, 0}, 20},
    {{"Stage/mangchi.png"}, {296, 354}, {0, 0}, 22},
    {{"Stage/mangchi.png"}, {366, 354}, {0, 0}, 22},
    {{}, {0, 0}, {0, 0}, 22},
    {{"Stage/gum.png"}, {114, 562}, {0, 0}, 19},
};

constexpr RoomSprites kRoomSprites[] = {{RoomPlace::AfterHud, kStoneRunSprites}, {RoomPlace::AfterHud, kRoom}};

// The hiding position is the point where the last cue of kWall puts its picture, so the two have
// to move together.
const StoneRunLayout kLayout{
    .frame = {.number = 16, .titleX = 47, .lineHeight = 380, .room = kRoomSprites},
    .surpriseOffset = 470,
    .hidingPose = {"Action/action11.png"},
    .hidingPosition = {-26, 390},
    .hidingSound = &Sound::hicksound,
};

constexpr TouchArea kHammer1Area{280, 360, 350, 490};
constexpr TouchArea kHammer2Area{361, 440, 350, 490};
constexpr TouchArea kFallenFrameArea{80, 280, 360, 660};
// Where the hammers and the frame are let go.
constexpr TouchArea kLeftNailArea{80, 280, 700, 900};
constexpr TouchArea kRightNailArea{400, 580, 650, 900};
// Overlaps the left nail's area: (150, 720) lies in both. m_wallProgress tells the drops apart,
// FrameOnWall for the nail and FrameHungRight for the wall.
constexpr TouchArea kWallArea{110, 250, 450, 750};
constexpr TouchArea kHangFrameArea{420, 620, 650, 880};

constexpr TouchTarget kTouchTargets[] = {
    {kHammer1Area},
    {kHammer2Area},
    {kFallenFrameArea},
    {kStoneMoneyArea, TouchUse::Rare},
    {kLeftNailArea, TouchUse::Drop},
    {kRightNailArea, TouchUse::Drop},
    {kWallArea, TouchUse::Drop},
    {kHangFrameArea, TouchUse::Drop},
};

// The hammer strikes at 30; the left frame then slides down to the floor.
constexpr Cue kLeftNail[] = {
    {30, &Sound::hammerbbobsound, LeftFrame, {"Stage/acja2.png"}},
    {30, nullptr, SwingingHammer, {"Stage/hammer2.png"}},
    {50, nullptr, SwingingHammer, {}, {}, Show::Hidden},
    {50, nullptr, LeftFrame, {"Stage/acja.png"}},
};
// The slide from 512 does not land exactly on 362: 37 steps of 4 reach 364, and the 38th leaves
// the picture at 360.
constexpr int kFrameSlidesFrom = 50;
constexpr int kFrameSlideStep = 4;
constexpr int kFrameOnFloorY = 362;
constexpr float kLeftFrameX = 80;

// Knocking the right frame down loses the nail the left frame needs.
constexpr Cue kRightNail[] = {
    {30, &Sound::hammerbbobsound, RightFrame, {}, {}, Show::Hidden},
    {30, nullptr, SwingingHammer, {"Stage/hammer2.png"}},
    {50, nullptr, SwingingHammer, {}, {}, Show::Hidden},
};
constexpr int kRightNailDone = 50;

constexpr Cue kWall[] = {
    {30, &Sound::stonebreaksound, SwingingHammer, {"Stage/hammer4.png"}},
    {30, nullptr, WallSpot, {}, {}, Show::Hidden},
    {60, nullptr, SwingingHammer, {}, {}, Show::Hidden},
    {70, nullptr, WallSpot, {"Stage/gummoyang.png"}, Point{-26, 390}, Show::Shown},
};
// Matches the time of the last cue in kWall; a smaller value would end the scene before that
// picture is shown.
constexpr int kWallDone = 70;

}  // namespace

Stage16::Stage16() : StoneRunStage(kLayout) {}

std::unique_ptr<Stage16> Stage16::createScene() {
    return buildNode<Stage16>();
}

TouchTargets Stage16::touchTargets() {
    return kTouchTargets;
}

// pickUp() comes last in each condition, so it runs only for an item still there, and a refused
// pick-up leaves the state as it was.
void Stage16::roomTouchDown(Point p) {
    if (kHammer1Area.contains(p) && m_hammer1Taken == 0 && pickUp(kHammerItem, &room(Hammer1))) m_hammer1Taken = 1;
    if (kHammer2Area.contains(p) && m_hammer2Taken == 0 && pickUp(kHammerItem, &room(Hammer2))) m_hammer2Taken = 1;
    if (kFallenFrameArea.contains(p) && m_wallProgress == FrameOnFloor && pickUp(kFrameItem, &room(LeftFrame)))
        m_wallProgress = FrameCarried;
}

// The way through costs both hammers, one for the left nail and one for the wall. Spending one on
// the right nail also bars the frame from being hung, so HoleInWall can no longer be reached.
void Stage16::dropItem(Point p) {
    const bool hammer = itemInHand() == kHammerItem;
    if (hammer && kLeftNailArea.contains(p) && m_wallProgress == FrameOnWall) {
        swingHammer("Stage/hammer1.png", {176, 782}, LeftNail);
    } else if (hammer && kRightNailArea.contains(p) && m_rightNailUsed == 0) {
        swingHammer("Stage/hammer1.png", {516, 782}, RightNail);
    } else if (hammer && kWallArea.contains(p) && m_wallProgress == FrameHungRight) {
        swingHammer("Stage/hammer3.png", {62, 461}, Wall);
    } else if (itemInHand() == kFrameItem && kHangFrameArea.contains(p) && m_rightNailUsed == 0) {
        useItem();
        m_sound.ebulsound();
        changePicture(room(RightFrame), {"Stage/acja1.png"}, {0, 0});
        m_rightNailUsed = 1;
        m_wallProgress = FrameHungRight;
    }
}

// One sprite serves all three blows. Each scene's cues hide it at the end, so picture, place and
// visibility are set afresh here.
void Stage16::swingHammer(const char* picture, Point at, Phase phase) {
    useItem();
    Sprite& hammer = room(SwingingHammer);
    changePicture(hammer, {picture}, {0, 0});
    hammer.setPosition(at);
    hammer.setVisible(true);
    startScene(phase);
}

void Stage16::prepareFunction() {
    switch (scenePhase()) {
    case LeftNail:
        stepScene();
        playCues(kLeftNail);
        // This scene has no fixed length: leftFrameFallFunction() ends it when the picture frame
        // lands.
        if (sceneCounter() >= kFrameSlidesFrom) leftFrameFallFunction();
        break;
    case RightNail:
        stepScene();
        playCues(kRightNail);
        if (sceneCounter() != kRightNailDone) break;
        m_rightNailUsed = 1;
        endScene();
        break;
    case Wall:
        stepScene();
        playCues(kWall);
        if (sceneCounter() != kWallDone) break;
        m_wallProgress = HoleInWall;
        endScene();
        break;
    default:
        break;
    }
}

void Stage16::leftFrameFallFunction() {
    if (m_fallingFrameY > kFrameOnFloorY) {
        m_fallingFrameY -= kFrameSlideStep;
        room(LeftFrame).setPosition(kLeftFrameX, static_cast<float>(m_fallingFrameY));
        if (m_fallingFrameY > kFrameOnFloorY) return;
    }
    m_wallProgress = FrameOnFloor;
    endScene();
}

void Stage16::comeOut() {
    startWalking("Action/action3-2.png");
}
