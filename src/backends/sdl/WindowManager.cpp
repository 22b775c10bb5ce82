/*
 * Looks for a running window manager by reading a property of the X root window; without X11
 * support built in, or on another video driver, the answer is true.
 */
#include "backends/sdl/WindowManager.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#if defined(STASH_HAS_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

bool windowManagerRuns(SDL_Window* window) {
#if defined(STASH_HAS_X11) && defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // A window manager that follows the desktop conventions names its own
    // window on the root window while it runs.
    Display* display = info.info.x11.display;
    // True asks for an existing atom only: None means no client has made the name known.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Success is also returned for a missing property, hence the checks of type and count.
    const bool named = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &data) == Success &&
                       type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return named;
#else
    (void)window;
    return true;
#endif
}
