#pragma once

#include "tools/assetgen/Png.h"

#include <cairo.h>

// A picture being drawn with Cairo. Drawings use Cairo's own frame: origin
// at the top left, y growing downwards; `up` turns a game point's height
// (counted from the bottom, as the layout tables give it) into it.
class Canvas final {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return m_cr; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    double up(double gameY) const { return m_height - gameY; }

    // The finished picture, straight (not premultiplied) RGBA.
    Image image() const;
    // A finished picture as a Cairo source, to be drawn into another one;
    // the caller destroys it.
    static cairo_surface_t* surfaceOf(const Image& picture);

private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};
