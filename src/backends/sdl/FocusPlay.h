#pragma once

#include "focus/FocusCursor.h"
#include "focus/FocusKeys.h"

#include <SDL2/SDL.h>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

class Director;

// Keys and gamepads on the focus cursor, for a program on SDL: arrow keys,
// Tab, Enter, Space and D, and every gamepad's d-pad, left stick, shoulder
// and face buttons (through SDL's game controllers, opened as they are
// plugged in, one line each saying which); and the focus ring over the
// drawn frame while they are in use. A touch or the mouse hides the ring
// until a key or button is used again. Escape and Backspace stay the
// program's own back key; the east button is the back key too.
class FocusPlay {
public:
    // What was pressed, named as a script names it (button: a gamepad's),
    // for a recording.
    using Heard = std::function<void(bool button, std::string_view name, KeyPhase phase)>;

    explicit FocusPlay(Director& director);
    ~FocusPlay();
    FocusPlay(const FocusPlay&) = delete;
    FocusPlay& operator=(const FocusPlay&) = delete;

    void setHeard(Heard heard) { m_heard = std::move(heard); }
    // True when the event was a key or button of the focus, or a gamepad
    // coming or going. While the pointer holds a touch, neither the touch
    // key nor the carry key puts a second finger down; while the player only
    // watches (a replay), keys and buttons do nothing.
    bool handle(const SDL_Event& event, bool pointerHeld = false, bool watching = false);
    // The ring is drawn, or goes away, with the next frame; true when it
    // changed since it was last drawn: the frame must then be drawn whole.
    bool ringChanged();
    // Over the drawn frame, in design pixels.
    void drawRing(SDL_Renderer* renderer);
    bool ringShown() const { return m_shown; }
    // For a program that takes the pointer's events before they reach handle.
    void pointerUsed() { m_shown = false; }

    FocusCursor& cursor() { return m_cursor; }
    int gamepadsOpen() const { return int(m_gamepads.size()); }

private:
    struct Holder {
        bool button;
        std::string_view name;
    };
    struct Stick {
        int x = 0, y = 0;  // -1, 0 or 1 along each axis
    };

    bool key(const SDL_KeyboardEvent& event, bool pointerHeld);
    bool pressed(bool button, std::string_view name, bool down, bool pointerHeld);
    void stick(const SDL_ControllerAxisEvent& event);
    void gamepadAdded(int index);
    void gamepadRemoved(SDL_JoystickID id);
    std::optional<TouchArea> ringWanted();

    FocusCursor m_cursor;
    Heard m_heard;
    bool m_hasControllers = false;
    std::map<SDL_JoystickID, SDL_GameController*> m_gamepads;
    std::map<SDL_JoystickID, Stick> m_sticks;
    std::optional<Holder> m_holder;
    bool m_shown = false;
    long m_pressesSeen = 0;
    std::optional<TouchArea> m_drawn;
};
