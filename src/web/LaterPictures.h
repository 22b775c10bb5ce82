#pragma once

#include <string>
#include <vector>

class AssetFolder;

// The pictures that come after the page (later-pictures.js fetches them):
// of each one the game names (a sprite made with it), whether it is still on
// its way, which brings it to the front of the fetching. A screen is built a
// frame before it shows, so waiting until they are in keeps it from ever
// being drawn without them.
class LaterPictures final {
public:
    explicit LaterPictures(AssetFolder& assets);
    ~LaterPictures();
    LaterPictures(const LaterPictures&) = delete;
    LaterPictures& operator=(const LaterPictures&) = delete;

    // True while a picture the game has named has not arrived.
    bool waiting();

private:
    AssetFolder& m_assets;
    std::vector<std::string> m_onTheirWay;
};
