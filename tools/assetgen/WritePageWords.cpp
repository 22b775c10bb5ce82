// Writes the words of the browser game's page (kit/PageWords.cpp) for the
// page's build, which puts them into the page and its manifests:
//   stash-pagewords FILE.json
// The file holds one object a language ({"en": {"page.loading": "..."}}).

#include "tools/assetgen/kit/Words.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// A JSON string: the words are plain text, so quotes, backslashes and line
// breaks are all that need escaping.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += {'\\', c};
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + '"';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: stash-pagewords FILE.json\n");
        return 1;
    }
    std::ofstream file(argv[1]);
    file << "{\n";
    for (Lang lang : kLangs) {
        file << "  " << quoted(langCode(lang)) << ": {";
        const char* separator = "\n";
        for (const Words& entry : pageWords()) {
            file << separator << "    " << quoted(entry.key) << ": " << quoted(words(entry.key, lang));
            separator = ",\n";
        }
        file << "\n  }" << (lang == kLangs[std::size(kLangs) - 1] ? "\n" : ",\n");
    }
    file << "}\n";
    if (!file.flush()) {
        std::fprintf(stderr, "stash-pagewords: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
