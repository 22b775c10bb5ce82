#pragma once

#include "backends/headless/HeadlessDevice.h"
#include "backends/headless/RecordingAudio.h"
#include "backends/headless/Trace.h"
#include "backends/headless/TracingDisplay.h"
#include "backends/headless/TracingStore.h"
#include "platform/Platform.h"
#include "web/TeeAudio.h"
#include "web/WebGame.h"

#include <string>

// The page's test mode: the game advances only when the test asks (through
// the functions exported below), and prints on the console the same trace as
// stash-play, made by the same pieces, so the two can be compared line by
// line. Underneath run the real canvas, input, storage and sound; only the
// clock, the language and the outside pages are the script's, as in
// stash-play. Every call first takes in the input that has arrived, so it is
// stamped with the frames run before it.
class TestSession final {
public:
    explicit TestSession(WebGame& game);
    ~TestSession();
    TestSession(const TestSession&) = delete;
    TestSession& operator=(const TestSession&) = delete;

    void boot();
    void runFrames(long count);
    // As stash-play's wait: false when the class did not come in time.
    bool waitFor(const std::string& className, long long attempts);
    void set(const std::string& key, int value);
    // Prints the get line; read does not.
    int get(const std::string& key);
    int read(const std::string& key);
    void setLanguage(const std::string& code);
    void setTime(double seconds);
    long framesRun() const { return m_game.director().framesRun(); }
    // After the input that has arrived.
    bool ended();

private:
    WebGame& m_game;
    Trace m_trace{m_game.director()};
    TracingDisplay m_display{m_trace};
    TracingStore m_store{m_game.store(), m_trace};
    RecordingAudio m_recording{m_trace};
    TeeAudio m_audio{m_recording, m_game.audio()};
    HeadlessDevice m_device{m_trace};
    RecordingActivity m_activity{m_trace};
    Platform m_services{m_game.director(), m_store, m_audio, m_device, m_activity, m_game.assets()};
    PlatformInstallation m_installation{m_services};
};
