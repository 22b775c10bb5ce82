#pragma once

#include "platform/Geometry.h"
#include "platform/Renderer.h"
#include "platform/sdl/PictureDecoder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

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

// Draws the display tree with an SDL renderer whose logical size is the
// 640 x 1136 design area. Each picture is decoded once, on first use, and
// kept for the renderer's lifetime; a picture that cannot be decoded draws
// as a placeholder (and is reported once through the asset folder).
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
    // Smooth scaling for the window, exact pixels for shots.
    void setSmoothScaling(bool smooth) { m_smooth = smooth; }
    // Starts decoding a picture on a thread of its own, for the window: the
    // pictures of a screen being built are ready when it is first drawn.
    void decodeAhead(const std::string& file);
    // Makes the texture of one picture decoded ahead, before a frame needs
    // it; false when none is waiting. Each decoded picture also sends an
    // event of its own to wake a waiting game.
    bool makeReadyTexture();

private:
    void drawNode(const Node& node, const Placement& parentFrame);
    void drawSprite(const Sprite& sprite, const Placement& frame);
    // Fills a box of the node's own space with the placeholder colour.
    void drawPlaceholder(const Placement& frame, Point low, Point high, int opacity);
    struct Picture {
        SDL_Texture* texture = nullptr;  // null when the picture cannot be decoded
        PictureLook look;
    };
    const Picture& picture(const std::string& file);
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
    std::unordered_map<std::string, Picture> m_pictures;
    std::unique_ptr<PictureDecoder> m_decoder;
};
