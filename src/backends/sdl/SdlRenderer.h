#pragma once

#include "backends/sdl/DrawCalls.h"
#include "backends/sdl/PictureDecoder.h"
#include "platform/Geometry.h"
#include "platform/Renderer.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
class AssetFolder;
class Node;
class Sprite;

// Where a node's own frame lies on the design area: the point its anchor
// lands on, its total clockwise turn and its total scale. A child's frame is
// its parent's frame applied to the child's position, with the turns summed
// and the scales multiplied; that is exact because every scale in the game
// is uniform (a negative scale counts as half a turn more).
struct Placement {
    Point anchor;        // where the anchor lands, design points, origin bottom left
    Point anchorOffset;  // the anchor in the node's own space (anchor x content size)
    float degrees = 0;   // clockwise
    float scale = 1;     // never negative
};

// The frame of a node placed in its parent's space, whose origin is the
// parent's bottom-left corner.
Placement placeChild(const Placement& parent, const Node& child);
// A point of the node's own space on the design area.
Point toDesign(const Placement& frame, Point local);

// What the pictures of the window may hold in textures before those of
// screens no longer shown are let go: two or three screens' worth, so going
// back to the screen before costs no decoding, while a whole playthrough
// (the pack decodes to over 170 MiB) stays within it.
inline constexpr std::size_t kPictureBudgetBytes = 32u << 20;

// Draws the display tree with an SDL renderer whose logical size is the
// 640 x 1136 design area. Each picture is decoded on first use and kept
// while the budget allows; once the textures hold more, the pictures no
// node of the drawn tree names any longer are let go, least recently drawn
// first, and decoded again should they be shown again. A picture that
// cannot be decoded draws as a placeholder (and is reported once through
// the asset folder).
class SdlRenderer final : public Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, AssetFolder& assets);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to black and draws the tree; presenting is the caller's.
    void drawFrame(const Node& root) override;
    // Decodes the pictures of a tree now, so its first frame draws quickly.
    void warm(const Node& root);
    // Something other than the tree drew on the window (an overlay): the
    // next frame is drawn and copied whole.
    void redrawWhole() { m_wholeNext = true; }
    // The part of the design area the last frame drew again (design pixels,
    // top row first), when drawn on the design canvas; empty when nothing
    // changed.
    const SDL_Rect& redrawnArea() const { return m_redrawn; }
    // Smooth scaling of every picture, for a window the renderer scales;
    // otherwise only a scaled picture is filtered and the rest keep exact
    // pixels (shots, the software window's design canvas).
    void setSmoothScaling(bool smooth) { m_smooth = smooth; }
    // Starts decoding a picture on a thread of its own, for the window: the
    // pictures of a screen being built are ready when it is first drawn.
    void decodeAhead(const std::string& file);
    // Makes the texture of one picture decoded ahead, before a frame needs
    // it; false when none is waiting. Each decoded picture also sends an
    // event of its own to wake a waiting game.
    bool makeReadyTexture();
    void setPictureBudget(std::size_t bytes) { m_budget = bytes; }
    // The pixels the textures of the pictures on hand hold.
    std::size_t heldPictureBytes() const { return m_heldBytes; }
    bool holds(const std::string& file) const { return m_pictures.count(file) != 0; }

private:
    // Gathers the tree's drawing calls, then makes them: in the window, or
    // on the design canvas as far as the frame changed.
    void drawTree(const Node& root);
    void clear();
    void perform(const DrawCall& call);
    void drawNode(const Node& node, const Placement& parentFrame);
    void drawSprite(const Sprite& sprite, const Placement& frame);
    // Fills a box of the node's own space with the placeholder colour.
    void drawPlaceholder(const Placement& frame, Point low, Point high, int opacity);
    struct Picture {
        SDL_Texture* texture = nullptr;  // null when the picture cannot be decoded
        PictureLook look;
        std::size_t bytes = 0;
        // The drawn frame it was last drawn in; one made ahead counts as
        // drawn in the next frame.
        std::uint64_t lastDrawn = 0;
        std::uint64_t serial = 0;  // tells it from a picture made before
    };
    Picture& picture(const std::string& file);
    // Lets go of the least recently drawn pictures no node of the tree
    // names until the textures fit the budget again.
    void keepToBudget(const Node& root);
    // SDL's software renderer blends a picture copied at its own size several
    // times faster than a scaled one, so in a scaled window it draws the
    // frame on a design-size canvas and scales only the finished frame; null
    // when the frame is drawn straight into the window.
    SDL_Texture* designCanvas();

    SDL_Renderer* m_renderer;
    AssetFolder& m_assets;
    bool m_smooth = false;
    bool m_software = false;
    SDL_Texture* m_canvas = nullptr;
    std::size_t m_budget = kPictureBudgetBytes;
    std::size_t m_heldBytes = 0;
    std::uint64_t m_framesDrawn = 0;
    bool m_grown = false;   // pictures came since the budget was last kept
    bool m_making = false;  // a picture's texture is being made now
    std::uint64_t m_picturesMade = 0;
    std::vector<DrawCall> m_calls, m_lastCalls;
    bool m_wholeNext = true;
    int m_outputWidth = 0, m_outputHeight = 0;
    SDL_Rect m_redrawn{};
    std::unordered_map<std::string, Picture> m_pictures;
    std::unique_ptr<PictureDecoder> m_decoder;
};
