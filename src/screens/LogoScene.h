#pragma once

#include "audio/Sound.h"
#include "platform/Scene.h"
#include "state/SaveData.h"

class Sprite;

// The maker's logo: fades in, preloads the sounds, and after 70 frames hands
// over to the opening story on the very first launch, else to the title.
class LogoScene final : public Scene {
public:
    static std::unique_ptr<LogoScene> createScene();
    bool init();

private:
    void scheduleFunction();

    SaveData m_saveData;
    Sound m_sound;
    int m_frameCounter = 0;
    int m_coverOpacity = 255;
    Sprite* m_cover = nullptr;
};
