/*
 * Builds sprites and sets their picture or region; a picture's size comes from the installed
 * platform's picture service, or is 0 x 0 when no platform is installed.
 */
#include "platform/Sprite.h"

#include "platform/Pictures.h"
#include "platform/Platform.h"

namespace {

Size pictureSize(const std::string& file) {
    Platform* services = installedPlatform();
    return services ? services->pictures.sizeOf(file) : Size{};
}

}  // namespace

Sprite::Sprite() {
    setAnchorPoint(0.5f, 0.5f);
}

std::unique_ptr<Sprite> Sprite::create() {
    return std::make_unique<Sprite>();
}

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = std::make_unique<Sprite>();
    sprite->setTexture(file);
    return sprite;
}

std::unique_ptr<Sprite> Sprite::create(const std::string& file, Rect region) {
    auto sprite = create(file);
    // The region must come second, because setting the texture clears it and resets the content
    // size.
    sprite->setTextureRect(region);
    return sprite;
}

void Sprite::setTexture(const std::string& file) {
    change(m_file, file);
    // The old region was measured in the previous picture's pixels, so the new picture starts out
    // whole.
    change(m_region, std::optional<Rect>());
    setContentSize(pictureSize(file));
    setAnchorPoint(0.5f, 0.5f);
    setFlippedX(false);
}

void Sprite::setTextureRect(Rect region) {
    change(m_region, std::optional<Rect>(region));
    setContentSize({region.width, region.height});
}
