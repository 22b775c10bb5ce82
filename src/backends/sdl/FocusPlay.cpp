/*
 * Turns key, button and stick events into presses and releases on a focus cursor, and decides when
 * a ring shows over the frame. Keys and buttons are looked up in tables by SDL code and go on by
 * name to pressed(), which moves the cursor and tells the listener; a stick arrives there as a
 * d-pad button. The cursor's touch is shared by all of them, so m_holder remembers who put it
 * down. ringWanted() works out the ring for both ringChanged() and drawRing(), and drawRing()
 * records what was last drawn.
 */
#include "backends/sdl/FocusPlay.h"

#include "backends/sdl/FocusRing.h"
#include "platform/Printable.h"

#include <iostream>
#include <string>

namespace {

// Names must be known to focusKeyNamed, whose answer is used unchecked. Both Enter keys share one
// name and so count as one key from there on.
struct KeyName {
    SDL_Scancode code;
    std::string_view name;
};

// clang-format off
constexpr KeyName kKeys[] = {
    {SDL_SCANCODE_LEFT, "left"}, {SDL_SCANCODE_RIGHT, "right"}, {SDL_SCANCODE_UP, "up"}, {SDL_SCANCODE_DOWN, "down"},
    {SDL_SCANCODE_TAB, "tab"},
    {SDL_SCANCODE_RETURN, "enter"}, {SDL_SCANCODE_KP_ENTER, "enter"}, {SDL_SCANCODE_SPACE, "space"},
    {SDL_SCANCODE_D, "d"},
};

struct ButtonName {
    SDL_GameControllerButton button;
    std::string_view name;
};

constexpr ButtonName kButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "dpleft"}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "dpright"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "dpup"}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "dpdown"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "leftshoulder"}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "rightshoulder"},
    {SDL_CONTROLLER_BUTTON_A, "south"}, {SDL_CONTROLLER_BUTTON_B, "east"}, {SDL_CONTROLLER_BUTTON_X, "west"},
};
// clang-format on

// A stick pushed past the first counts as a press of the d-pad that way; it
// must come back inside the second before it counts again.
constexpr Sint16 kStickPressed = 16000;
constexpr Sint16 kStickCentred = 8000;

// These put a finger down on the press and lift it on the release, so they need a holder and must
// not repeat.
bool isHeldKey(FocusKey key) {
    return key == FocusKey::Touch || key == FocusKey::Carry;
}

// Two absent areas are the same; edges are compared exactly, so the smallest move counts as a
// change.
bool sameArea(const std::optional<TouchArea>& a, const std::optional<TouchArea>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->left == b->left && a->right == b->right && a->bottom == b->bottom && a->top == b->top);
}

// Between the two limits the last step stands, so a trembling stick makes no extra presses: from
// 0, 17000 gives 1, 12000 keeps 1, 7999 gives 0, and 12000 then stays 0.
int stickStep(int before, Sint16 value) {
    if (value >= kStickPressed) return 1;
    if (value <= -kStickPressed) return -1;
    if (value > -kStickCentred && value < kStickCentred) return 0;
    return before;
}

}  // namespace

FocusPlay::FocusPlay(Director& director) : m_cursor(director) {
    // Without gamepad support the keyboard still plays.
    m_hasControllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_hasControllers) std::cerr << "stash: warning: no gamepads: " << printable(SDL_GetError()) << '\n';
}

FocusPlay::~FocusPlay() {
    // Gamepads are closed while their subsystem still runs. SDL counts the starts of a subsystem,
    // so one that failed to start is not quit.
    for (const auto& [id, gamepad] : m_gamepads)
        SDL_GameControllerClose(gamepad);
    if (m_hasControllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool FocusPlay::handle(const SDL_Event& event, bool pointerHeld, bool watching) {
    const bool gamepadComesOrGoes =
        event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED;
    // Gamepads plugged in during a replay are still opened, ready for when it ends.
    if (watching && !gamepadComesOrGoes) return false;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return key(event.key, pointerHeld);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        for (const ButtonName& button : kButtons)
            if (button.button == event.cbutton.button)
                return pressed(true, button.name, event.type == SDL_CONTROLLERBUTTONDOWN, pointerHeld);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        stick(event.caxis);
        return true;
    // SDL puts a device index in which when a gamepad comes, but an instance id when it goes; the
    // maps are keyed by the id.
    case SDL_CONTROLLERDEVICEADDED:
        gamepadAdded(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        gamepadRemoved(event.cdevice.which);
        return true;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
        // The player has a pointer in hand: the ring goes until a key comes.
        m_shown = false;
        return false;
    default:
        return false;
    }
}

bool FocusPlay::key(const SDL_KeyboardEvent& event, bool pointerHeld) {
    for (const KeyName& entry : kKeys) {
        // A scancode is a place on the keyboard, whatever letter the layout puts there.
        if (entry.code != event.keysym.scancode) continue;
        std::string_view name = entry.name;
        if (name == "tab" && (event.keysym.mod & KMOD_SHIFT)) name = "shift+tab";
        const FocusKey focusKey = *focusKeyNamed(kKeyboardKeys, name);
        // A held key repeats; only the moves go on with it.
        if (event.repeat && (event.type == SDL_KEYUP || isHeldKey(focusKey))) return true;
        return pressed(false, name, event.type == SDL_KEYDOWN, pointerHeld);
    }
    return false;
}

// Three kinds of key meet here. Touch and Carry last from press to release, Back acts on its
// release, and the others act wholly on the press, so their release does nothing.
bool FocusPlay::pressed(bool button, std::string_view name, bool down, bool pointerHeld) {
    const FocusKey focusKey = *focusKeyNamed(focusKeyNames(button), name);
    auto heard = [&](KeyPhase phase) {
        if (m_heard) m_heard(button, name, phase);
    };
    // The holder keeps a view of the name, not a copy, so names passed in must outlive it; the
    // literals in the tables do.
    const Holder holder{button, name};
    if (down) {
        m_shown = true;
        if (focusKey == FocusKey::Back) return true;
        if (!isHeldKey(focusKey)) {
            m_cursor.press(focusKey);
            heard(PressAndRelease);
            return true;
        }
        // One finger: the first key that put it down lifts it.
        if (pointerHeld || m_cursor.holdsTouch()) return true;
        m_cursor.press(focusKey);
        // The press may have put no finger down; then there is nothing to lift later and nothing
        // to record.
        if (!m_cursor.holdsTouch()) return true;
        m_holder = holder;
        heard(PressOnly);
        return true;
    }
    if (focusKey == FocusKey::Back) {
        m_cursor.release(focusKey);
        heard(PressAndRelease);
    } else if (m_holder && m_holder->button == button && m_holder->name == name) {
        m_holder.reset();
        m_cursor.release(focusKey);
        heard(ReleaseOnly);
    }
    return true;
}

// A stick sends no release: back at the centre it is only ready to press again. The axes step
// separately, so a diagonal push makes two presses.
void FocusPlay::stick(const SDL_ControllerAxisEvent& event) {
    const bool across = event.axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!across && event.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    Stick& stick = m_sticks[event.which];
    int& step = across ? stick.x : stick.y;
    const int now = stickStep(step, event.value);
    // Axis events keep coming while the stick moves; only a change of step goes on, so a stick
    // held over presses once.
    if (now == step) return;
    step = now;
    // SDL's stick counts downwards.
    if (now != 0) pressed(true, across ? (now < 0 ? "dpleft" : "dpright") : (now < 0 ? "dpup" : "dpdown"), true, false);
}

void FocusPlay::gamepadAdded(int index) {
    SDL_GameController* gamepad = SDL_GameControllerOpen(index);
    if (!gamepad) {
        std::cerr << "stash: warning: a gamepad cannot be used: " << printable(SDL_GetError()) << '\n';
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gamepad));
    // SDL counts how often a gamepad is opened, so a second opening of the same one is closed
    // again and the map keeps one for each id.
    if (m_gamepads.count(id)) {
        SDL_GameControllerClose(gamepad);
        return;
    }
    m_gamepads[id] = gamepad;
    const char* name = SDL_GameControllerName(gamepad);
    std::cout << "gamepad: " << printable(name ? name : "a gamepad without a name") << std::endl;
}

void FocusPlay::gamepadRemoved(SDL_JoystickID id) {
    auto it = m_gamepads.find(id);
    if (it == m_gamepads.end()) return;
    const char* name = SDL_GameControllerName(it->second);
    std::cout << "gamepad gone: " << printable(name ? name : "a gamepad without a name") << std::endl;
    SDL_GameControllerClose(it->second);
    m_gamepads.erase(it);
    m_sticks.erase(id);
}

// Not a mere query: a press count that has moved since the last call turns the ring on. Once a
// pointer hides it, it stays hidden until the next press.
std::optional<TouchArea> FocusPlay::ringWanted() {
    // A replay's keys show the ring as the player's do.
    if (m_cursor.presses() != m_pressesSeen) {
        m_pressesSeen = m_cursor.presses();
        m_shown = true;
    }
    if (!m_shown) return std::nullopt;
    return m_cursor.focused();
}

bool FocusPlay::ringChanged() {
    return !sameArea(ringWanted(), m_drawn);
}

// Having no ring is recorded too, so ringChanged() stays false until something differs again.
void FocusPlay::drawRing(SDL_Renderer* renderer) {
    m_drawn = ringWanted();
    if (m_drawn) drawFocusRing(renderer, *m_drawn);
}
