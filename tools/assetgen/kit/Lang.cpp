/*
 * Converts between languages and their two-letter codes; the reverse lookup searches kLangs
 * through langCode, so both directions agree.
 */
#include "tools/assetgen/kit/Lang.h"

std::string_view langCode(Lang lang) {
    switch (lang) {
    case Lang::Ko:
        return "ko";
    case Lang::Ja:
        return "ja";
    case Lang::En:
        break;
    }
    return "en";
}

std::optional<Lang> langFromCode(std::string_view code) {
    for (Lang lang : kLangs)
        if (langCode(lang) == code) return lang;
    return std::nullopt;
}
