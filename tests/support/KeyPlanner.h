#pragma once

#include <string>

// A touch script turned into the keys a player with the focus cursor would
// press: it is played as it is turned, and each tap, hold or drag becomes the
// arrow keys (or Tab) that bring the focus onto the place touched, then Enter
// (held for a hold), or D held over the moves among the drop places for a
// drag from the item slot. Every other line stays as it is, comments too.
struct KeyPlan {
    std::string script;
    int touches = 0;      // taps, holds and drags of the touch script
    int presses = 0;      // keys pressed in their place (one held key is one)
    std::string problem;  // the first touch no key reaches, if any
};

KeyPlan planKeys(const std::string& touchScript);
