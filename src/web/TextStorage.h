#pragma once

#include <optional>
#include <string>

// What became of a write: kept, refused because the page's share of the
// storage is full, or refused for another reason (the browser keeps no data
// for the page).
enum class Written { Kept, Full, Refused };

// Text under text keys, as the browser keeps it for the page. Every call may
// fail: the browser can refuse storage to the page, or run out of room.
class TextStorage {
public:
    virtual ~TextStorage() = default;
    // Nothing when the key is absent or cannot be read.
    virtual std::optional<std::string> get(const std::string& key) = 0;
    virtual Written set(const std::string& key, const std::string& value) = 0;
};
