#pragma once

#include "tools/assetgen/kit/Lang.h"
#include "tools/assetgen/kit/Style.h"

#include <cairo.h>
#include <optional>
#include <string>

// Text laid out by Pango (shaped by HarfBuzz) in the Noto fonts: Noto Sans for
// English, Noto Sans CJK KR and JP for Korean and Japanese.
struct TextStyle {
    double size = 40;     // the largest size tried, in pixels
    double smallest = 0;  // the smallest size allowed; 0: half of `size`
    Rgb colour = palette::kInk;
    bool bold = true;
    std::optional<Rgb> outline;  // a ring around each letter, for text over pictures
    double outlineWidth = 0;     // 0: a tenth of the size the text ends at
    enum class Align { Left, Centre, Right } align = Align::Centre;
    bool wrap = true;  // break into lines at word (or, in CJK, letter) bounds
    double lineSpacing = 1.0;
};

// Draws `text` as large as it fits inside `box` (centred vertically), from
// style.size down to style.smallest. Throws ArtError when it does not fit at
// the smallest size or when a letter has no glyph in the font.
void drawText(cairo_t* cr, Lang lang, const std::string& text, Box box, const TextStyle& style);

// The size drawText would choose; throws as it does.
double fittedTextSize(cairo_t* cr, Lang lang, const std::string& text, Box box, const TextStyle& style);
