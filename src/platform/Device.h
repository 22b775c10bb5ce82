#pragma once

#include <ctime>
#include <string>

enum class Language { Other, Korean, Japanese };

class Device {
public:
    virtual ~Device() = default;
    // Asked at each use: the player may change it while the game runs.
    virtual Language language() = 0;
    virtual void openUrl(const std::string& address) = 0;
    // What time(0) answers on this platform.
    virtual std::time_t now() = 0;
};
