/*
 * Translates SDL keys and window events into the game's terms: whether a key means back, and
 * whether a window event means background, foreground, a redraw or nothing.
 */
#include "platform/sdl/WindowEvents.h"

bool isBackKey(SDL_Scancode key) {
    return key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_BACKSPACE || key == SDL_SCANCODE_AC_BACK;
}

WindowChange windowChangeOf(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
        return WindowChange::Background;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
        return WindowChange::Foreground;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return WindowChange::Redraw;
    default:
        return WindowChange::None;
    }
}
