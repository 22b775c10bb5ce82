#pragma once

#include <string>

// What the director reports about the display, for traces and tests.
class DisplayObserver {
public:
    virtual ~DisplayObserver() = default;
    virtual void screenStarted(const std::string& /*name*/) {}
    virtual void popupAdded(const std::string& /*name*/, int /*z*/) {}
    virtual void popupRemoved(const std::string& /*name*/) {}
    virtual void applicationEnded() {}
};
