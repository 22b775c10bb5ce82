#pragma once

#include "audio/Sound.h"
#include "platform/Scene.h"
#include "state/SaveData.h"
#include "ui/PressButtons.h"
#include "ui/TouchTargets.h"

class Sprite;

// The results overlay over a finished stage: clear or game over with its
// picture, the next stage unlocked after a first clear, the stage list,
// replay and next buttons, one link button drawn at random, and every third
// overlay an advertisement.
class ClearGameOverScene final : public Scene {
public:
    static std::unique_ptr<ClearGameOverScene> createScene();
    static TouchTargets touchTargets();
    bool init();

private:
    enum Exit { NoExit, ToStageList, Replay, ToNextStage };
    enum BottomButton { Review = 1, SocialPage, GameList };

    void countAdvertisement();
    void showOutcome();
    void addButtons();
    void scheduleFunction();
    void growResult();
    void fadeIn();
    void exitFunction();
    void chooseExit(int exit);

    SaveData m_saveData;
    Sound m_sound;
    int m_dimmerOpacity = 0;
    float m_resultScale = 0.3f;
    int m_frameCounterA = 0;
    int m_frameCounterB = 0;
    int m_buttonOpacity = 0;
    int m_exitChoice = NoExit;
    int m_exitCoverOpacity = 0;
    int m_nextAllowed = 0;
    int m_bottomButton = 0;
    int m_adNoticeTimer = 0;
    PressButtons m_buttons;
    Sprite* m_adNotice = nullptr;
    Sprite* m_dimmer = nullptr;
    Sprite* m_topBar = nullptr;
    Sprite* m_nextLock = nullptr;
    Sprite* m_exitCover = nullptr;
    Sprite* m_resultPicture = nullptr;
    Sprite* m_resultLabel = nullptr;
    Sprite* m_buttonCover = nullptr;
    Sprite* m_chosenLink = nullptr;
};
