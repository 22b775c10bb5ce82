#pragma once

#include "audio/Sound.h"
#include "platform/Scene.h"
#include "state/SaveData.h"
#include "ui/PressButtons.h"
#include "ui/TouchTargets.h"

#include <array>

class Sprite;

// The opening story: the wife, a door and a wardrobe act out a short scene
// in one room. Played once on the first launch (no way out but to the end,
// then the title) and again on request from the stage grid (skippable, back
// to the grid).
class StoryScene final : public Scene {
public:
    static std::unique_ptr<StoryScene> createScene();
    static TouchTargets touchTargets();
    bool init();

private:
    void scheduleFunction();
    void scriptFunction();
    void flickerFunction();
    void changeActor(int actor, const char* picture);
    void placeWife(const char* picture, Point position);
    // True for a replay: the player has seen the story before.
    bool seen() const;
    void backKeyReleased();

    SaveData m_saveData;
    Sound m_sound;
    int m_frameCounter = 0;
    int m_phase = 0;
    int m_coverOpacity = 255;
    // Frames until the next rustle; in the closing phase, the wife's cycles.
    int m_soundTimer = 0;
    int m_soundCount = 0;
    int m_wifePictureTimer = 0;
    int m_doorOverlayOpacity = 0;
    PressButtons m_buttons;
    Sprite* m_cover = nullptr;
    // The wife, the wardrobe and the door, the three that change pictures.
    std::array<Sprite*, 3> m_actors{};
    Sprite* m_doorOverlay = nullptr;
};
