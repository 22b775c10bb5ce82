/*
 * Turns a key or button command into presses and releases on the focus cursor, looking its name up
 * in the table for its kind.
 */
#include "script/ScriptKeys.h"

#include "focus/FocusCursor.h"
#include "focus/FocusKeys.h"

bool deliverKey(const ScriptCommand& command, FocusCursor& focus) {
    const bool key = command.kind == ScriptCommand::Kind::Key;
    if (!key && command.kind != ScriptCommand::Kind::Button) return false;
    // The reader let only known names through.
    const std::optional<FocusKey> pressed = focusKeyNamed(focusKeyNames(!key), command.text);
    if (!pressed) return true;
    // Any phase other than these two does both, press before release.
    if (command.number != ReleaseOnly) focus.press(*pressed);
    if (command.number != PressOnly) focus.release(*pressed);
    return true;
}
