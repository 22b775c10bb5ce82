#pragma once

#include "tools/assetgen/Png.h"

#include <string>
#include <vector>

// A 5 x 7 pixel font of our own, enough for file names. A character takes
// 6 x 8 cells at scale 1 (one column and one row of spacing).
inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kCellWidth = 6;
inline constexpr int kCellHeight = 8;

// Width and height in pixels of lines of text at a scale, without the
// trailing spacing.
int textWidth(const std::vector<std::string>& lines, int scale);
int textHeight(const std::vector<std::string>& lines, int scale);

// Writes the lines with their block's bottom-left corner at (x, y). Turned,
// the text runs upwards (rotated a quarter turn anticlockwise) and the block
// is textHeight wide and textWidth tall.
void drawText(Image& image, const std::vector<std::string>& lines, int x, int y, int scale, bool turned, Colour colour);
