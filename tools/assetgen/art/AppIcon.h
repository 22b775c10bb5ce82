#pragma once

#include "tools/assetgen/Png.h"

#include <cairo.h>
#include <filesystem>

// The game's one icon, on the desktop, in the window's title and on a
// phone's home screen: the husband's sly face over the coin in his hand, on
// a blue tile. It is drawn at the size asked for, not scaled from a picture,
// so every size is the same drawing; its three big shapes (the blue tile,
// the pale face with its dark hair, the gold coin) still read at 16 pixels.

// How the tile meets the edge of the picture.
enum class IconFrame {
    Tile,      // a rounded tile with a clear margin: menus, the window, a browser tab
    Square,    // blue to every edge: a phone that rounds the corners itself
    Maskable,  // blue to every edge, the drawing inside the middle circle a phone may cut it to
};

// Draws the icon into the square (0, 0) .. (side, side) of `cr`.
void drawAppIcon(cairo_t* cr, double side, IconFrame frame);
// The icon as a picture `side` pixels square.
Image paintAppIcon(int side, IconFrame frame);
// The icon as a scalable picture (SVG), a tile `side` units square; false
// when the file cannot be written.
bool writeAppIconSvg(const std::filesystem::path& path, double side);
