/*
 * Sorts SDL keys and window events into the game's own few cases, keeping no state.
 */
#include "backends/sdl/WindowEvents.h"

bool isBackKey(SDL_Scancode key) {
    return key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_BACKSPACE || key == SDL_SCANCODE_AC_BACK;
}

// All three reactions must be set, since calling an empty std::function throws.
void reactToWindowEvent(const SDL_WindowEvent& event, const WindowReactions& reactions) {
    switch (event.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
        reactions.toBackground();
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
        reactions.toForeground();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        reactions.redraw();
        break;
    // Other events, such as a move, change nothing.
    default:
        break;
    }
}
