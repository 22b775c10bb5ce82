#pragma once

class Activity;
class AudioEngine;
class Device;
class Director;
class Pictures;
class Store;

// The platform services of one run of the game. The game's stateless
// facades (SaveData, Sound) and its screens reach them through platform().
struct Platform {
    Director& director;
    Store& store;
    AudioEngine& audio;
    Device& device;
    Activity& activity;
    Pictures& pictures;
};

// The services installed for the current run. Calling it with none
// installed is a programming error and aborts with a message.
Platform& platform();
// The same, or null when none is installed (engine code that may run bare).
Platform* installedPlatform();

// Installs a set of services for as long as it lives.
class PlatformInstallation {
public:
    explicit PlatformInstallation(Platform& services);
    ~PlatformInstallation();
    PlatformInstallation(const PlatformInstallation&) = delete;
    PlatformInstallation& operator=(const PlatformInstallation&) = delete;

private:
    Platform* m_previous;
};
