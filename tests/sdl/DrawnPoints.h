#pragma once

#include "backends/sdl/SdlRenderer.h"
#include "ui/TouchArea.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class AssetFolder;
class Sprite;

// The alpha channel of a picture of the pack, top row first; empty when it
// does not decode.
struct PictureAlpha {
    int width = 0, height = 0;
    std::vector<std::uint8_t> values;
    // Half covered or more counts as drawn.
    bool drawnAt(int x, int y) const { return values[std::size_t(y) * std::size_t(width) + std::size_t(x)] >= 128; }
};

// Decodes each picture once.
class PictureAlphas {
public:
    explicit PictureAlphas(AssetFolder& assets) : m_assets(assets) {}
    const PictureAlpha& of(const std::string& file);

private:
    AssetFolder& m_assets;
    std::map<std::string, PictureAlpha> m_decoded;
};

// The design points (origin bottom left, each point the unit square above
// and right of it) that a sprite placed in this frame draws on, as the
// window draws it: its anchor, scale, turn, mirroring and region. Counted
// from the bottom-left corner, so any box is counted at once.
class DrawnPoints {
public:
    DrawnPoints(const Sprite& sprite, const Placement& frame, const PictureAlpha& alpha);

    long total() const { return m_width && m_height ? at(m_width, m_height) : 0; }
    // Drawn points with left <= x <= right and bottom <= y <= top.
    long inside(const TouchArea& area) const;

private:
    long& sum(int x, int y) { return m_sums[std::size_t(y) * std::size_t(m_width + 1) + std::size_t(x)]; }
    long at(int x, int y) const { return m_sums[std::size_t(y) * std::size_t(m_width + 1) + std::size_t(x)]; }
    int m_left = 0, m_bottom = 0, m_width = 0, m_height = 0;
    std::vector<long> m_sums;
};

// The points of an area, both edges in.
long pointsOf(const TouchArea& area);
