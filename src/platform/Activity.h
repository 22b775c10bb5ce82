#pragma once

#include <string>

// The phone app's activity: static methods without arguments or result.
// A platform that lacks a method skips the call silently.
class Activity {
public:
    virtual ~Activity() = default;
    virtual void callStaticMethod(const std::string& name) = 0;
};
