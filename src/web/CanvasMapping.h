#pragma once

// The page's canvas fills the browser window; the 640 x 1136 design area is
// drawn on it scaled evenly to fit whole and centred, with empty bars where
// the two shapes differ. Input comes in the canvas's CSS pixels, origin at
// its top left.

// Where the design area lies on a canvas of this size (CSS pixels).
struct CanvasFit {
    float scale = 0;  // CSS pixels per design point; 0 for an empty canvas
    float left = 0;
    float top = 0;
};
CanvasFit fitDesignArea(float canvasWidth, float canvasHeight);

// The design area's pixel (column, and row from the top, as the desktop's
// renderer counts them) under a CSS pixel of the canvas, whose centre
// decides. Not clamped: a pixel in a bar lies outside 0..639 x 0..1135.
struct DesignPixel {
    int column = -1;
    int row = -1;
};
DesignPixel designPixelAt(const CanvasFit& fit, int cssX, int cssY);

// A finger arrives as a fraction of the canvas's size, computed from whole
// CSS pixels in single precision; this is the CSS pixel it came from.
int cssPixelOfFraction(float fraction, int size);
