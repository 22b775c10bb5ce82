/*
 * Fits a text into a box and draws it with Pango on Cairo. fittedTextSize builds a fresh layout
 * for each size from the largest down and returns the first one that fits, or throws. drawText
 * takes that size, lays the text out once more in a box narrowed by the outline, and paints the
 * ring, then the letters. Since the size is settled first, nothing has been painted when that
 * search throws.
 */
#include "tools/assetgen/kit/Text.h"

#include "tools/assetgen/kit/ArtError.h"

#include <algorithm>
#include <memory>
#include <pango/pangocairo.h>

namespace {

const char* familyFor(Lang lang) {
    switch (lang) {
    case Lang::Ko:
        return "Noto Sans CJK KR";
    case Lang::Ja:
        return "Noto Sans CJK JP";
    case Lang::En:
        break;
    }
    return "Noto Sans";
}

struct LayoutDeleter {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using Layout = std::unique_ptr<PangoLayout, LayoutDeleter>;

Layout layoutAt(cairo_t* cr, Lang lang, const std::string& text, Box box, const TextStyle& style, double size) {
    Layout layout(pango_cairo_create_layout(cr));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, familyFor(lang));
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Absolute sizes are in device units, not points, so `size` means pixels.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(langCode(lang).data())));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    if (style.lineSpacing != 1.0) pango_layout_set_line_spacing(layout.get(), static_cast<float>(style.lineSpacing));
    PangoAlignment alignment = style.align == TextStyle::Align::Left    ? PANGO_ALIGN_LEFT
                               : style.align == TextStyle::Align::Right ? PANGO_ALIGN_RIGHT
                                                                        : PANGO_ALIGN_CENTER;
    pango_layout_set_alignment(layout.get(), alignment);
    // Without a width Pango aligns the lines only against each other; drawText then places the
    // block itself.
    if (style.wrap) {
        pango_layout_set_width(layout.get(), static_cast<int>(box.width * PANGO_SCALE));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    }
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

// `ring` is the outline of both sides together, so an outline of 4 leaves 192 of a 200 wide box;
// the text may start up to one pixel left of the origin.
bool fits(PangoLayout* layout, Box box, double ring) {
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // A word that cannot be broken spills past the wrapping width.
    const double left = std::min(ink.x, logical.x), right = std::max(ink.x + ink.width, logical.x + logical.width);
    return left >= -1 && right - left + ring <= box.width && logical.height + ring <= box.height;
}

double ringFor(const TextStyle& style, double size) {
    if (!style.outline) return 0;
    return style.outlineWidth > 0 ? style.outlineWidth : size / 10;
}

}  // namespace

double fittedTextSize(cairo_t* cr, Lang lang, const std::string& text, Box box, const TextStyle& style) {
    const double smallest = style.smallest > 0 ? style.smallest : style.size / 2;
    // Steps of 4%, at least half a pixel: 40, 38.4, 36.86 and on; from 12.5 down the step is 0.5.
    // The 1e-9 keeps rounding from skipping a step that lands on the smallest size.
    for (double size = style.size; size >= smallest - 1e-9; size -= std::max(0.5, size * 0.04)) {
        Layout layout = layoutAt(cr, lang, text, box, style, size);
        // No smaller size would bring a missing glyph, so the search ends at once.
        if (int missing = pango_layout_get_unknown_glyphs_count(layout.get()); missing > 0)
            throw ArtError("no glyph for " + std::to_string(missing) + " letter(s) of \"" + text + "\" in " +
                           familyFor(lang));
        if (fits(layout.get(), box, 2 * ringFor(style, size))) return size;
    }
    throw ArtError("\"" + text + "\" does not fit " + std::to_string(static_cast<int>(box.width)) + " x " +
                   std::to_string(static_cast<int>(box.height)) + " at " + std::to_string(static_cast<int>(smallest)) +
                   " px");
}

void drawText(cairo_t* cr, Lang lang, const std::string& text, Box box, const TextStyle& style) {
    const double size = fittedTextSize(cr, lang, text, box, style);
    const double ring = ringFor(style, size);
    Box inner{box.x + ring, box.y, box.width - 2 * ring, box.height};
    Layout layout = layoutAt(cr, lang, text, inner, style, size);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
    double x = inner.x;
    // A wrapped layout has been aligned by Pango inside its width; otherwise a text 120 wide in
    // 200 moves by 40 to be centred or by 80 to sit right.
    if (!style.wrap) {
        if (style.align == TextStyle::Align::Centre) x += (inner.width - logical.width) / 2;
        if (style.align == TextStyle::Align::Right) x += inner.width - logical.width;
    }
    const double y = box.y + (box.height - logical.height) / 2;
    cairo_save(cr);
    cairo_move_to(cr, x, y);
    if (style.outline) {
        pango_cairo_layout_path(cr, layout.get());
        setColour(cr, *style.outline);
        // Half of the stroke falls inside the letters, where the fill below covers it, so twice
        // the ring leaves the full ring outside.
        cairo_set_line_width(cr, 2 * ring);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        // Stroking used up the path and its current point, which the layout is drawn from.
        cairo_move_to(cr, x, y);
    }
    setColour(cr, style.colour);
    pango_cairo_show_layout(cr, layout.get());
    cairo_restore(cr);
    // The path is not part of the saved state: leave no current point, or the
    // next arc drawn would begin with a line from the text to it.
    cairo_new_path(cr);
}
