/*
 * Turns the platform's launch, background and foreground calls into Director calls; the view must
 * exist before its resolution is set, and the first scene runs last.
 */
#include "app/Application.h"

#include "platform/Director.h"
#include "platform/Platform.h"
#include "screens/LogoScene.h"
#include "ui/Display.h"

bool Application::applicationDidFinishLaunching() {
    Director& director = platform().director;
    // A view that was set earlier is kept, not replaced.
    if (!director.view()) director.setView(std::make_unique<View>(kRenderViewName));
    director.view()->setDesignResolution(kDesignResolution, FitRule::ShowAll);
    director.setContentScaleFactor(1.0f);
    director.setDisplayStats(false);
    director.setAnimationInterval(kFrameInterval);
    director.runWithScene(LogoScene::createScene());
    return true;
}

void Application::applicationDidEnterBackground() {
    platform().director.stopAnimation();
}

void Application::applicationWillEnterForeground() {
    platform().director.startAnimation();
}
