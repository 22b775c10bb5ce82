#include "desktop/UrlOpener.h"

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
        lock.unlock();
        m_open(address);
        lock.lock();
    }
}
