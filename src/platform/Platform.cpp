/*
 * Holds one global pointer to the services in use; a PlatformInstallation sets it and puts the
 * previous one back when destroyed, so installations nest and must end in reverse order.
 */
#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace {
Platform* g_installed = nullptr;
}

Platform* installedPlatform() {
    return g_installed;
}

Platform& platform() {
    if (!g_installed) {
        std::fputs("stash: the game ran without its platform services installed\n", stderr);
        std::abort();
    }
    return *g_installed;
}

PlatformInstallation::PlatformInstallation(Platform& services) : m_previous(g_installed) {
    g_installed = &services;
}

PlatformInstallation::~PlatformInstallation() {
    g_installed = m_previous;
}
