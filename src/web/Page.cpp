#include "web/Page.h"

#include <emscripten.h>

namespace {

// The JavaScript inside is not C++: the formatter leaves it alone.
// clang-format off
EM_JS(void, callPage, (const char* what, const char* text), {
    const page = window['stashPage'];
    const name = UTF8ToString(what);
    if (page && page[name]) page[name](UTF8ToString(text));
});
// clang-format on

}  // namespace

namespace page {

void firstFrameShown() {
    callPage("firstFrameShown", "");
}

void notice(const std::string& key) {
    callPage("notice", key.c_str());
}

void gameEnded() {
    callPage("gameEnded", "");
}

void failed(const std::string& reason) {
    callPage("failed", reason.c_str());
}

void testReady() {
    callPage("testReady", "");
}

}  // namespace page
