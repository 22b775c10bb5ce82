#include "backends/sdl/SdlDevice.h"
#include "desktop/UrlOpener.h"

#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// An opener that stands for a slow browser start: each page waits for the
// test's word before it counts as opened.
struct SlowBrowser {
    std::mutex mutex;
    std::vector<std::string> opened;
    std::vector<std::thread::id> threads;
    std::promise<void> started;
    std::shared_future<void> release;

    explicit SlowBrowser(std::shared_future<void> go) : release(std::move(go)) {}
    void open(const std::string& address) {
        {
            std::lock_guard lock(mutex);
            if (opened.empty()) started.set_value();
            threads.push_back(std::this_thread::get_id());
        }
        release.wait();
        std::lock_guard lock(mutex);
        opened.push_back(address);
    }
};

TEST(UrlOpenerTest, PagesOpenOnAThreadOfTheirOwnInTheOrderAsked) {
    std::promise<void> go;
    SlowBrowser browser(go.get_future().share());
    auto started = browser.started.get_future();
    {
        UrlOpener opener([&](const std::string& address) { browser.open(address); });
        SdlDevice device(Language::Other);
        device.setUrlOpener([&](const std::string& address) { opener.open(address); });
        // Both calls return while the browser is still starting: the frame
        // that asked goes on.
        device.openUrl("https://example.org/one");
        started.wait();
        device.openUrl("http://example.org/two");
        device.openUrl("file:///etc/passwd");
        {
            std::lock_guard lock(browser.mutex);
            EXPECT_TRUE(browser.opened.empty());
            ASSERT_EQ(browser.threads.size(), 1u);
            EXPECT_NE(browser.threads[0], std::this_thread::get_id());
        }
        go.set_value();
        // Pages still waiting when the game ends are dropped: wait for both.
        while (true) {
            {
                std::lock_guard lock(browser.mutex);
                if (browser.opened.size() == 2) break;
            }
            std::this_thread::yield();
        }
    }
    EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://example.org/one", "http://example.org/two"}));
}

}  // namespace
