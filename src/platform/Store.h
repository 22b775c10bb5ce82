#pragma once

#include <string_view>

// The persistent key/integer store. Reads never fail: a missing key or any
// error reads 0. Values are signed 32-bit; an adding write wraps like int32.
class Store {
public:
    virtual ~Store() = default;
    virtual int read(std::string_view key) = 0;
    virtual void write(std::string_view key, int value) = 0;
    // Adds delta to the stored value (0 when absent) as one step; returns the sum.
    virtual int add(std::string_view key, int delta) = 0;
    // The writes of one frame are all made: a store that keeps its values in
    // a file puts them there together.
    virtual void frameEnded() {}
};

// Two's-complement addition without undefined behaviour.
inline int wrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
