#pragma once

#include "script/Script.h"

class FocusCursor;

// Hands a key or button command to the focus cursor the way the key or
// button would; false (and nothing done) for any other command.
bool deliverKey(const ScriptCommand& command, FocusCursor& focus);
