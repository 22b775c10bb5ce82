#pragma once

#include "platform/Activity.h"
#include "platform/Device.h"

#include <functional>
#include <optional>
#include <string>

// "ko" is Korean, "ja" Japanese (any region), everything else the default.
Language languageOfCode(const std::string& code);

// Opens a web address in the system's browser now, warning when it cannot.
void openInBrowser(const std::string& address);

// Told of every answer the game gets from the device: a recording writes
// them down so a replay gives the same ones.
class DeviceAnswers {
public:
    virtual ~DeviceAnswers() = default;
    virtual void languageAnswered(Language language) = 0;
    virtual void timeAnswered(std::time_t seconds) = 0;
};

// The desktop's language, browser and clock.
class SdlDevice final : public Device {
public:
    // A fixed language (from the command line) wins over the system's.
    explicit SdlDevice(std::optional<Language> fixed);
    // The system's preferred language, read again when SDL says it changed.
    void localeChanged() { m_system = systemLanguage(); }

    // A replay sets both as its script says.
    void fixLanguage(Language language) { m_fixed = language; }
    void fixTime(std::time_t seconds) { m_fixedTime = seconds; }
    void setWatcher(DeviceAnswers* watcher) { m_watcher = watcher; }
    // Where a checked web address goes to be opened: by default
    // openInBrowser, at once (a browser opens a new tab only within the
    // touch's own call); the desktop hands it to a thread.
    void setUrlOpener(std::function<void(const std::string&)> open) { m_openUrl = std::move(open); }

    Language language() override;
    // Opens web addresses in the browser, without a shell; anything that is
    // not an http or https address is refused with a warning.
    void openUrl(const std::string& address) override;
    std::time_t now() override;

    static Language systemLanguage();

private:
    std::optional<Language> m_fixed;
    Language m_system;
    std::optional<std::time_t> m_fixedTime;
    DeviceAnswers* m_watcher = nullptr;
    std::function<void(const std::string&)> m_openUrl;
};

// The desktop has no phone activity: every call is skipped.
class DesktopActivity final : public Activity {
public:
    void callStaticMethod(const std::string&) override {}
};
