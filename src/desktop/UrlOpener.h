#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Opens outside pages on a thread of its own: starting the system's browser
// takes tens of milliseconds, which must not hold up the frame whose button
// asked for the page. Pages are opened in
// the order they were asked for; those still waiting when the game ends are
// dropped.
class UrlOpener final {
public:
    // open is called on the opener's thread, once per page.
    explicit UrlOpener(std::function<void(const std::string&)> open);
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // Returns at once; the page opens a moment later.
    void open(const std::string& address);

private:
    void run();

    std::function<void(const std::string&)> m_open;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::string> m_queue;
    bool m_stopping = false;
    std::thread m_thread;
};

// Starts the system's browser on a web address and does not wait for it. On
// Linux xdg-open is spawned straight away, with no shell, and reaped at the
// next page: SDL_OpenURL forks the whole game first, and the copy-on-write of
// its memory stalls the game's own thread for as long as the copy lives.
void startBrowser(const std::string& address);
