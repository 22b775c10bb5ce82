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
    sprite->setTextureRect(region);
    return sprite;
}

void Sprite::setTexture(const std::string& file) {
    m_file = file;
    m_region.reset();
    setContentSize(pictureSize(file));
    setAnchorPoint(0.5f, 0.5f);
    setFlippedX(false);
}

void Sprite::setTextureRect(Rect region) {
    m_region = region;
    setContentSize({region.width, region.height});
}
