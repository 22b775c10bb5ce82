#pragma once

#include "audio/Sound.h"
#include "platform/Scene.h"
#include "stage_framework/TouchRect.h"
#include "state/SaveData.h"
#include "ui/LivePlaces.h"
#include "ui/TouchTargets.h"

#include <array>
#include <memory>

class Sprite;

// The tune the snake stages ask for: 42 tiles on four columns slide down
// once the start tile is touched, and each must be touched in turn, in its
// own column, before it sinks out of reach. Every hit plays the next note.
// A wrong column or a tile that gets away fails the tune. The stage below
// learns the outcome only from "piano1onoff".
class PianoPopup final : public Scene, public LivePlaces {
public:
    static constexpr int kTileCount = 42;
    // The result the popup writes for the stage.
    static constexpr int kPlayedThrough = 100;
    static constexpr int kPlayedOnOrdinaryFlute = 50;
    static constexpr int kFailed = 999;

    static std::unique_ptr<PianoPopup> createScene();
    static TouchTargets touchTargets();
    bool init();

    // The column each tile was drawn in, from the start tile up.
    int columnOf(int tile) const { return m_tiles[static_cast<std::size_t>(tile)].column; }
    // The tile's place as it slides.
    TouchRect tileRect(int tile) const { return m_tiles[static_cast<std::size_t>(tile)].rect; }
    int nextTile() const { return m_nextTile; }
    // The tile to touch next, as it slides.
    std::vector<TouchTarget> livePlaces() const override;

private:
    enum State { FadingIn = 0, Ready = 1, Running = 2, PlayedThrough = 100, Failed = 999 };

    struct Tile {
        int column = 0;
        TouchRect rect;
        Sprite* sprite = nullptr;
    };

    void drawColumns();
    void addSprites();
    void scheduleFunction();
    void fadeInFunction();
    void slideFunction();
    void missFunction();
    void fadeOutFunction();
    void touchBegan(Point p);
    void hitFunction(Tile& tile);
    void pianosoundFunction() const;
    void fail(Point markerAt);
    int slideStep() const;
    void setOpacity(int opacity);

    SaveData m_saveData;
    Sound m_sound;
    std::array<Tile, kTileCount> m_tiles;
    Sprite* m_background = nullptr;
    Sprite* m_missMarker = nullptr;
    TouchRect m_finger{-1, -1, 1, 1};
    int m_state = FadingIn;
    int m_nextTile = 0;
    int m_fadeLevel = 0;
    int m_blinkTimer = 0;
    int m_blinkCount = 0;
    int m_hitSoundPlayed = 0;
};
