#include "desktop/TouchOverlay.h"

#include "platform/Scene.h"
#include "stages/TouchTables.h"

#include <SDL2/SDL.h>
#include <vector>

namespace {

struct Tint {
    Uint8 r, g, b;
};

// One colour for each way a place is used, so held and dropped-on areas read apart.
Tint tintOf(TouchUse use) {
    switch (use) {
    case TouchUse::Press:
        return {0, 255, 0};
    case TouchUse::Hold:
        return {0, 160, 255};
    case TouchUse::Drop:
        return {255, 160, 0};
    case TouchUse::Rare:
        return {255, 0, 255};
    }
    return {255, 255, 255};
}

constexpr Uint8 kFillAlpha = 110;

// The running screen first, then its popups in the order they are drawn:
// the last one is the one that takes a touch.
void collectLayers(const Node& node, std::vector<const Node*>& layers) {
    if (node.isGameClass()) layers.push_back(&node);
    for (const Node* child : node.childrenInDrawOrder())
        collectLayers(*child, layers);
}

SDL_Rect pixelsOf(const TouchArea& area) {
    const float top = kDesignSize.height - area.top;
    return {int(area.left), int(top), int(area.right - area.left) + 1, int(area.top - area.bottom) + 1};
}

}  // namespace

void TouchOverlay::draw(SDL_Renderer* renderer, const Scene& running, std::optional<Point> pointer) const {
    if (!m_on) return;
    std::vector<const Node*> layers;
    collectLayers(running, layers);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const Node* layer : layers) {
        const bool topMost = layer == layers.back();
        for (const TouchTarget& target : targetsOf(layer->className())) {
            const Tint tint = tintOf(target.use);
            const SDL_Rect rect = pixelsOf(target.area);
            if (topMost && pointer && target.area.contains(*pointer)) {
                SDL_SetRenderDrawColor(renderer, tint.r, tint.g, tint.b, kFillAlpha);
                SDL_RenderFillRect(renderer, &rect);
            }
            // Two pixels wide, so the edge still shows in a window scaled down.
            const SDL_Rect inner{rect.x + 1, rect.y + 1, rect.w - 2, rect.h - 2};
            SDL_SetRenderDrawColor(renderer, tint.r, tint.g, tint.b, 255);
            SDL_RenderDrawRect(renderer, &rect);
            SDL_RenderDrawRect(renderer, &inner);
        }
    }
}
