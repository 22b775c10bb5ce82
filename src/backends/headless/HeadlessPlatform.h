#pragma once

#include "backends/headless/HeadlessDevice.h"
#include "backends/headless/MemoryStore.h"
#include "backends/headless/RecordingAudio.h"
#include "backends/headless/Trace.h"
#include "backends/headless/TracingDisplay.h"
#include "backends/headless/TracingStore.h"
#include "platform/AssetFolder.h"
#include "platform/Director.h"
#include "platform/Platform.h"

#include <filesystem>

// Everything the game needs to run without a window, a speaker or a phone:
// the tests and the script runner boot the real game on it. The services are
// installed for as long as the object lives.
class HeadlessPlatform final {
public:
    // Without a persistent store, values live in memory for this run only.
    explicit HeadlessPlatform(std::filesystem::path assets, Store* persistent = nullptr);
    ~HeadlessPlatform();

    Director& director() { return m_director; }
    const Director& director() const { return m_director; }
    Trace& trace() { return m_trace; }
    const Trace& trace() const { return m_trace; }
    HeadlessDevice& device() { return m_device; }
    // The store as it is, without reporting: for setting up and inspecting.
    Store& rawStore() { return m_backing; }
    AssetFolder& assets() { return m_assets; }

private:
    Director m_director;
    Trace m_trace{m_director};
    TracingDisplay m_display{m_trace};
    MemoryStore m_memory;
    Store& m_backing;
    TracingStore m_store{m_backing, m_trace};
    RecordingAudio m_audio{m_trace};
    HeadlessDevice m_device{m_trace};
    RecordingActivity m_activity{m_trace};
    AssetFolder m_assets;
    Platform m_services{m_director, m_store, m_audio, m_device, m_activity, m_assets};
    PlatformInstallation m_installation{m_services};
};
