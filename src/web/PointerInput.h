#pragma once

#include "web/CanvasMapping.h"

#include <SDL2/SDL.h>
#include <cstdint>
#include <deque>
#include <optional>

// A mouse press or a finger, already on the design area's pixels.
struct PointerEvent {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Down;
    bool finger = false;
    SDL_FingerID fingerId = 0;
    DesignPixel at;
};

// SDL's renderer rescales mouse and finger positions to the design area as
// they are queued, but it pushes fingers in the bars onto the area's edge,
// so a touch in a bar could no longer be told from one at the edge. This
// filter sees each of them first, in the canvas's own pixels, and leaves a
// marker in SDL's queue in its place, so the pointer keeps its order among
// the keys and window events.
//
// It is SDL's one event filter; one PointerInput at a time.
class PointerInput final {
public:
    explicit PointerInput(SDL_Window* window);
    ~PointerInput();
    PointerInput(const PointerInput&) = delete;
    PointerInput& operator=(const PointerInput&) = delete;

    // The pointer event a queued marker stands for; nothing for any other event.
    std::optional<PointerEvent> take(const SDL_Event& event);

private:
    static int filter(void* self, SDL_Event* event);
    std::optional<PointerEvent> convert(const SDL_Event& event) const;

    SDL_Window* m_window;
    std::uint32_t m_markerType;
    std::deque<PointerEvent> m_waiting;
};
