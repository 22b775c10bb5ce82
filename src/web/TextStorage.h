#pragma once

#include <optional>
#include <string>

// Text under text keys, as the browser keeps it for the page. Every call may
// fail: the browser can refuse storage to the page, or run out of room.
class TextStorage {
public:
    virtual ~TextStorage() = default;
    // Nothing when the key is absent or cannot be read.
    virtual std::optional<std::string> get(const std::string& key) = 0;
    // False when the text was not kept.
    virtual bool set(const std::string& key, const std::string& value) = 0;
};
