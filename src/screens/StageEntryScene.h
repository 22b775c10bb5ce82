#pragma once

#include "audio/Sound.h"
#include "platform/Scene.h"
#include "state/SaveData.h"

class Sprite;

// The card before every stage: wipes what the last attempt left behind,
// drops the "stage" card, zooms in the stage number, fades out and builds
// the stage. It takes no input.
class StageEntryScene final : public Scene {
public:
    static std::unique_ptr<StageEntryScene> createScene();
    bool init();

private:
    enum Phase { CardDropping = 0, Pause = 1, NumberZooming = 2, Rest = 3, FadingOut = 4, Waiting = 100 };

    void scheduleFunction();
    void stageFunction();

    SaveData m_saveData;
    Sound m_sound;
    int m_phase = Waiting;
    int m_counter = 0;
    int m_cardX = 320;
    int m_cardY = 1268;
    int m_numberX = 320;
    float m_numberScale = 30.0f;
    float m_zoomStep = 0.0f;
    int m_opacity = 255;
    Sprite* m_card = nullptr;
    Sprite* m_number = nullptr;
};
