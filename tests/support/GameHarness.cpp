#include "tests/support/GameHarness.h"

#include "tools/play/ScriptRunner.h"

#include <algorithm>

namespace {

void collectVisible(const Node& node, const std::string& file, std::vector<const Sprite*>& out) {
    if (!node.isVisible()) return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->file() == file)
        out.push_back(sprite);
    for (const auto& child : node.children()) collectVisible(*child, file, out);
}

}  // namespace

GameHarness::GameHarness(Store* persistent) : m_platform(STASH_ASSET_DIR, persistent) {}

void GameHarness::boot() {
    m_application.applicationDidFinishLaunching();
}

void GameHarness::frames(int count) {
    for (int i = 0; i < count; ++i) m_platform.director().runFrame();
}

bool GameHarness::runUntil(const std::string& className, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (showing(className)) return true;
        m_platform.director().runFrame();
    }
    return showing(className);
}

void GameHarness::tap(Point p) {
    down(p);
    up(p);
}

std::string GameHarness::screen() const {
    const Scene* running = m_platform.director().runningScene();
    return running ? running->className() : "";
}

bool GameHarness::showing(const std::string& className) const {
    return isOnDisplay(m_platform.director(), className);
}

std::vector<const Sprite*> GameHarness::sprites(const std::string& file) const {
    std::vector<const Sprite*> found;
    if (const Scene* running = m_platform.director().runningScene())
        collectVisible(*running, file, found);
    return found;
}

const Sprite* GameHarness::sprite(const std::string& file) const {
    auto found = sprites(file);
    return found.empty() ? nullptr : found.front();
}

std::vector<std::string> GameHarness::traceOf(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : trace()) {
        auto space = line.find(' ');
        if (space != std::string::npos && line.compare(space + 1, prefix.size(), prefix) == 0) lines.push_back(line);
    }
    return lines;
}

bool GameHarness::traced(const std::string& line) const {
    return std::find(trace().begin(), trace().end(), line) != trace().end();
}
