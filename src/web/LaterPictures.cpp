/*
 * Keeps a list of the named pictures that have yet to arrive. The asset folder's listener adds a
 * file if the page's script wants it, and waiting() drops those no longer on their way. If the
 * page has no picture object, both questions answer 0 and nothing is waited for.
 */
#include "web/LaterPictures.h"

#include "platform/AssetFolder.h"

#include <algorithm>
#include <emscripten.h>

namespace {

// The JavaScript inside is not C++: the formatter leaves it alone.
// clang-format off
EM_JS(int, pictureWanted, (const char* file), {
    const pictures = Module['stashPictures'];
    return pictures && pictures.want(UTF8ToString(file)) ? 1 : 0;
});

EM_JS(int, pictureOnItsWay, (const char* file), {
    const pictures = Module['stashPictures'];
    return pictures && pictures.onItsWay(UTF8ToString(file)) ? 1 : 0;
});
// clang-format on

}  // namespace

LaterPictures::LaterPictures(AssetFolder& assets) : m_assets(assets) {
    m_assets.setPictureListener([this](const std::string& file) {
        if (pictureWanted(file.c_str())) m_onTheirWay.push_back(file);
    });
}

LaterPictures::~LaterPictures() {
    // The listener captures this object, so it must be removed before the object goes; the asset
    // folder has to outlive it.
    m_assets.setPictureListener(nullptr);
}

bool LaterPictures::waiting() {
    std::erase_if(m_onTheirWay, [](const std::string& file) { return !pictureOnItsWay(file.c_str()); });
    return !m_onTheirWay.empty();
}
