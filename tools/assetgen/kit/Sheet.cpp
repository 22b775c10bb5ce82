/*
 * Lays a folder's pictures out in rows of six cells and returns the sheet as one image.
 * contactSheet picks the entries, sizes the canvas from their count and hands each to drawCell,
 * which renders it through drawArt. An ArtError is caught inside its own cell, so the other cells
 * are still drawn.
 */
#include "tools/assetgen/kit/Sheet.h"

#include "tools/assetgen/kit/ArtCall.h"
#include "tools/assetgen/kit/ArtError.h"
#include "tools/assetgen/kit/Canvas.h"
#include "tools/assetgen/kit/Text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCell = 240;
constexpr int kPicture = 210;
constexpr int kLabel = 34;
constexpr int kColumns = 6;

// A language code in artArgs wins over the file name. Without a slash, find gives npos and npos +
// 1 wraps to 0, so the whole name is tested.
std::optional<Lang> langOf(const AssetEntry& entry) {
    for (const std::string& argument : entry.artArgs)
        if (auto lang = langFromCode(argument)) return lang;
    const std::string name = entry.file.substr(entry.file.find('/') + 1);
    if (name.rfind("kor", 0) == 0) return Lang::Ko;
    if (name.rfind("jap", 0) == 0) return Lang::Ja;
    return std::nullopt;
}

void chequer(cairo_t* cr, Box box) {
    constexpr double kSquare = 10;
    for (double y = box.y; y < box.y + box.height; y += kSquare)
        for (double x = box.x; x < box.x + box.width; x += kSquare) {
            const bool dark = static_cast<int>((x - box.x) / kSquare + (y - box.y) / kSquare) % 2;
            cairo_set_source_rgb(cr, dark ? 0.8 : 0.92, dark ? 0.8 : 0.92, dark ? 0.8 : 0.92);
            cairo_rectangle(cr, x, y, std::min(kSquare, box.x + box.width - x),
                            std::min(kSquare, box.y + box.height - y));
            cairo_fill(cr);
        }
}

void drawCell(cairo_t* cr, const AssetEntry& entry, double left, double top) {
    const Box area{left + (kCell - kPicture) / 2.0, top + 6, kPicture, kPicture};
    chequer(cr, area);
    std::string caption = entry.file;
    try {
        const Image picture = drawArt(entry);
        // The 1.0 keeps small pictures at their own size. A 420 by 210 picture gets 0.5 and sits
        // 52.5 pixels below the area's top.
        const double scale = std::min({1.0, area.width / picture.width(), area.height / picture.height()});
        cairo_surface_t* surface = Canvas::surfaceOf(picture);
        cairo_save(cr);
        cairo_translate(cr, area.x + (area.width - picture.width() * scale) / 2,
                        area.y + (area.height - picture.height() * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(surface);
    } catch (const ArtError& error) {
        // The chequer is already painted, so a failed cell keeps it bare; the changed caption is
        // also what selects the red below.
        caption = entry.file + ": " + error.what();
    }
    TextStyle label;
    label.size = 15;
    label.smallest = 6;
    label.bold = false;
    label.colour = caption == entry.file ? palette::kInk : palette::kDanger;
    drawText(cr, Lang::En, caption, {left + 4, top + kPicture + 8, kCell - 8.0, kLabel - 4.0}, label);
}

}  // namespace

Image contactSheet(const AssetList& list, const std::string& folder, std::optional<Lang> only) {
    std::vector<const AssetEntry*> shown;
    for (const AssetEntry& entry : list.entries) {
        // The added slash keeps folder "ui" from matching "uikit/a.png".
        if (entry.kind != AssetEntry::Kind::Picture || entry.file.rfind(folder + "/", 0) != 0) continue;
        if (only && langOf(entry) && langOf(entry) != only) continue;
        shown.push_back(&entry);
    }
    // Rounds up: 7 pictures give 12 / 6 = 2 rows. An empty selection still gets one blank row, so
    // the canvas has a height.
    const int rows = std::max<int>(1, (static_cast<int>(shown.size()) + kColumns - 1) / kColumns);
    Canvas sheet(kColumns * kCell, rows * (kCell + 8));
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (std::size_t i = 0; i < shown.size(); ++i)
        drawCell(cr, *shown[i], static_cast<double>(i % kColumns) * kCell,
                 static_cast<double>(i / kColumns) * (kCell + 8));
    return sheet.image();
}
