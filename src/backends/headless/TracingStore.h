/*
 * Wraps another store: every call is passed on, and writes and adds are also traced, while reads
 * stay silent.
 */
#pragma once

#include "backends/headless/Trace.h"
#include "platform/Store.h"

// Reports every write the game makes, with the value now stored.
class TracingStore final : public Store {
public:
    TracingStore(Store& inner, Trace& trace) : m_inner(inner), m_trace(trace) {}
    int read(std::string_view key) override { return m_inner.read(key); }
    void write(std::string_view key, int value) override {
        m_inner.write(key, value);
        report(key);
    }
    int add(std::string_view key, int delta) override {
        m_inner.add(key, delta);
        return report(key);
    }
    void frameEnded() override { m_inner.frameEnded(); }

private:
    // Reads the key back after the change, so the line shows what the inner store really holds,
    // and add() returns that same value. Writing 1 to effectsoundonoff gives "store
    // effectsoundonoff 1".
    int report(std::string_view key) {
        int stored = m_inner.read(key);
        m_trace.line("store " + std::string(key) + ' ' + std::to_string(stored));
        return stored;
    }

    Store& m_inner;
    Trace& m_trace;
};
