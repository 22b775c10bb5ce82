#pragma once

#include "platform/Node.h"

#include <optional>
#include <string>

// A node showing a picture file, a region of one, or nothing (empty).
class Sprite : public Node {
public:
    static std::unique_ptr<Sprite> create();
    static std::unique_ptr<Sprite> create(const std::string& file);
    static std::unique_ptr<Sprite> create(const std::string& file, Rect region);

    Sprite();
    // Reloads the sprite: anchor back to the centre, mirroring cleared,
    // content size from the new picture.
    void setTexture(const std::string& file);
    // Shows only this region of the current picture (the anchor stays).
    void setTextureRect(Rect region);

    const std::string& file() const { return m_file; }
    const std::optional<Rect>& region() const { return m_region; }

private:
    std::string m_file;
    std::optional<Rect> m_region;
};
