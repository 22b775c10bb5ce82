/*
 * Callers put addresses on a queue under a mutex, and one worker thread takes them off in turn and
 * hands each to the given function. Destruction raises a flag, wakes the worker and joins it, so
 * it waits for a call already under way. The browser starter keeps the process ids it has launched
 * between calls on Linux.
 */
#include "desktop/UrlOpener.h"

#include "backends/sdl/SdlDevice.h"

#include <cstdio>
#include <cstring>
#include <vector>
#if defined(__linux__)
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

// m_thread is declared last, so the mutex, queue and flag exist before run() touches them.
UrlOpener::UrlOpener(std::function<void(const std::string&)> open)
    : m_open(std::move(open)), m_thread([this] { run(); }) {}

UrlOpener::~UrlOpener() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    m_thread.join();
}

void UrlOpener::open(const std::string& address) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(address);
    }
    m_wake.notify_one();
}

void UrlOpener::run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping) return;
        const std::string address = std::move(m_queue.front());
        m_queue.pop_front();
        // Unlocked during the call, so open() is not held up by a slow browser start.
        lock.unlock();
        m_open(address);
        lock.lock();
    }
}

void startBrowser(const std::string& address) {
#if defined(__linux__)
    // The openers started before that have ended are reaped; one still
    // running is left to run. Only the opener's thread comes here.
    static std::vector<pid_t> started;
    // waitpid gives 0 for a child still running; its pid or -1 drops the entry.
    std::erase_if(started, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
    std::string program = "xdg-open";
    char* arguments[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t opener = 0;
    if (const int error = posix_spawnp(&opener, "xdg-open", nullptr, nullptr, arguments, environ); error != 0) {
        std::fprintf(stderr, "stash: warning: cannot open %s: xdg-open cannot be started (%s)\n", address.c_str(),
                     std::strerror(error));
        return;
    }
    started.push_back(opener);
#else
    openInBrowser(address);
#endif
}
