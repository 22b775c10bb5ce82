#include "backends/headless/HeadlessPlatform.h"

HeadlessPlatform::HeadlessPlatform(std::filesystem::path assets, Store* persistent)
    : m_backing(persistent ? *persistent : m_memory), m_assets(std::move(assets)) {
    m_director.setObserver(&m_display);
}

HeadlessPlatform::~HeadlessPlatform() {
    // Screens go while the services they were built with are still there.
    m_director.setObserver(nullptr);
    m_director.releaseScenes();
}
