#pragma once

#include <string>

// A picture as a use site names it: the default file and, for pictures that
// carry text, its Korean and Japanese files (null where there is none).
struct Picture {
    const char* file = nullptr;
    const char* korean = nullptr;
    const char* japanese = nullptr;
};

// The file for the device language, asked afresh at each use.
std::string localized(const Picture& picture);
