#include "web/BrowserStorage.h"

#include <cstdlib>
#include <emscripten.h>

namespace {

// The JavaScript inside is not C++: the formatter leaves it alone.
// clang-format off
// A write and its removal: reading alone succeeds where writing is refused.
EM_JS(int, storageUsable, (), {
    try {
        const probe = 'stash.probe';
        window.localStorage.setItem(probe, '1');
        window.localStorage.removeItem(probe);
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

EM_JS(int, storageSet, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (e) {
        return 0;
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

bool BrowserStorage::set(const std::string& key, const std::string& value) {
    return storageSet(key.c_str(), value.c_str()) != 0;
}
