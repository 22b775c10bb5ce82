#pragma once

#include "platform/View.h"

// What the platform calls on the game: the surface request before the
// render view exists, the end of the launch, background and foreground.
class Application {
public:
    SurfaceAttributes surfaceAttributes() const { return {}; }
    // Sets up the display and starts the logo screen. Always succeeds.
    bool applicationDidFinishLaunching();
    // Every counter of the game freezes while the frame loop is stopped;
    // music and saved values are left alone.
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
};
