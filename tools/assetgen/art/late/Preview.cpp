// The stage grid's previews: each a small scene put
// together from the room's own pictures, read from the list by file name
// and drawn by the same code the room gets them from, so a preview never
// drifts from its room.

#include "tools/assetgen/AssetList.h"
#include "tools/assetgen/art/late/LateArt.h"
#include "tools/assetgen/art/late/Shapes.h"
#include "tools/assetgen/kit/ArtCall.h"
#include "tools/assetgen/kit/ArtError.h"

#include <map>
#include <span>
#include <string>

namespace late {

namespace {

// One picture of the room in the preview: its top-left corner there and the
// scale it is shown at; `mirror` flips it as the room does.
struct Piece {
    const char* file;
    double x;
    double y;
    double scale;
    bool mirror = false;
};

// A hand-placed scene: its pieces are already in the preview's own points, with y running down.
// The span only points at a table, so that table must outlive the entry, as the constexpr arrays
// below do.
struct RoomPreview {
    int stage;
    double floorY;  // where the floor starts, from the top
    std::span<const Piece> pieces;
};

// A picture placed as the room places it: its bottom-left corner in the
// game's points.
struct RoomPiece {
    const char* file;
    double x;
    double y;
};

// A room seen whole or in part: the game's points from `bottom` up, at
// `scale`, the room's width centred in the preview.
struct RoomView {
    int stage;
    // The room height that lands on the preview's bottom edge. A picture starting below it is cut
    // off there: pipe1 of stage 11, at y 10 with bottom 250 and scale 0.4, begins 96 points under
    // the edge.
    double bottom;
    double scale;
    // In rooms that show Stage/line.png this equals that picture's y in the room's table, as 450
    // in both for stage 1. Change the two together, or the floor colour and the line part.
    double lineHeight;  // the floor line, in the game's points; 0: none
    std::span<const RoomPiece> pieces;
};

// Pieces are painted in table order, so a later one covers an earlier one where they overlap.
constexpr Piece kStage13[] = {
    {"Stage/money.png", 263, 0, 0.45},      {"Stage/swingbar2.png", 0, 34, 0.875},
    {"Stage/swingstone.png", 205, 66, 0.8}, {"Stage/swingstone.png", 305, 66, 0.8},
    {"Stage/tree1.png", 40, 22, 0.42},      {"ItemInven/item4.png", 470, 142, 0.6},
};
constexpr Piece kStage14[] = {
    {"Stage/sadari5.png", 206, 12, 0.3},      {"Stage/wifeface.png", 196, 200, 0.4},
    {"Stage/money.png", 264, 205, 0.45},      {"Stage/wifeface.png", 330, 200, 0.4},
    {"Stage/menumangchi.png", 450, 110, 1.1},
};
constexpr Piece kStage15[] = {
    {"Stage/bigtree.png", 20, 0, 0.4},
    {"Stage/money.png", 430, 112, 0.6},
    {"Stage/snake2-1.png", 300, 110, 0.55},
    {"Stage/goldpiri.png", 190, 200, 0.7},
};
constexpr Piece kStage16[] = {
    {"Stage/acja1.png", 60, 30, 0.5},     {"Stage/acja3.png", 380, 30, 0.5},   {"Stage/mangchi.png", 240, 120, 0.6},
    {"Stage/mangchi.png", 280, 120, 0.6}, {"Stage/money.png", 470, 160, 0.55},
};
// The second pair of pipes stands 130 points right of the first and 30 higher, with the same 250
// points between the tops of its two pieces. The negative y values start pipe2 above the preview,
// so its upper part is cut off.
constexpr Piece kStage17[] = {
    {"Stage/pipe2.png", 300, -110, 0.4}, {"Stage/pipe1.png", 300, 140, 0.4},     {"Stage/pipe2.png", 430, -140, 0.4},
    {"Stage/pipe1.png", 430, 110, 0.4},  {"Stage/nampyunface.png", 90, 90, 0.8}, {"Stage/money.png", 370, 95, 0.55},
};
constexpr Piece kStage18[] = {
    {"Action/action5-1.png", 10, 20, 0.48}, {"Stage/mount.png", 120, 150, 0.55}, {"Stage/hosu1.png", 200, 60, 0.5},
    {"Stage/hairggang.png", 460, 160, 0.7}, {"Stage/money.png", 470, 20, 0.55},
};
constexpr Piece kStage19[] = {
    {"Stage/moneybar.png", 62, 206, 0.8},
    {"Stage/money.png", 330, 50, 0.8},
    {"Stage/heartx.png", 140, 110, 0.9},
};
constexpr Piece kStage20[] = {
    {"Stage/money.png", 263, 0, 0.45},       {"Stage/swingbar.png", 0, 34, 0.875},
    {"Stage/swingstone.png", 103, 66, 0.8},  {"Stage/swingstone.png", 409, 66, 0.8},
    {"Stage/hosu1.png", 100, 73, 0.45},      {"ItemInven/item4.png", 480, 142, 0.6},
    {"Action/action4-3.png", 240, 105, 0.5},
};
constexpr Piece kStage21[] = {
    {"Stage/gumgo1.png", 225, 30, 0.55},
    {"Stage/wardrobe1.png", 90, 16, 0.42},
    {"Action/action16-1.png", 400, 60, 0.5},
};
constexpr Piece kStage22[] = {
    {"Stage/sane1.png", 220, 40, 0.6},        {"Action/action26-1.png", 60, 36, 0.43},
    {"Action/action27-1.png", 370, 36, 0.43}, {"Action/action27-5.png", 370, 36, 0.43},
    {"Stage/money.png", 262, 160, 0.5},       {"Stage/kaizibutton.png", 150, 206, 0.45},
};
constexpr Piece kStage23[] = {
    {"Stage/spiderhand.png", 0, 0, 0.8},
    {"Stage/money.png", 330, 110, 0.6},
    {"Stage/wifemoney1.png", 400, 130, 0.55},
};
constexpr Piece kStage24[] = {
    {"Stage/teleport3.png", 60, 30, 0.5},     {"Action/action20-2.png", 50, 70, 0.5},
    {"Action/action21.png", 150, 70, 0.5},    {"Stage/money.png", 320, 110, 0.6},
    {"Stage/wifemoney1.png", 400, 140, 0.55},
};
constexpr Piece kStage25[] = {
    {"Stage/cuton1.png", 136, 0, 0.45},  {"Action/action22.png", 350, 60, 0.52},
    {"Stage/angry4.png", 440, 30, 0.5},  {"Action/action28-3.png", 160, 60, 0.52},
    {"Stage/money.png", 60, 196, 0.45},  {"Stage/money.png", 110, 206, 0.45},
    {"Stage/money.png", 300, 206, 0.45}, {"Stage/money.png", 470, 200, 0.45},
};

constexpr RoomPiece kRoom1[] = {
    {"Stage/wardrobe1.png", 70, 366},
    {"Stage/canddage.png", 26, 188},
    {"Stage/can1.png", 534, 216},
    {"Stage/line.png", 0, 450},
};
constexpr RoomPiece kRoom2[] = {
    {"Intro/mousebackground1.png", 0, 0},
    {"Stage/money.png", 33, 910},
    {"Stage/nampyunface.png", 270, 175},
    {"Stage/movebutton.png", 0, 0},
};
constexpr RoomPiece kRoom3[] = {
    {"Stage/line.png", 0, 380},      {"Stage/cleangi.png", 26, 342}, {"Stage/jipge.png", 484, 360},
    {"Stage/apjung5.png", 235, 212}, {"Stage/money.png", 537, 248},
};
constexpr RoomPiece kRoom4[] = {
    {"Stage/sadari0.png", 105, 226},       {"Stage/sadaributton1.png", 75, 878}, {"Stage/sadaributton2.png", 287, 878},
    {"Stage/sadaributton3.png", 499, 878}, {"Stage/wifeface.png", 61, 176},      {"Stage/money.png", 284, 180},
    {"Stage/wifeface.png", 485, 176},
};
constexpr RoomPiece kRoom5[] = {
    {"Stage/line.png", 0, 440},
    {"Stage/bigtree.png", 30, 398},
    {"Stage/dut1.png", 447, 321},
    {"Stage/money.png", 525, 238},
};
constexpr RoomPiece kRoom6[] = {
    {"Stage/money.png", 283, 300},
    {"Stage/heartx.png", 279, 130},
    {"Stage/moneybar.png", 20, 66},
};
constexpr RoomPiece kRoom7[] = {
    {"Stage/line.png", 0, 380},    {"Stage/warningbell1.png", 156, 789}, {"Stage/sab.png", 240, 354},
    {"Stage/money.png", 537, 248}, {"Stage/bigstone.png", 560, 342},
};
constexpr RoomPiece kRoom8[] = {
    {"Stage/line.png", 0, 500},
    {"Stage/money.png", 537, 338},
    {"Stage/bigtree.png", 10, 467},
    {"Stage/snake1-1.png", 318, 236},
};
constexpr RoomPiece kRoom9[] = {
    {"Stage/line.png", 0, 380},
    {"Stage/menu.png", 165, 255},
};
constexpr RoomPiece kRoom10[] = {
    {"Intro/mousebackground2.png", 0, 0},
    {"Stage/moneymouse.png", 274, 910},
    {"Stage/nampyunface2.png", 585, 200},
    {"Stage/movebutton.png", 0, 0},
};
constexpr RoomPiece kRoom11[] = {
    {"Stage/pipe1.png", 400, 10},
    {"Stage/pipe2.png", 400, 736},
    {"Stage/money.png", 554, 565},
    {"Stage/nampyunface.png", 80, 545},
};
constexpr RoomPiece kRoom12[] = {
    {"Stage/line.png", 0, 500},        {"Stage/beehouse.png", 249, 832}, {"Stage/mangto1.png", 390, 390},
    {"ItemInven/item21.png", 84, 290}, {"Stage/money.png", 526, 243},
};

// The lookup searches kPreviews before this table and stops at the first match, so a stage listed
// in both would show only its hand-placed scene.
constexpr RoomView kViews[] = {
    {1, 170, 0.38, 450, kRoom1}, {2, 0, 0.22, 0, kRoom2},   {3, 190, 0.48, 380, kRoom3}, {4, 160, 0.3, 0, kRoom4},
    {5, 200, 0.36, 440, kRoom5}, {6, 40, 0.5, 0, kRoom6},   {7, 190, 0.32, 380, kRoom7}, {8, 220, 0.32, 500, kRoom8},
    {9, 200, 0.7, 380, kRoom9},  {10, 0, 0.22, 0, kRoom10}, {11, 250, 0.4, 0, kRoom11},  {12, 220, 0.3, 500, kRoom12},
};

constexpr RoomPreview kPreviews[] = {
    {13, 200, kStage13}, {14, 228, kStage14}, {15, 200, kStage15}, {16, 190, kStage16}, {17, 250, kStage17},
    {18, 200, kStage18}, {19, 250, kStage19}, {20, 200, kStage20}, {21, 205, kStage21}, {22, 200, kStage22},
    {23, 200, kStage23}, {24, 200, kStage24}, {25, 205, kStage25},
};

// Reads the list on first use and keeps it until the program ends. If the load throws, the static
// stays uninitialised and the next call tries again.
const AssetList& theList() {
    static const AssetList list = [] {
        std::string problem;
        auto loaded = loadAssetList(STASH_ASSET_LIST, problem);
        if (!loaded) throw ArtError("the previews cannot read the list: " + problem);
        return *loaded;
    }();
    return list;
}

// Turns an unknown name into an error that gives the file, so a mistyped table entry stops the
// drawing instead of leaving a hole in the scene.
const AssetEntry& listed(const char* file) {
    const AssetEntry* entry = theList().find(file);
    if (!entry) throw ArtError(std::string("the preview names ") + file + ", which the list does not have");
    return *entry;
}

// The pack's picture `file`, painted once for all the previews that show it.
const Image& painted(const char* file) {
    // A std::map keeps its elements in place as others are added, so the references handed out
    // here stay valid for the rest of the run.
    static std::map<std::string, Image> done;
    auto found = done.find(file);
    if (found == done.end()) found = done.emplace(file, drawArt(listed(file))).first;
    return found->second;
}

// The listed picture `file`, drawn as the pack draws it, at (x, y) and `scale`.
void drawListed(cairo_t* cr, const Piece& piece) {
    const Image& image = painted(piece.file);
    cairo_surface_t* surface = Canvas::surfaceOf(image);
    cairo_save(cr);
    // Translate first, then scale: x and y stay in preview points and only the picture shrinks.
    // Reversed, a piece at x 300 with scale 0.4 would land at 120.
    cairo_translate(cr, piece.x, piece.y);
    cairo_scale(cr, piece.scale, piece.scale);
    if (piece.mirror) {
        // Inside the scale, so the width is in the picture's own pixels. Point px goes to width -
        // px, which flips the picture within the same box; without the shift it would land to the
        // left of x.
        cairo_translate(cr, image.width(), 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_set_source_surface(cr, surface, 0, 0);
    // The filter belongs to the source pattern, and setting a source replaces that pattern, so
    // this has to follow cairo_set_source_surface.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

// "roompreview N": stage N's room in small: its wall and floor and the
// pictures a player meets there first. Stages 1 to 12 are seen as their
// rooms place them; 13 to 25 are put together closer, so the top of the
// room and its floor fit in one strip.
void drawRoomPreview(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const int stage = call.number(0);
    // Layers go down as wall, floor, floor line, pieces, frame, so a piece that crosses the floor
    // line hides it.
    for (const RoomPreview& preview : kPreviews) {
        if (preview.stage != stage) continue;
        cairo_rectangle(cr, 0, 0, W, H);
        setColour(cr, palette::kWall);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, preview.floorY, W, H - preview.floorY);
        setColour(cr, palette::kFloor);
        cairo_fill(cr);
        strokeLine(cr, {0, preview.floorY}, {W, preview.floorY}, 3, darker(palette::kFloor, 0.3));
        for (const Piece& piece : preview.pieces)
            drawListed(cr, piece);
        // Set in by half the line width, so the 3-point frame lies wholly inside the picture. It
        // comes last to cover pieces that run to the edge.
        cairo_rectangle(cr, 1.5, 1.5, W - 3, H - 3);
        setColour(cr, palette::kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        return;
    }
    for (const RoomView& view : kViews) {
        if (view.stage != stage) continue;
        // The room is 640 points wide. At stage 6's scale of 0.5 it takes 320, and half of what is
        // left of W goes on each side.
        const double offset = (W - 640 * view.scale) / 2;
        cairo_rectangle(cr, 0, 0, W, H);
        setColour(cr, palette::kWall);
        cairo_fill(cr);
        if (view.lineHeight > 0) {
            // Room heights count up from the bottom while cairo counts down from the top, hence
            // the subtraction from H. For stage 9 that is (380 - 200) * 0.7, so the floor starts
            // 126 points above the lower edge.
            const double floorY = H - (view.lineHeight - view.bottom) * view.scale;
            cairo_rectangle(cr, 0, floorY, W, H - floorY);
            setColour(cr, palette::kFloor);
            cairo_fill(cr);
        }
        for (const RoomPiece& piece : view.pieces) {
            // The listed height turns the bottom-left corner into the top-left one drawListed
            // wants. It has to agree with the height of the painted picture, or the picture's foot
            // misses its place.
            const double height = listed(piece.file).height;
            // For stage 9's menu.png at y 255 the lower edge comes out (255 - 200) * 0.7 = 38.5
            // points above the preview's, whatever the picture's height.
            drawListed(cr, {piece.file, offset + piece.x * view.scale,
                            H - (piece.y + height - view.bottom) * view.scale, view.scale});
        }
        cairo_rectangle(cr, 1.5, 1.5, W - 3, H - 3);
        setColour(cr, palette::kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        return;
    }
    // Reached when neither table has the stage, such as 0 or 26; nothing has been drawn by then.
    throw ArtError("no room preview for stage " + call.arg(0));
}

constexpr Art kArt[] = {
    {"roompreview", drawRoomPreview},
};

}  // namespace

std::span<const Art> previewArt() {
    return kArt;
}

}  // namespace late
