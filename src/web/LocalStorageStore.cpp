/*
 * Puts an in-memory map in front of the browser's text storage. The first read of a key fetches
 * and parses its text, and from then on the map answers; a write updates the map before it tries
 * the storage.
 */
#include "web/LocalStorageStore.h"

#include <charconv>

std::optional<int> parseStoredValue(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    // Trailing characters and overflow both fail: "12abc" stops early, and "2147483648" is out of
    // range.
    if (text.empty() || problem != std::errc() || stop != end) return std::nullopt;
    return value;
}

LocalStorageStore::LocalStorageStore(TextStorage* storage, std::function<void(Written)> lost)
    : m_storage(storage), m_lost(std::move(lost)) {
    if (!m_storage) reportLost(Written::Refused);
}

int LocalStorageStore::read(std::string_view key) {
    if (auto it = m_values.find(key); it != m_values.end()) return it->second;
    int value = 0;
    if (m_storage) {
        const std::optional<std::string> text = m_storage->get(std::string(kPrefix) + std::string(key));
        if (text) value = parseStoredValue(*text).value_or(0);
    }
    // A missing or unreadable entry is remembered as 0 too, so a later change from another tab
    // goes unseen in this run.
    m_values.emplace(std::string(key), value);
    return value;
}

void LocalStorageStore::write(std::string_view key, int value) {
    m_values.insert_or_assign(std::string(key), value);
    if (!m_storage) return;
    const Written written = m_storage->set(std::string(kPrefix) + std::string(key), std::to_string(value));
    if (written != Written::Kept) reportLost(written);
}

int LocalStorageStore::add(std::string_view key, int delta) {
    const int sum = wrappingAdd(read(key), delta);
    write(key, sum);
    return sum;
}

void LocalStorageStore::reportLost(Written why) {
    if (m_lostReported) return;
    // Set before the call, so a callback that itself causes a failed write does not get called
    // again.
    m_lostReported = true;
    if (m_lost) m_lost(why);
}
