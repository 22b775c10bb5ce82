#include "screens/LogoScene.h"

#include "platform/Director.h"
#include "platform/Platform.h"
#include "screens/IntroScene.h"
#include "screens/StoryScene.h"
#include "ui/Fades.h"
#include "ui/SpriteTable.h"

namespace {

constexpr int kPreloadFrame = 10;
constexpr int kHandOverFrame = 70;

const std::array<SpriteLayout, 2> kSprites{{
    {{"Intro/Logo.png", "Intro/korLogo.png", "Intro/japLogo.png"}, {0, 0}, {0, 0}, 0},
    {{"Intro/blackbackground.png"}, {0, 0}, {0, 0}, 100},
}};

}  // namespace

std::unique_ptr<LogoScene> LogoScene::createScene() {
    return buildNode<LogoScene>();
}

bool LogoScene::init() {
    if (m_saveData.getMystage() == 0) m_saveData.seteffectsoundonoff(1);
    // No back-key release is pending at launch; a lock left in a damaged
    // save (huge or negative) would otherwise keep the back key dead.
    if (m_saveData.getbackbuttoncnt() != 0) clearBackKeyLock(m_saveData);
    m_cover = addSprites(*this, kSprites)[1];
    schedule([this] { scheduleFunction(); });
    return true;
}

void LogoScene::scheduleFunction() {
    ++m_frameCounter;
    if (m_coverOpacity > 0) {
        m_coverOpacity = fadeInStep(m_coverOpacity);
        m_cover->setOpacity(m_coverOpacity);
    }
    if (m_frameCounter == kPreloadFrame) m_sound.soundload();
    if (m_frameCounter == kHandOverFrame) {
        // Any value but "never seen" counts as seen, so a damaged save can
        // not keep the player on the logo.
        if (m_saveData.getstorycnt() == 0)
            platform().director.replaceScene(StoryScene::createScene());
        else
            platform().director.replaceScene(IntroScene::createScene());
    }
}
