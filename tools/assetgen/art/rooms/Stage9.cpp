// Stage 9: the menu card of this stage alone, where the retry button leads
// on to the next stage. The picture lies over the whole card and draws only
// that button, exactly over the retry button of the card beneath.

#include "tools/assetgen/art/rooms/RoomKit.h"
#include "tools/assetgen/art/rooms/Rooms.h"
#include "tools/assetgen/kit/Text.h"
#include "tools/assetgen/kit/Words.h"

namespace rooms {

namespace {

// The retry button on the card, from its bottom left: 307, 150, 122 x 110.
constexpr double kLeft = 307, kBottom = 150, kWidth = 122, kHeight = 110;

}  // namespace

void drawNextButton(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const Box box{kLeft, canvas.up(kBottom + kHeight), kWidth, kHeight};
    drawButton(cr, box, palette::kGo, Press::Released);
    const Box face = buttonFace(box, Press::Released);
    // an arrow on to the next door
    const double cx = face.x + face.width / 2, cy = face.y + face.height * 0.32, s = face.height * 0.2;
    cairo_move_to(cr, cx - s * 1.3, cy - s * 0.45);
    cairo_line_to(cr, cx, cy - s * 0.45);
    cairo_line_to(cr, cx, cy - s);
    cairo_line_to(cr, cx + s * 1.3, cy);
    cairo_line_to(cr, cx, cy + s);
    cairo_line_to(cr, cx, cy + s * 0.45);
    cairo_line_to(cr, cx - s * 1.3, cy + s * 0.45);
    cairo_close_path(cr);
    fillShape(cr, palette::kWhite, 2.5);
    TextStyle label;
    label.size = face.height * 0.24;
    label.smallest = face.height * 0.12;
    label.colour = palette::kWhite;
    label.outline = palette::kInk;
    drawText(cr, call.lang, words("menu.next", call.lang),
             {face.x + 6, face.y + face.height * 0.56, face.width - 12, face.height * 0.42}, label);
}

}  // namespace rooms
