#pragma once

#include <optional>
#include <span>
#include <string_view>

// What a key or a gamepad button asks of the focus cursor.
enum class FocusKey {
    Left,
    Right,
    Up,
    Down,
    Next,      // the next place in reading order
    Previous,  // the one before
    Touch,     // the finger on the focused place, for as long as it is held
    Carry,     // the item in the slot picked up, for as long as it is held
    Back,      // the back key, on its release
};

// A key or button command of a script presses and lets go, or does only one
// of the two (a key held down over frames).
enum KeyPhase : long long { PressAndRelease = 0, PressOnly = 1, ReleaseOnly = 2 };

// A key or button as stash-play scripts and recordings name it.
struct FocusKeyName {
    std::string_view name;
    FocusKey key;
};

// clang-format off
inline constexpr FocusKeyName kKeyboardKeys[] = {
    {"left", FocusKey::Left}, {"right", FocusKey::Right}, {"up", FocusKey::Up}, {"down", FocusKey::Down},
    {"tab", FocusKey::Next}, {"shift+tab", FocusKey::Previous},
    {"enter", FocusKey::Touch}, {"space", FocusKey::Touch},
    {"d", FocusKey::Carry},
    {"escape", FocusKey::Back}, {"backspace", FocusKey::Back},
};

// Named by where they sit on the pad, whatever a maker prints on them; the
// left stick is written as the d-pad.
inline constexpr FocusKeyName kGamepadButtons[] = {
    {"dpleft", FocusKey::Left}, {"dpright", FocusKey::Right}, {"dpup", FocusKey::Up}, {"dpdown", FocusKey::Down},
    {"rightshoulder", FocusKey::Next}, {"leftshoulder", FocusKey::Previous},
    {"south", FocusKey::Touch},
    {"west", FocusKey::Carry},
    {"east", FocusKey::Back},
};
// clang-format on

// A gamepad's buttons, or the keyboard's keys.
inline std::span<const FocusKeyName> focusKeyNames(bool button) {
    if (button) return kGamepadButtons;
    return kKeyboardKeys;
}

inline std::optional<FocusKey> focusKeyNamed(std::span<const FocusKeyName> names, std::string_view name) {
    for (const FocusKeyName& entry : names)
        if (entry.name == name) return entry.key;
    return std::nullopt;
}

inline std::string_view nameOfFocusKey(std::span<const FocusKeyName> names, FocusKey key) {
    for (const FocusKeyName& entry : names)
        if (entry.key == key) return entry.name;
    return {};
}
