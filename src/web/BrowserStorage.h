#pragma once

#include "web/TextStorage.h"

#include <memory>

// The page's localStorage. Browsers refuse it to some pages (blocked site
// data, some private windows) by throwing on every use, and any write can
// fail once the page's share is full; a full storage still reads.
class BrowserStorage final : public TextStorage {
public:
    // Null when the browser refuses the page its storage.
    static std::unique_ptr<BrowserStorage> open();

    std::optional<std::string> get(const std::string& key) override;
    Written set(const std::string& key, const std::string& value) override;

private:
    BrowserStorage() = default;
};
