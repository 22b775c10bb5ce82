/*
 * Passes the keys of the setters and getters on to the platform's store, which is looked up afresh
 * on each call.
 */
#include "state/SaveData.h"

#include "platform/Platform.h"
#include "platform/Store.h"

void SaveData::replace(std::string_view key, int value) {
    platform().store.write(key, value);
}

void SaveData::add(std::string_view key, int delta) {
    platform().store.add(key, delta);
}

int SaveData::read(std::string_view key) {
    return platform().store.read(key);
}
