#pragma once

#include "platform/Activity.h"
#include "platform/Device.h"

#include <optional>
#include <string>

// "ko" is Korean, "ja" Japanese (any region), everything else the default.
Language languageOfCode(const std::string& code);

// The desktop's language, browser and clock.
class SdlDevice final : public Device {
public:
    // A fixed language (from the command line) wins over the system's.
    explicit SdlDevice(std::optional<Language> fixed);
    // The system's preferred language, read again when SDL says it changed.
    void localeChanged() { m_system = systemLanguage(); }

    Language language() override { return m_fixed.value_or(m_system); }
    // Opens web addresses in the browser, without a shell; anything that is
    // not an http or https address is refused with a warning.
    void openUrl(const std::string& address) override;
    std::time_t now() override { return std::time(nullptr); }

    static Language systemLanguage();

private:
    std::optional<Language> m_fixed;
    Language m_system;
};

// The desktop has no phone activity: every call is skipped.
class DesktopActivity final : public Activity {
public:
    void callStaticMethod(const std::string&) override {}
};
