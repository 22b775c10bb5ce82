#pragma once

#include "backends/headless/Trace.h"
#include "platform/Activity.h"
#include "platform/Device.h"

// A device whose language and clock the script sets; URLs are only reported.
class HeadlessDevice final : public Device {
public:
    explicit HeadlessDevice(Trace& trace) : m_trace(trace) {}
    void setLanguage(Language language) { m_language = language; }
    void setTime(std::time_t seconds) { m_time = seconds; }
    Language language() override { return m_language; }
    void openUrl(const std::string& address) override { m_trace.line("url " + address); }
    std::time_t now() override { return m_time; }

private:
    Trace& m_trace;
    Language m_language = Language::Other;
    std::time_t m_time = 1000000000;
};

// Every method exists headless; each call is reported.
class RecordingActivity final : public Activity {
public:
    explicit RecordingActivity(Trace& trace) : m_trace(trace) {}
    void callStaticMethod(const std::string& name) override { m_trace.line("activity " + name); }

private:
    Trace& m_trace;
};
