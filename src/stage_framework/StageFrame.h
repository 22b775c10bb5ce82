#pragma once

#include "audio/Sound.h"
#include "platform/Geometry.h"
#include "platform/Scene.h"
#include "state/SaveData.h"
#include "ui/Cues.h"
#include "ui/PressButtons.h"
#include "ui/SpriteTable.h"
#include "ui/TouchTargets.h"

#include <span>
#include <vector>

class Sprite;

// The menu button's corner: its press, slide and release area.
inline constexpr TouchArea kMenuButtonArea{530, 630, 966, 1026};
// The item slot as far as it is on the screen; a drag of the carried item
// starts there. Below the screen's edge it goes on: a touch there still grabs.
inline constexpr TouchArea kItemSlotOnScreen{220, 420, 0, 150};

// Where a stage's room sprites are put among the HUD pieces. It matters only
// for sprites that share a draw order with a HUD piece.
enum class RoomPlace { AfterStageTitle, AfterStageNumber, AfterMenuButton, AfterHud };

// One run of a room's sprite table and where among the HUD it is built.
struct RoomSprites {
    RoomPlace place = RoomPlace::AfterHud;
    std::span<const SpriteLayout> sprites;
};

// What a stage tells the frame about its HUD and room. The defaults are the
// usual room; a stage names only what it does differently.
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
    // The room's sprites, built in this order; room(row) counts rows across
    // the runs in the same order.
    std::span<const RoomSprites> room;
};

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

// What every room shares: the HUD, the fade-in, the menu button, the item
// slot with its one carried item and the drag, the hand-over to the item
// popups, the menu and the results overlay, and the HUD fading away once the
// stage is over. A stage adds its room as data (its layout's sprite tables,
// cue tables) and hooks, and builds itself in its init() with initFrame().
class StageFrame : public Scene {
public:
    // The menu button and the item slot, which every room has besides its own.
    static TouchTargets frameTouchTargets();

    // Opens the results overlay over the stage; the outcome is already
    // written. From now on the stage takes no touch-down and its HUD fades.
    void cleargameoverFunction();

protected:
    explicit StageFrame(const StageLayout& layout) : m_layout(layout) {}

    // The common build: touch listener, HUD with the room, per-frame callback.
    bool initFrame();

    // Hooks for the stage.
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

    // The room sprite of this row of the layout's tables.
    Sprite& room(int row) const { return *m_room[static_cast<std::size_t>(row)]; }
    const StageHud& hud() const { return m_hud; }

    // A scripted scene: while one plays the stage takes no touch-down. The
    // phase says which scene it is; the counter counts its frames.
    void startScene(int phase);
    void endScene();
    int scenePhase() const { return m_scenePhase; }
    // Counts one more frame of the scene and answers the count.
    int stepScene() { return ++m_sceneCounter; }
    int sceneCounter() const { return m_sceneCounter; }
    void setSceneCounter(int counter) { m_sceneCounter = counter; }
    // Plays the cues of the table whose count is the scene counter's now,
    // on the room's sprites, ending the attempt where a cue says so.
    void playCues(std::span<const Cue> cues);
    // Touches are ignored while busy, also outside a scene (a crash, a
    // countdown that has run out).
    bool busy() const { return m_busy != 0; }
    void setBusy(bool busy) { m_busy = busy ? 1 : 0; }

    // Picks item n up from the room (its picture there is hidden). False
    // when an item is already carried: the full popup opens instead.
    bool pickUp(int item, Sprite* roomPicture);
    // The carried item's number, 0 when the slot is empty.
    int itemInHand() const { return m_itemInHand; }
    // The carried item is used up: the slot empties.
    void useItem();

    // The stage-end protocol.
    void stageClear();
    void stageClear(int money);
    void stageGameOver(int picture);
    // Stages whose ending sequence starts before the overlay opens set the
    // stage-over flag themselves.
    void markStageOver() { m_stageOver = 1; }
    bool stageOver() const { return m_stageOver != 0; }
    // A touch that began on the menu button is held.
    bool menuPressed() const { return m_menuPressed != 0; }

    // A stage's own button shown pressed in the menu cover's sprite (move
    // buttons, column buttons): the cover takes this picture at this place.
    void pressMenuCover(const Picture& picture, Point position);
    PressButton menuCoverButton(TouchArea area, const Picture& pressed, Point position);

    SaveData m_saveData;
    Sound m_sound;

private:
    void buildHud();
    void buildRoom(RoomPlace place);
    bool touchBegan(Point p);
    void touchMoved(Point p);
    void touchEnded(Point p);
    void dragHeldItem(Point finger);
    void placeHeldItem(Point position);

    StageLayout m_layout;
    StageHud m_hud;
    std::vector<Sprite*> m_room;

    int m_fadeLevel = 255;
    int m_hudFadeLevel = 250;
    int m_stageOver = 0;
    int m_menuPressed = 0;
    int m_drag = 0;
    // 0 nothing carried, else the carried item's number.
    int m_itemInHand = 0;
    int m_busy = 0;
    int m_scenePhase = 0;
    int m_sceneCounter = 0;
    // 1 once the results overlay is open: an attempt has one outcome only,
    // so a crash that comes after a clear (or the reverse) changes nothing.
    int m_resultsOpen = 0;
};
