/*
 * Answers the game's questions about language and time and opens web addresses. A fixed language
 * or time wins over the system's, and the watcher is told the same value the game gets.
 */
#include "backends/sdl/SdlDevice.h"

#include <SDL2/SDL.h>
#include <cstdio>

Language languageOfCode(const std::string& code) {
    // Cuts at the first separator: "ko-KR" and "ko_KR" both give "ko". Without one, the whole code
    // is kept.
    const std::string language = code.substr(0, code.find_first_of("-_"));
    if (language == "ko") return Language::Korean;
    if (language == "ja") return Language::Japanese;
    return Language::Other;
}

SdlDevice::SdlDevice(std::optional<Language> fixed) : m_fixed(fixed), m_system(systemLanguage()) {}

Language SdlDevice::language() {
    const Language answer = m_fixed.value_or(m_system);
    if (m_watcher) m_watcher->languageAnswered(answer);
    return answer;
}

std::time_t SdlDevice::now() {
    const std::time_t answer = m_fixedTime.value_or(std::time(nullptr));
    if (m_watcher) m_watcher->timeAnswered(answer);
    return answer;
}

Language SdlDevice::systemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return Language::Other;
    // The list is in order of preference and ends with an entry whose language is null, so an
    // empty list gives Other.
    const Language language = locales[0].language ? languageOfCode(locales[0].language) : Language::Other;
    SDL_free(locales);
    return language;
}

void SdlDevice::openUrl(const std::string& address) {
    // rfind from position 0 matches only at the start, and case counts.
    if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0) {
        std::fprintf(stderr, "stash: warning: not opening %s: only web addresses are opened\n", address.c_str());
        return;
    }
    if (m_openUrl)
        m_openUrl(address);
    else
        openInBrowser(address);
}

void openInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        std::fprintf(stderr, "stash: warning: cannot open %s: %s\n", address.c_str(), SDL_GetError());
}
