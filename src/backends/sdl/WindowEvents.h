#pragma once

#include <SDL2/SDL.h>
#include <functional>

// What the game makes of SDL's window and key events, the same in the
// desktop window and in the browser's canvas.

// Escape, Backspace and Android's back key are the game's back key.
bool isBackKey(SDL_Scancode key);

struct WindowReactions {
    std::function<void()> toBackground;
    std::function<void()> toForeground;
    std::function<void()> redraw;
};

// A window hidden or minimised sends the game to the background, shown or
// restored brings it back; exposed or resized, it must be drawn again.
void reactToWindowEvent(const SDL_WindowEvent& event, const WindowReactions& reactions);
