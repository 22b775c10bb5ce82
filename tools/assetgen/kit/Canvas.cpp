/*
 * Owns a Cairo surface with its context and converts between Cairo's premultiplied pixels and the
 * straight colours of Image. Drawings paint through the context, image() copies the result out,
 * and surfaceOf goes the other way.
 */
#include "tools/assetgen/kit/Canvas.h"

#include <cstdint>
#include <cstring>

Canvas::Canvas(int width, int height)
    : m_width(width),
      m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface)) {
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

Image Canvas::image() const {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(m_surface);
    Image picture(m_width, m_height, {0, 0, 0, 0});
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    for (int row = 0; row < m_height; ++row) {
        for (int column = 0; column < m_width; ++column) {
            std::uint32_t pixel;
            // Cairo stores a pixel as one 32-bit word in the machine's byte order, so it is copied
            // whole and split by shifts, not byte by byte.
            std::memcpy(&pixel, data + row * stride + column * 4, 4);
            const unsigned alpha = pixel >> 24;
            Colour& out = picture.pixels()[static_cast<std::size_t>(row) * m_width + column];
            // The picture starts out fully transparent, so nothing is lost by skipping, and the
            // division by alpha below never meets zero.
            if (alpha == 0) continue;
            auto straight = [alpha](unsigned premultiplied) {
                // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128
                // = 128.
                return static_cast<std::uint8_t>((premultiplied * 255 + alpha / 2) / alpha);
            };
            out = {straight((pixel >> 16) & 0xff), straight((pixel >> 8) & 0xff), straight(pixel & 0xff),
                   static_cast<std::uint8_t>(alpha)};
        }
    }
    return picture;
}

cairo_surface_t* Canvas::surfaceOf(const Image& picture) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width(), picture.height());
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int row = 0; row < picture.height(); ++row)
        for (int column = 0; column < picture.width(); ++column) {
            const Colour c = picture.pixels()[static_cast<std::size_t>(row) * picture.width() + column];
            // The reverse step, also rounded: 200 at alpha 128 gives 25727 / 255 = 100.
            auto pre = [&c](std::uint8_t v) { return static_cast<std::uint32_t>((v * c.a + 127) / 255); };
            const std::uint32_t pixel = (std::uint32_t{c.a} << 24) | (pre(c.r) << 16) | (pre(c.g) << 8) | pre(c.b);
            std::memcpy(data + row * stride + column * 4, &pixel, 4);
        }
    // Cairo must be told that the pixels were changed behind its back.
    cairo_surface_mark_dirty(surface);
    return surface;
}
