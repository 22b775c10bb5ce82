/*
 * Turns mouse and finger events into PointerEvents while SDL is still queuing them, and hands them
 * out when the program polls. The filter appends the converted event to m_waiting and rewrites
 * SDL's event as a marker; take exchanges a polled marker for the front entry. Both queues run
 * first in, first out, so a marker must go through take once to stay matched with its entry.
 */
#include "web/PointerInput.h"

PointerInput::PointerInput(SDL_Window* window) : m_window(window), m_markerType(SDL_RegisterEvents(1)) {
    SDL_SetEventFilter(&PointerInput::filter, this);
}

PointerInput::~PointerInput() {
    // SDL would otherwise go on calling the filter with a destroyed object.
    SDL_SetEventFilter(nullptr, nullptr);
}

int PointerInput::filter(void* self, SDL_Event* event) {
    auto& input = *static_cast<PointerInput*>(self);
    // SDL_RegisterEvents gives this value when no event type is left; events then pass
    // unconverted.
    if (input.m_markerType == std::uint32_t(-1)) return 1;
    const std::optional<PointerEvent> pointer = input.convert(*event);
    // Returning 1 keeps the event queued, so keys, window events and other mouse buttons go on
    // unchanged.
    if (!pointer) return 1;
    input.m_waiting.push_back(*pointer);
    SDL_Event marker{};
    marker.type = input.m_markerType;
    *event = marker;
    return 1;
}

std::optional<PointerEvent> PointerInput::convert(const SDL_Event& event) const {
    using Phase = PointerEvent::Phase;
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    const CanvasFit fit = fitDesignArea(float(width), float(height));
    PointerEvent pointer;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        pointer.phase = Phase::Move;
        pointer.at = designPixelAt(fit, event.motion.x, event.motion.y);
        return pointer;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        pointer.phase = event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up;
        pointer.at = designPixelAt(fit, event.button.x, event.button.y);
        return pointer;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        pointer.phase = event.type == SDL_FINGERDOWN ? Phase::Down
                        : event.type == SDL_FINGERUP ? Phase::Up
                                                     : Phase::Move;
        pointer.finger = true;
        pointer.fingerId = event.tfinger.fingerId;
        // SDL gives finger positions as fractions of the window, so they are scaled by its size
        // first.
        pointer.at =
            designPixelAt(fit, cssPixelOfFraction(event.tfinger.x, width), cssPixelOfFraction(event.tfinger.y, height));
        return pointer;
    default:
        return std::nullopt;
    }
}

std::optional<PointerEvent> PointerInput::take(const SDL_Event& event) {
    if (event.type != m_markerType || m_waiting.empty()) return std::nullopt;
    PointerEvent pointer = m_waiting.front();
    m_waiting.pop_front();
    return pointer;
}
