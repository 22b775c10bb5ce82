// The two mazes and the six ladders: their walls, columns and rungs are the
// tables the stages test the face against, painted pixel for pixel in the
// wall colour; the floor and the light around them are free.

#include "stages/ChaseWalls.h"
#include "stages/LadderRungs.h"
#include "tools/assetgen/art/rooms/RoomKit.h"
#include "tools/assetgen/art/rooms/Rooms.h"
#include "tools/assetgen/kit/ArtError.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>

namespace rooms {

namespace {

// Game rows bottom..top and columns left..right, inclusive, as exact pixels.
void wallPixels(Canvas& canvas, int left, int bottom, int right, int top) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(cr, left, canvas.height() - 1 - top, right - left + 1, top - bottom + 1);
    setColour(cr, palette::kTrackWall);
    cairo_fill(cr);
    cairo_restore(cr);
}

struct Span {
    int left, bottom, right, top;
};

Span clamped(const Canvas& canvas, const ChaseWall& wall) {
    return {std::clamp(wall.x, 0, canvas.width() - 1), std::clamp(wall.y, 0, canvas.height() - 1),
            std::clamp(wall.x + wall.width, 0, canvas.width() - 1),
            std::clamp(wall.y + wall.height, 0, canvas.height() - 1)};
}

}  // namespace

void drawMaze(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const int stage = call.number(0);
    if (stage != 2 && stage != 10) throw ArtError("the mazes are those of stages 2 and 10");
    std::span<const ChaseWall> walls = stage == 2 ? std::span<const ChaseWall>(kStage2Walls) : kStage10Walls;
    // the floor of the corridors: warm tiles
    setColour(cr, hex(0xf3e2c4));
    cairo_paint(cr);
    for (int x = 0; x < canvas.width(); x += 40)
        for (int y = (x / 40) % 2 * 40; y < canvas.height(); y += 80) {
            cairo_rectangle(cr, x, y, 40, 40);
            setColour(cr, hex(0xead5b2));
            cairo_fill(cr);
        }
    // a soft shadow down and right of every wall
    for (const ChaseWall& wall : walls) {
        const Span s = clamped(canvas, wall);
        cairo_rectangle(cr, s.left + 8, canvas.height() - 1 - s.top + 8, s.right - s.left + 1, s.top - s.bottom + 1);
        setColour(cr, palette::kInk, 0.22);
        cairo_fill(cr);
    }
    for (const ChaseWall& wall : walls) {
        const Span s = clamped(canvas, wall);
        wallPixels(canvas, s.left, s.bottom, s.right, s.top);
    }
    // the light on the top of each wall, clear of its corners
    for (const ChaseWall& wall : walls) {
        const Span s = clamped(canvas, wall);
        if (s.right - s.left < 20 || s.top - s.bottom < 20) continue;
        cairo_rectangle(cr, s.left + 6, canvas.height() - 1 - s.top + 4, s.right - s.left - 12, 5);
        setColour(cr, lighter(palette::kTrackWall, 0.25));
        cairo_fill(cr);
    }
}

void drawLadder(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const int variant = call.number(0);
    if (variant < 0 || variant >= static_cast<int>(kLadderVariants.size()))
        throw ArtError("no ladder variant " + std::to_string(variant));
    constexpr int kLine = 8;
    // a paper board behind the ladder
    roundedRect(cr, {4, 4, canvas.width() - 8.0, canvas.height() - 8.0}, 24);
    setColour(cr, palette::kPaper, 0.85);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kInk, 0.4);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    auto columnX = [](int column) { return kLadderColumnX[column - 1] - kLadderPictureX; };
    for (int column = 1; column <= 3; ++column)
        wallPixels(canvas, columnX(column) - kLine / 2, 0, columnX(column) + kLine / 2 - 1, canvas.height() - 1);
    const LadderRungSet& present = kLadderVariants[variant];
    for (std::size_t slot = 0; slot < kLadderRungs.size(); ++slot) {
        if (!present[slot]) continue;
        const LadderRung& rung = kLadderRungs[slot];
        const int y = rung.y - kLadderPictureY;
        wallPixels(canvas, columnX(rung.leftColumn), y - kLine / 2, columnX(rung.leftColumn + 1) - 1,
                   y + kLine / 2 - 1);
        // brass rivets where the rung meets its columns
        for (int end : {rung.leftColumn, rung.leftColumn + 1}) {
            cairo_arc(cr, columnX(end), canvas.height() - y, 6, 0, 2 * std::numbers::pi);
            fillFlat(cr, palette::kGold, 1.5);
        }
    }
}

}  // namespace rooms
