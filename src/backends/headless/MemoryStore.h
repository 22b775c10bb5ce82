/*
 * Keeps values in a map for as long as the object lives. A key never written reads as 0 and isn't
 * created by reading, so add() on it starts from 0.
 */
#pragma once

#include "platform/Store.h"

#include <map>
#include <string>

class MemoryStore final : public Store {
public:
    int read(std::string_view key) override {
        auto it = m_values.find(key);
        return it == m_values.end() ? 0 : it->second;
    }
    void write(std::string_view key, int value) override { m_values.insert_or_assign(std::string(key), value); }
    int add(std::string_view key, int delta) override {
        int sum = wrappingAdd(read(key), delta);
        write(key, sum);
        return sum;
    }

    // Every stored key with its value, in key order.
    const std::map<std::string, int, std::less<>>& values() const { return m_values; }

private:
    // std::less<> lets find() take a string_view without building a string.
    std::map<std::string, int, std::less<>> m_values;
};
