#pragma once

#include "desktop/DesktopGame.h"
#include "platform/Geometry.h"

#include <SDL2/SDL.h>

// The mouse event SDL would report for a player's hand at a design point of
// the game's window (it may lie in a strip or outside): what the benches and
// the window tests push through SDL's own queue.
inline SDL_Event mouseEventAt(const DesktopGame& game, Uint32 type, Point design, Uint8 button = SDL_BUTTON_LEFT) {
    int x = 0, y = 0;
    SDL_RenderLogicalToWindow(game.renderer(), design.x, kDesignSize.height - design.y - 0.5f, &x, &y);
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = SDL_GetWindowID(game.window());
        event.motion.x = x, event.motion.y = y;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.windowID = SDL_GetWindowID(game.window());
        event.button.button = button;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x, event.button.y = y;
    }
    return event;
}
