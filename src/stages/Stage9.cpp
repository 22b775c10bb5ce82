#include "stages/Stage9.h"

#include "platform/Sprite.h"

#include <limits>

namespace {

constexpr int kMenuItem = 26;

enum RoomRow { Patch, FallenMenu };

// The patch hides the menu button's place until the button is back; the
// menu cover, built after it, still draws over it.
constexpr SpriteLayout kRoom[] = {
    {{"Stage/menucover.png"}, {530, 966}, {0, 0}, 11},
    {{"Stage/menu.png"}, {165, 255}, {0, 0}, 12},
};

constexpr RoomSprites kRoomSprites[] = {{RoomPlace::AfterMenuButton, kRoom}};

constexpr StageLayout kLayout{.number = 9, .titleX = 37, .lineHeight = 380, .room = kRoomSprites};

constexpr TouchArea kFallenMenuArea{155, 285, 240, 320};
// Anywhere in the top right corner of the screen puts the button back.
constexpr float kNoEdge = std::numeric_limits<float>::max();
constexpr TouchArea kMenuCorner{520, kNoEdge, 880, kNoEdge};

constexpr TouchTarget kTouchTargets[] = {
    {kFallenMenuArea},
    {{520, 640, 880, 1136}, TouchUse::Drop},
};

}  // namespace

std::unique_ptr<Stage9> Stage9::createScene() {
    return buildNode<Stage9>();
}

TouchTargets Stage9::touchTargets() {
    return kTouchTargets;
}

Stage9::Stage9() : StageFrame(kLayout) {}

bool Stage9::init() {
    return initFrame();
}

void Stage9::stageTouchDown(Point p) {
    if (kFallenMenuArea.contains(p) && m_menuState == MenuInRoom && pickUp(kMenuItem, &room(FallenMenu)))
        m_menuState = MenuCarried;
}

void Stage9::dropItem(Point p) {
    if (!kMenuCorner.contains(p) || itemInHand() != kMenuItem) return;
    room(Patch).setVisible(false);
    useItem();
    m_menuState = MenuBack;
    m_sound.menuitemsound();
}
