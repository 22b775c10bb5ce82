#pragma once

#include "platform/Geometry.h"

#include <optional>

class Scene;
struct SDL_Renderer;

// F3, for checking pictures against touch areas: the areas of the running
// screen and of every popup on display, from the same tables the monkey
// plays by, drawn over the game; those of the top-most one under the pointer
// are filled in. It only looks: the game is not told.
class TouchOverlay {
public:
    void toggle() { m_on = !m_on; }
    bool isOn() const { return m_on; }
    // Over the drawn frame, in design pixels (top row first).
    void draw(SDL_Renderer* renderer, const Scene& running, std::optional<Point> pointer) const;

private:
    bool m_on = false;
};
