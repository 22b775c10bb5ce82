#pragma once

#include "platform/Store.h"
#include "web/TextStorage.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The player's progress in the browser's storage: one entry per key, named
// with the game's prefix ("stash.mystage"), holding the value as decimal
// text. Each write goes to the storage at once. An entry whose text is not a
// 32-bit decimal integer (damaged, or put there by something else) reads 0,
// like a damaged row of the desktop's store, and the next write replaces it.
//
// The values also stay in memory for this run, since the screens pass
// messages through them: without storage, or when a write is refused, the
// game goes on and only the next visit loses them. `lost` is called the first
// time that happens, with why (Full: the page's share of the storage is
// full; Refused: none is kept), so the page can say so once. A full storage
// still reads: the progress kept before goes on from where it was.
class LocalStorageStore final : public Store {
public:
    static constexpr std::string_view kPrefix = "stash.";

    // Without storage (null) nothing is kept past this run.
    LocalStorageStore(TextStorage* storage, std::function<void(Written)> lost);

    int read(std::string_view key) override;
    void write(std::string_view key, int value) override;
    int add(std::string_view key, int delta) override;

private:
    void reportLost(Written why);

    TextStorage* m_storage;
    std::function<void(Written)> m_lost;
    bool m_lostReported = false;
    std::map<std::string, int, std::less<>> m_values;
};

// The stored text as a value: a 32-bit decimal integer, or nothing.
std::optional<int> parseStoredValue(std::string_view text);
