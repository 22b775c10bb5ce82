#include "web/TestSession.h"

#include "backends/sdl/SdlDevice.h"
#include "platform/DisplayQuery.h"

#include <ctime>
#include <emscripten.h>
#include <iostream>

namespace {

TestSession* g_session = nullptr;

}  // namespace

TestSession::TestSession(WebGame& game) : m_game(game) {
    // Each line reaches the console as it happens, not when a buffer fills.
    std::cout << std::unitbuf;
    m_trace.echoTo(&std::cout);
    m_game.director().setObserver(&m_display);
    g_session = this;
}

TestSession::~TestSession() {
    g_session = nullptr;
    m_game.director().setObserver(nullptr);
}

void TestSession::boot() {
    m_game.handleEvents();
    m_game.boot();
}

void TestSession::runFrames(long count) {
    m_game.handleEvents();
    m_game.audio().decodeArrived();
    Director& director = m_game.director();
    for (long i = 0; i < count && !director.hasEnded(); ++i)
        director.runFrame();
    m_game.draw();
}

bool TestSession::waitFor(const std::string& className, long long attempts) {
    m_game.handleEvents();
    m_game.audio().decodeArrived();
    const bool came = runUntilOnDisplay(m_game.director(), className, attempts);
    m_game.draw();
    return came;
}

void TestSession::set(const std::string& key, int value) {
    m_game.handleEvents();
    m_game.store().write(key, value);
}

int TestSession::get(const std::string& key) {
    m_game.handleEvents();
    const int value = m_game.store().read(key);
    m_trace.line("get " + key + ' ' + std::to_string(value));
    return value;
}

int TestSession::read(const std::string& key) {
    m_game.handleEvents();
    return m_game.store().read(key);
}

bool TestSession::ended() {
    m_game.handleEvents();
    return m_game.finishIfEnded();
}

void TestSession::setLanguage(const std::string& code) {
    m_device.setLanguage(languageOfCode(code));
}

void TestSession::setTime(double seconds) {
    m_device.setTime(static_cast<std::time_t>(seconds));
}

// What the browser test calls, one function per stash-play command that is
// not input (input comes as real pointer and key events). Each returns the
// number of frames run so far, or the answer asked for; outside the test
// mode they do nothing.
extern "C" {

EMSCRIPTEN_KEEPALIVE long stash_test_boot() {
    if (!g_session) return 0;
    g_session->boot();
    return g_session->framesRun();
}

EMSCRIPTEN_KEEPALIVE long stash_test_frames(long count) {
    if (!g_session) return 0;
    g_session->runFrames(count);
    return g_session->framesRun();
}

// 1 when the class came (or the game ended), 0 when the wait ran out.
EMSCRIPTEN_KEEPALIVE int stash_test_wait(const char* className, long attempts) {
    return g_session && g_session->waitFor(className, attempts) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void stash_test_set(const char* key, int value) {
    if (g_session) g_session->set(key, value);
}

EMSCRIPTEN_KEEPALIVE int stash_test_get(const char* key) {
    return g_session ? g_session->get(key) : 0;
}

EMSCRIPTEN_KEEPALIVE int stash_test_read(const char* key) {
    return g_session ? g_session->read(key) : 0;
}

EMSCRIPTEN_KEEPALIVE void stash_test_language(const char* code) {
    if (g_session) g_session->setLanguage(code);
}

EMSCRIPTEN_KEEPALIVE void stash_test_time(double seconds) {
    if (g_session) g_session->setTime(seconds);
}

// 1 once the game has ended, the input that has arrived taken in first.
EMSCRIPTEN_KEEPALIVE int stash_test_ended() {
    return g_session && g_session->ended() ? 1 : 0;
}

}  // extern "C"
