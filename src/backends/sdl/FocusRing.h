#pragma once

#include "ui/TouchArea.h"

struct SDL_Renderer;

// The focus of key and gamepad play, drawn over the frame by the host (the
// game's scene never holds it): a rounded ring in the pack's colours, a
// gold band between two ink lines, just outside the place's area.
void drawFocusRing(SDL_Renderer* renderer, const TouchArea& area);
