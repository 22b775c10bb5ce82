/*
 * Writes what the director shows as trace lines. HeadlessPlatform sets it as the director's
 * observer and unsets it before releasing the scenes, so that last release adds no lines.
 */
#pragma once

#include "backends/headless/Trace.h"
#include "platform/DisplayObserver.h"

#include <string>

// Reports screens, popups and the end of the game as trace lines.
class TracingDisplay final : public DisplayObserver {
public:
    explicit TracingDisplay(Trace& trace) : m_trace(trace) {}
    void screenStarted(const std::string& name) override { m_trace.line("screen " + name); }
    void popupAdded(const std::string& name, int z) override {
        m_trace.line("add " + name + " z=" + std::to_string(z));
    }
    void popupRemoved(const std::string& name) override { m_trace.line("remove " + name); }
    void applicationEnded() override { m_trace.line("quit"); }

private:
    Trace& m_trace;
};
