#include "web/BrowserStorage.h"

#include <cstdlib>
#include <emscripten.h>

namespace {

// The JavaScript inside is not C++: the formatter leaves it alone.
// clang-format off
// Only a read: a storage that is full refuses every write, and the progress
// in it must still be read. A browser that keeps no data for the page
// throws on the read already (or, for writes alone, says so at the first).
EM_JS(int, storageUsable, (), {
    try {
        window.localStorage.getItem('stash.mystage');
        return 1;
    } catch (e) {
        return 0;
    }
});

// A copy of the text made with malloc, or null.
EM_JS(char*, storageGet, (const char* key), {
    try {
        const text = window.localStorage.getItem(UTF8ToString(key));
        return text === null ? 0 : stringToNewUTF8(text);
    } catch (e) {
        return 0;
    }
});

// 0 kept, 1 refused for want of room, 2 refused otherwise.
EM_JS(int, storageSet, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 0;
    } catch (e) {
        const full = e && (e.name === 'QuotaExceededError' || e.name === 'NS_ERROR_DOM_QUOTA_REACHED' ||
                           e.code === 22 || e.code === 1014);
        return full ? 1 : 2;
    }
});
// clang-format on

}  // namespace

std::unique_ptr<BrowserStorage> BrowserStorage::open() {
    if (!storageUsable()) return nullptr;
    return std::unique_ptr<BrowserStorage>(new BrowserStorage());
}

std::optional<std::string> BrowserStorage::get(const std::string& key) {
    char* text = storageGet(key.c_str());
    if (!text) return std::nullopt;
    std::string copy(text);
    std::free(text);
    return copy;
}

Written BrowserStorage::set(const std::string& key, const std::string& value) {
    switch (storageSet(key.c_str(), value.c_str())) {
    case 0:
        return Written::Kept;
    case 1:
        return Written::Full;
    default:
        return Written::Refused;
    }
}
