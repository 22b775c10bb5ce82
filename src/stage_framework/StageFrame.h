#pragma once

#include "audio/Sound.h"
#include "platform/Geometry.h"
#include "platform/Scene.h"
#include "state/SaveData.h"

#include <vector>

class Sprite;

// What a stage tells the frame about its HUD. The defaults are the usual
// room; a stage names only what it does differently.
struct StageLayout {
    int number = 1;  // the stage number picture "Button/ingameN.png"
    int titleX = 37;
    int lineHeight = 0;  // 0: the room has no floor line
    const char* background = "Intro/background.png";
    bool fadeCover = true;
    bool heldItem = true;  // rooms without items have no held item
    int inventoryBarZ = 50;
    int menuCoverZ = 11;
    // Rooms with one item only never ask whether the slot is full.
    bool usesItemFullFlag = true;
};

// Where a stage's room sprites are put among the HUD pieces. It matters only
// for sprites that share a draw order with a HUD piece.
enum class RoomPlace { AfterStageTitle, AfterMenuButton, AfterHud };

// The HUD sprites; a piece a stage does not have stays null.
struct StageHud {
    Sprite* fadeCover = nullptr;
    Sprite* line = nullptr;
    Sprite* background = nullptr;
    Sprite* inventoryBar = nullptr;
    Sprite* stageTitle = nullptr;
    Sprite* stageNumber = nullptr;
    Sprite* menuButton = nullptr;
    Sprite* menuCover = nullptr;
    Sprite* heldItem = nullptr;
};

struct HeldItemPosition {
    int x = 320;
    int y = 75;
};

// What every room shares: the HUD, the fade-in, the menu button, the item
// slot with its one carried item and the drag, the hand-over to the item
// popups, the menu and the results overlay, and the HUD fading away once the
// stage is over. A stage adds its room through the hooks below and builds
// itself in its init() with initFrame().
class StageFrame : public Scene {
public:
    // Opens the results overlay over the stage; the outcome is already
    // written. From now on the stage takes no touch-down and its HUD fades.
    void cleargameoverFunction();

protected:
    explicit StageFrame(const StageLayout& layout) : m_layout(layout) {}

    // The common build: touch listener, HUD with the room sprites that
    // addRoom() creates at each place, per-frame callback.
    bool initFrame();

    // Hooks for the stage.
    virtual void addRoom(RoomPlace) {}
    // Fade-in, HUD fade-out, then the stage's own per-frame work. Stages
    // that step something between the fades override it.
    virtual void scheduleFunction();
    // The stage's own per-frame work; it keeps running under the overlay.
    virtual void motionFunction() {}
    // The stage's rectangles, after the frame's menu press and drag start.
    virtual void stageTouchDown(Point) {}
    virtual void stageTouchMove(Point) {}
    // After the frame's menu release and drop, before the flags are cleared.
    virtual void stageTouchUp(Point) {}
    // The carried item let go at p: the stage uses it when p is on its
    // target; the frame puts the held item back in the slot either way.
    virtual void dropItem(Point) {}
    // What fades once the stage is over.
    virtual std::vector<Node*> hudFadeList() const;
    virtual bool menuEnabled() const { return true; }
    virtual bool canDragItem() const { return m_itemInHand != 0; }

    // The frame's steps, for stages that run them in another order.
    void fadeInFunction();
    void hudFadeFunction();

    // Picks item n up from the room (its picture there is hidden). False
    // when an item is already carried: the full popup opens instead.
    bool pickUp(int item, Sprite* roomPicture);
    // The carried item is used up: the slot empties.
    void useItem();
    // The stage-end protocol.
    void stageClear();
    void stageGameOver(int picture);

    SaveData m_saveData;
    Sound m_sound;
    StageHud m_hud;

    int m_fadeLevel = 255;
    int m_hudFadeLevel = 250;
    int m_stageOver = 0;
    int m_menuPressed = 0;
    int m_drag = 0;
    // 0 nothing carried; rooms with several items keep their item's code here.
    int m_itemInHand = 0;
    HeldItemPosition m_heldItemPosition;
    // 1 while a scripted animation plays: the stage takes no touch-down.
    int m_busy = 0;
    // 1 once the results overlay is open: an attempt has one outcome only,
    // so a crash that comes after a clear (or the reverse) changes nothing.
    int m_resultsOpen = 0;

private:
    void buildHud();
    bool touchBegan(Point p);
    void touchMoved(Point p);
    void touchEnded(Point p);
    void dragHeldItem(Point finger);
    void placeHeldItem(HeldItemPosition position);

    StageLayout m_layout;
};
