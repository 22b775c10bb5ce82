#include "backends/sdl/SdlRenderer.h"

#include "platform/AssetFolder.h"
#include "platform/Sprite.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>
#include <unordered_set>
#include <utility>

namespace {

// A picture that cannot be shown still marks its place, loudly.
constexpr SDL_Color kPlaceholderColour{255, 0, 255, 255};
// A missing picture has no size of its own; it shows as a square this big.
constexpr float kPlaceholderSide = 64;

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// The design area's y axis points up, SDL's points down.
SDL_FPoint toScreen(Point design) {
    return {design.x, kDesignSize.height - design.y};
}

// The point of the node's own space that lands on this design point.
Point toLocal(const Placement& frame, Point design) {
    const float x = design.x - frame.anchor.x, y = design.y - frame.anchor.y;
    const float c = std::cos(radians(frame.degrees));
    const float s = std::sin(radians(frame.degrees));
    return {frame.anchorOffset.x + (x * c - y * s) / frame.scale, frame.anchorOffset.y + (x * s + y * c) / frame.scale};
}

// The box of the node's own space that covers the whole design area.
std::pair<Point, Point> designAreaInLocal(const Placement& frame) {
    Point low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (Point corner : {Point{0, 0}, Point{kDesignSize.width, 0}, Point{0, kDesignSize.height},
                         Point{kDesignSize.width, kDesignSize.height}}) {
        const Point local = toLocal(frame, corner);
        low = {std::min(low.x, local.x), std::min(low.y, local.y)};
        high = {std::max(high.x, local.x), std::max(high.y, local.y)};
    }
    return {low, high};
}

}  // namespace

Placement placeChild(const Placement& parent, const Node& child) {
    Placement frame;
    frame.anchor = toDesign(parent, child.position());
    const Point anchor = child.anchorPoint();
    const Size size = child.contentSize();
    frame.anchorOffset = {anchor.x * size.width, anchor.y * size.height};
    frame.degrees = parent.degrees + child.rotation();
    frame.scale = parent.scale * child.scale();
    if (frame.scale < 0) {
        frame.scale = -frame.scale;
        frame.degrees += 180;
    }
    return frame;
}

Point toDesign(const Placement& frame, Point local) {
    const float x = (local.x - frame.anchorOffset.x) * frame.scale;
    const float y = (local.y - frame.anchorOffset.y) * frame.scale;
    // Clockwise on screen with the y axis pointing up.
    const float c = std::cos(radians(frame.degrees));
    const float s = std::sin(radians(frame.degrees));
    return {frame.anchor.x + x * c + y * s, frame.anchor.y - x * s + y * c};
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, AssetFolder& assets) : m_renderer(renderer), m_assets(assets) {
    SDL_RendererInfo info{};
    m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [file, picture] : m_pictures)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    if (m_canvas) SDL_DestroyTexture(m_canvas);
}

void SdlRenderer::drawFrame(const Node& root) {
    ++m_framesDrawn;
    drawTree(root);
    if (m_grown && m_heldBytes > m_budget) keepToBudget(root);
    m_grown = false;
}

void SdlRenderer::drawTree(const Node& root) {
    std::swap(m_calls, m_lastCalls);
    m_calls.clear();
    drawNode(root, Placement{});
    SDL_Texture* canvas = designCanvas();
    if (!canvas) {
        clear();
        for (const DrawCall& call : m_calls)
            perform(call);
        m_wholeNext = true;
        return;
    }
    // The canvas keeps the last frame's pixels: only the part that changed
    // is drawn again, unless something else drew on the window or it has
    // new pixels (a new size). The canvas is then scaled into the window
    // whole: SDL's scaled copy of a part puts its pixels a window pixel off
    // the whole copy's.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    const bool whole = m_wholeNext || width != m_outputWidth || height != m_outputHeight;
    m_wholeNext = false;
    m_outputWidth = width, m_outputHeight = height;
    const SDL_Rect designArea{0, 0, int(kDesignSize.width), int(kDesignSize.height)};
    std::optional<SDL_Rect> changed = whole ? designArea : changedArea(m_lastCalls, m_calls);
    m_redrawn = {};
    if (!changed || !SDL_IntersectRect(&*changed, &designArea, &*changed)) return;
    const SDL_Rect area = exactlyDrawnArea(*changed, m_calls, designArea);
    // A change over most of the area is drawn whole: clipping saves nothing.
    const bool partial = long(area.w) * area.h * 10 < long(designArea.w) * designArea.h * 6;
    m_redrawn = partial ? area : designArea;
    SDL_SetRenderTarget(m_renderer, canvas);
    if (partial) {
        // A clear would clear the whole canvas, clip or not.
        SDL_RenderSetClipRect(m_renderer, &area);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderFillRect(m_renderer, &area);
    } else {
        clear();
    }
    for (const DrawCall& call : m_calls) {
        const SDL_Rect box = call.bounds();
        if (!partial || SDL_HasIntersection(&box, &area)) perform(call);
    }
    if (partial) SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderTarget(m_renderer, nullptr);
    // The letterbox bars stay black from the last whole frame.
    if (!partial) clear();
    SDL_SetTextureScaleMode(canvas, m_smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_RenderCopy(m_renderer, canvas, nullptr, nullptr);
}

void SdlRenderer::clear() {
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
}

void SdlRenderer::perform(const DrawCall& call) {
    using Kind = DrawCall::Kind;
    if (call.kind == Kind::Fill || call.kind == Kind::Placeholder) {
        SDL_SetRenderDrawBlendMode(m_renderer, call.blend);
        SDL_SetRenderDrawColor(m_renderer, call.colour.r, call.colour.g, call.colour.b, call.colour.a);
        if (call.kind == Kind::Fill) {
            SDL_RenderFillRectF(m_renderer, &call.target);
            return;
        }
        static constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(m_renderer, nullptr, call.corners.data(), int(call.corners.size()), kTriangles.data(),
                           int(kTriangles.size()));
        return;
    }
    SDL_SetTextureScaleMode(call.texture, call.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureAlphaMod(call.texture, call.colour.a);
    SDL_SetTextureBlendMode(call.texture, call.blend);
    if (call.kind == Kind::Copy)
        SDL_RenderCopyF(m_renderer, call.texture, &call.source, &call.target);
    else
        SDL_RenderCopyExF(m_renderer, call.texture, &call.source, &call.target, call.degrees, &call.centre, call.flip);
}

SDL_Texture* SdlRenderer::designCanvas() {
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(m_renderer, &scaleX, &scaleY);
    if (!m_software || (scaleX == 1 && scaleY == 1)) return nullptr;
    // Made once; should SDL refuse it, the frame is drawn straight into the
    // window, only more slowly.
    if (!m_canvas)
        m_canvas = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                     int(kDesignSize.width), int(kDesignSize.height));
    return m_canvas;
}

void SdlRenderer::warm(const Node& root) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&root); sprite && !sprite->file().empty())
        picture(sprite->file());
    for (const auto& child : root.children())
        warm(*child);
}

void SdlRenderer::drawNode(const Node& node, const Placement& parentFrame) {
    if (!node.isVisible()) return;
    const Placement frame = placeChild(parentFrame, node);
    const std::vector<Node*> ordered = node.childrenInDrawOrder();
    auto firstAbove = std::find_if(ordered.begin(), ordered.end(), [](const Node* c) { return c->z() >= 0; });
    for (auto it = ordered.begin(); it != firstAbove; ++it)
        drawNode(**it, frame);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) drawSprite(*sprite, frame);
    for (auto it = firstAbove; it != ordered.end(); ++it)
        drawNode(**it, frame);
}

void SdlRenderer::drawSprite(const Sprite& sprite, const Placement& frame) {
    if (sprite.file().empty() || sprite.opacity() == 0 || frame.scale == 0) return;
    const Size box = sprite.contentSize();
    Picture& shown = picture(sprite.file());
    shown.lastDrawn = m_framesDrawn;
    SDL_Texture* texture = shown.texture;
    if (!texture) {
        if (box.width > 0 && box.height > 0)
            drawPlaceholder(frame, {0, 0}, {box.width, box.height}, sprite.opacity());
        else
            drawPlaceholder(frame, {-kPlaceholderSide / 2, -kPlaceholderSide / 2},
                            {kPlaceholderSide / 2, kPlaceholderSide / 2}, sprite.opacity());
        return;
    }

    // The part of the picture on show, in its pixels (origin top left),
    // kept inside the picture so a region running past its edge is cut, not
    // stretched.
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const Rect region = sprite.region().value_or(Rect{0, 0, float(width), float(height)});
    int left = std::clamp(int(std::lround(region.x)), 0, width);
    int top = std::clamp(int(std::lround(region.y)), 0, height);
    int right = std::clamp(int(std::lround(region.x + region.width)), left, width);
    int bottom = std::clamp(int(std::lround(region.y + region.height)), top, height);
    if (right == left || bottom == top || box.width <= 0 || box.height <= 0) return;

    // Only the picture's pixels that can reach the design area are handed
    // to SDL: its software renderer first stretches a copy that crosses the
    // window's edge whole into a scratch picture the size of the target (at
    // ten times the size, tens of megabytes a frame), and turns a turned or
    // mirrored copy whole. Whole pixels are kept in their places, so what
    // shows is what the whole copy would show, to SDL's rounding to whole
    // window pixels.
    const float pointsX = box.width / region.width, pointsY = box.height / region.height;
    auto [visibleLow, visibleHigh] = designAreaInLocal(frame);
    if (sprite.isFlippedX())
        std::tie(visibleLow.x, visibleHigh.x) = std::pair(box.width - visibleHigh.x, box.width - visibleLow.x);
    auto pixel = [](float at, auto round, int low, int high) {
        return std::isfinite(at) ? std::clamp(int(round(at)), low, high) : (at < 0 ? low : high);
    };
    const auto floor = [](float v) { return std::floor(v); };
    const auto ceil = [](float v) { return std::ceil(v); };
    const int shownLeft = pixel(region.x + visibleLow.x / pointsX, floor, left, right);
    const int shownRight = pixel(region.x + visibleHigh.x / pointsX, ceil, shownLeft, right);
    const int shownTop = pixel(region.y + region.height - visibleHigh.y / pointsY, floor, top, bottom);
    const int shownBottom = pixel(region.y + region.height - visibleLow.y / pointsY, ceil, shownTop, bottom);
    if (shownRight == shownLeft || shownBottom == shownTop) return;
    left = shownLeft, right = shownRight, top = shownTop, bottom = shownBottom;
    const SDL_Rect source{left, top, right - left, bottom - top};

    // The same part in the sprite's own space, where the whole region fills
    // the content box; mirroring turns the box around its middle.
    float lowX = (left - region.x) * pointsX, highX = (right - region.x) * pointsX;
    const float lowY = (region.y + region.height - bottom) * pointsY;
    const float highY = (region.y + region.height - top) * pointsY;
    if (sprite.isFlippedX()) {
        std::tie(lowX, highX) = std::pair(box.width - highX, box.width - lowX);
    }

    const SDL_FPoint anchor = toScreen(frame.anchor);
    const float s = frame.scale;
    const SDL_FRect target{anchor.x + s * (lowX - frame.anchorOffset.x), anchor.y - s * (highY - frame.anchorOffset.y),
                           s * (highX - lowX), s * (highY - lowY)};
    DrawCall call;
    call.texture = texture;
    call.picture = shown.serial;
    call.source = source;
    call.target = target;
    // A picture drawn larger or smaller than its pixels is filtered, or its
    // pixels show as blocks (the entry card's number zooming in from thirty
    // times); one at its own size keeps its pixels exact.
    call.smooth = m_smooth || s * pointsX != 1 || s * pointsY != 1;
    call.colour.a = Uint8(sprite.opacity());
    const SDL_RendererFlip flip = sprite.isFlippedX() ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    const bool plainCopy = frame.degrees == 0 && flip == SDL_FLIP_NONE;
    if (plainCopy && shown.look.colour) {
        const SDL_Color c = *shown.look.colour;
        const int alpha = c.a * sprite.opacity() / 255;
        call.kind = DrawCall::Kind::Fill;
        call.blend = alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        call.colour = {c.r, c.g, c.b, Uint8(alpha)};
        m_calls.push_back(call);
        return;
    }
    // A turned copy has see-through corners even when its picture has none.
    const bool cover = plainCopy && shown.look.opaque && sprite.opacity() == 255;
    call.blend = cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (!plainCopy) {
        // SDL turns the picture about a point given relative to the
        // target's corner; that point is the anchor.
        call.kind = DrawCall::Kind::TurnedCopy;
        call.degrees = frame.degrees;
        call.centre = {anchor.x - target.x, anchor.y - target.y};
        call.flip = flip;
    }
    m_calls.push_back(call);
}

void SdlRenderer::drawPlaceholder(const Placement& frame, Point low, Point high, int opacity) {
    DrawCall call;
    call.kind = DrawCall::Kind::Placeholder;
    call.colour = {kPlaceholderColour.r, kPlaceholderColour.g, kPlaceholderColour.b, Uint8(opacity)};
    const std::array<Point, 4> corners{{{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}}};
    for (std::size_t i = 0; i < corners.size(); ++i)
        call.corners[i] = {toScreen(toDesign(frame, corners[i])), call.colour, {0, 0}};
    m_calls.push_back(call);
}

SdlRenderer::Picture& SdlRenderer::picture(const std::string& file) {
    if (auto it = m_pictures.find(file); it != m_pictures.end()) return it->second;
    // A file whose header was refused (not a PNG, or claiming more pixels
    // than a picture may have) is never handed to the decoder; it was
    // reported when its size was asked. Only a picture that looked sound
    // but would not decode is news.
    Picture picture;
    // Asking the size names the picture again, which must not queue it.
    m_making = true;
    const Size size = m_assets.sizeOf(file);
    m_making = false;
    if (size.width > 0 && size.height > 0) {
        std::string error;
        SDL_Surface* surface = m_decoder ? m_decoder->take(file, picture.look, error)
                                         : preparePicture(m_assets.pathOf(file), picture.look, error);
        if (surface) {
            picture.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
            picture.bytes = std::size_t(surface->w) * std::size_t(surface->h) * 4;
            SDL_FreeSurface(surface);
            if (!picture.texture) error = SDL_GetError();
        }
        if (!picture.texture) m_assets.warnOnce(file, "cannot be decoded: " + error);
    }
    if (!picture.texture) picture.bytes = 0;
    picture.serial = ++m_picturesMade;
    m_heldBytes += picture.bytes;
    m_grown = true;
    picture.lastDrawn = m_framesDrawn + 1;
    return m_pictures.emplace(file, picture).first->second;
}

namespace {

void collectNamed(const Node& node, std::unordered_set<std::string>& named) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && !sprite->file().empty())
        named.insert(sprite->file());
    for (const auto& child : node.children())
        collectNamed(*child, named);
}

}  // namespace

void SdlRenderer::keepToBudget(const Node& root) {
    // Hidden nodes count too: a screen's popup or next picture is still its
    // own. So do the pictures drawn in this frame or made for the next.
    std::unordered_set<std::string> named;
    collectNamed(root, named);
    std::vector<std::pair<std::uint64_t, std::string>> unshown;
    for (const auto& [file, picture] : m_pictures)
        if (picture.texture && picture.lastDrawn < m_framesDrawn && !named.count(file))
            unshown.emplace_back(picture.lastDrawn, file);
    std::sort(unshown.begin(), unshown.end());
    for (const auto& [lastDrawn, file] : unshown) {
        if (m_heldBytes <= m_budget) break;
        auto it = m_pictures.find(file);
        SDL_DestroyTexture(it->second.texture);
        m_heldBytes -= it->second.bytes;
        m_pictures.erase(it);
    }
}

void SdlRenderer::decodeAhead(const std::string& file) {
    if (m_making || m_pictures.count(file)) return;
    if (!m_decoder) {
        // The event wakes a game waiting for its next frame, which can then
        // make the picture's texture in the time left.
        const Uint32 ready = SDL_RegisterEvents(1);
        m_decoder = std::make_unique<PictureDecoder>(m_assets, [ready] {
            if (ready == Uint32(-1)) return;
            SDL_Event event{};
            event.type = ready;
            SDL_PushEvent(&event);
        });
    }
    m_decoder->request(file);
}

bool SdlRenderer::makeReadyTexture() {
    const std::optional<std::string> file = m_decoder ? m_decoder->anyReady() : std::nullopt;
    if (!file) return false;
    picture(*file);
    return true;
}
