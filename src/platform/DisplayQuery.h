#pragma once

#include <string>

class Director;

// True when a screen or popup of this class is on display.
bool isOnDisplay(const Director& director, const std::string& className);

// Runs frames until a screen or popup of this class is on display or the
// game has ended, trying at most `attempts` times. It counts attempts rather
// than frames run, so a wait in the background (where no frame runs) still
// ends. False when the class never came.
bool runUntilOnDisplay(Director& director, const std::string& className, long long attempts);
