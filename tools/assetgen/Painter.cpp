#include "tools/assetgen/Painter.h"

#include "stages/ChaseWalls.h"
#include "stages/LadderRungs.h"
#include "stages/SafeCode.h"
#include "tools/assetgen/Font.h"
#include "tools/assetgen/kit/ArtCall.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>

namespace {

constexpr Colour kInk{24, 24, 32, 255};
constexpr Colour kDarkFill{14, 14, 16, 255};
constexpr Colour kDarkBorder{46, 46, 52, 255};
constexpr Colour kDarkInk{112, 112, 120, 255};
constexpr Colour kLabelBacking{245, 242, 230, 255};
constexpr Colour kClear{0, 0, 0, 0};
constexpr Colour kGold{236, 186, 40, 255};
constexpr Colour kGoldEdge{160, 112, 10, 255};
// Labels grow with the picture, but not past this.
constexpr int kLargestScale = 6;
// Below this size a picture gets a 1-pixel border, to leave room for its name.
constexpr int kSmallPicture = 32;

struct FolderColour {
    std::string_view folder;
    Colour colour;
};

constexpr std::array<FolderColour, 11> kFolderColours{{
    {"Intro", {150, 190, 232, 255}},
    {"Button", {250, 200, 92, 255}},
    {"Description", {178, 220, 158, 255}},
    {"GameOver", {232, 124, 120, 255}},
    {"GetItem", {198, 170, 232, 255}},
    {"Item", {240, 170, 200, 255}},
    {"ItemInven", {250, 230, 140, 255}},
    {"Stageimage", {158, 212, 210, 255}},
    {"popup", {226, 200, 168, 255}},
    {"Stage", {176, 204, 142, 255}},
    {"Action", {240, 178, 128, 255}},
}};

Colour darker(Colour c) {
    return {static_cast<std::uint8_t>(c.r * 3 / 5), static_cast<std::uint8_t>(c.g * 3 / 5),
            static_cast<std::uint8_t>(c.b * 3 / 5), c.a};
}

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Label {
    std::vector<std::string> lines;
    int scale = 0;  // 0: nothing fits
    bool turned = false;
};

// Cuts text into lines of at most perLine characters.
std::vector<std::string> wrap(const std::string& text, int perLine) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size(); at += perLine)
        lines.push_back(text.substr(at, perLine));
    return lines;
}

int largestScale(const std::vector<std::string>& lines, int across, int along) {
    int scale = kLargestScale;
    while (scale > 0 && (textWidth(lines, scale) > along || textHeight(lines, scale) > across))
        --scale;
    return scale;
}

// Lines of the text that fit at scale 1 when wrapped, or nothing.
std::vector<std::string> wrapped(const std::string& text, int across, int along) {
    int perLine = (along + 1) / kCellWidth, lines = (across + 1) / kCellHeight;
    if (perLine <= 0 || lines <= 0 || static_cast<int>(text.size()) > perLine * lines) return {};
    return wrap(text, perLine);
}

// The most of the file name that fits, as large as it fits: the whole path,
// the path over two lines, the bare name, then the same wrapped, and in the
// smallest pictures the end of the name.
Label fitLabel(const std::string& file, int width, int height) {
    auto slash = file.rfind('/');
    std::string folder = file.substr(0, slash + 1), name = file.substr(slash + 1);
    std::string stem = name.substr(0, name.rfind('.'));
    Label best;
    auto consider = [&](std::vector<std::string> lines) {
        if (lines.empty()) return;
        for (bool turned : {false, true}) {
            if (turned && height <= width) continue;
            int along = turned ? height : width, across = turned ? width : height;
            int scale = largestScale(lines, across, along);
            if (scale > best.scale) best = {lines, scale, turned};
        }
    };
    consider({file});
    consider({folder, name});
    if (best.scale > 0) return best;
    consider({name});
    if (best.scale > 0) return best;
    for (const std::string& text : {file, name, stem}) {
        for (bool turned : {false, true}) {
            if (turned && height <= width) continue;
            consider(wrapped(text, turned ? width : height, turned ? height : width));
        }
        if (best.scale > 0) return best;
    }
    int perLine = (width + 1) / kCellWidth, lines = (height + 1) / kCellHeight;
    if (perLine > 0 && lines > 0) {
        std::size_t keep = std::min(stem.size(), std::size_t(perLine) * lines);
        consider(wrap(stem.substr(stem.size() - keep), perLine));
    }
    return best;
}

void writeLabel(Image& image, const std::string& file, Area area, Colour ink, bool backed) {
    Label label = fitLabel(file, area.width, area.height);
    if (label.scale == 0) return;
    int along = textWidth(label.lines, label.scale), across = textHeight(label.lines, label.scale);
    int width = label.turned ? across : along, height = label.turned ? along : across;
    int x = area.x + (area.width - width) / 2, y = area.y + (area.height - height) / 2;
    if (backed) image.fill(x - 3, y - 3, width + 6, height + 6, kLabelBacking);
    drawText(image, label.lines, x, y, label.scale, label.turned, ink);
}

void frame(Image& image, Area area, int border, Colour fill, Colour edge) {
    image.fill(area.x, area.y, area.width, area.height, edge);
    image.fill(area.x + border, area.y + border, area.width - 2 * border, area.height - 2 * border, fill);
}

int borderFor(int width, int height) {
    return std::min(width, height) < kSmallPicture ? 1 : 2;
}

Area inside(Area area, int border) {
    return {area.x + border, area.y + border, area.width - 2 * border, area.height - 2 * border};
}

// The walls as the face meets them: both edges of a wall count, so a wall
// covers x .. x + width; a wall past the picture's edge shows on that edge.
void drawWalls(Image& image, std::span<const ChaseWall> walls) {
    for (const ChaseWall& wall : walls) {
        int left = std::clamp(wall.x, 0, image.width() - 1),
            right = std::clamp(wall.x + wall.width, 0, image.width() - 1);
        int bottom = std::clamp(wall.y, 0, image.height() - 1),
            top = std::clamp(wall.y + wall.height, 0, image.height() - 1);
        image.fill(left, bottom, right - left + 1, top - bottom + 1, kWallColour);
    }
}

Image paintMaze(const AssetEntry& entry, Colour fill) {
    Image image(entry.width, entry.height, fill);
    if (entry.maze == 2)
        drawWalls(image, kStage2Walls);
    else
        drawWalls(image, kStage10Walls);
    // Above the walls of both mazes, under the top of the screen.
    writeLabel(image, entry.file, {12, entry.height - 84, entry.width - 24, 64}, kInk, true);
    return image;
}

// The columns and the rungs as the face walks them: each line is centred on
// the face's path, in the picture's own pixels.
Image paintLadder(const AssetEntry& entry, Colour fill) {
    constexpr int kLine = 8;
    Image image(entry.width, entry.height, fill);
    auto columnX = [](int column) { return kLadderColumnX[column - 1] - kLadderPictureX; };
    for (int column = 1; column <= 3; ++column)
        image.fill(columnX(column) - kLine / 2, 0, kLine, entry.height, kWallColour);
    const LadderRungSet& present = kLadderVariants[entry.ladder];
    for (std::size_t slot = 0; slot < kLadderRungs.size(); ++slot) {
        if (!present[slot]) continue;
        const LadderRung& rung = kLadderRungs[slot];
        int left = columnX(rung.leftColumn), right = columnX(rung.leftColumn + 1);
        image.fill(left, rung.y - kLadderPictureY - kLine / 2, right - left, kLine, kWallColour);
    }
    int topRung = kLadderRungs.front().y - kLadderPictureY + kLine;
    writeLabel(image, entry.file, {8, topRung, entry.width - 16, entry.height - topRung}, kInk, true);
    return image;
}

// A ramp from red through yellow to green; the game shows a strip of it from
// the top, so the top and bottom rows carry nothing but the ramp.
Image paintColourBar(const AssetEntry& entry) {
    Image image(entry.width, entry.height, {});
    for (int x = 0; x < entry.width; ++x) {
        int step = entry.width > 1 ? x * 510 / (entry.width - 1) : 0;
        Colour c{static_cast<std::uint8_t>(std::min(255, 510 - step)), static_cast<std::uint8_t>(std::min(255, step)),
                 40, 255};
        image.fill(x, 0, 1, entry.height, c);
    }
    constexpr int kClearRows = 6;
    writeLabel(image, entry.file, {0, kClearRows, entry.width, entry.height - 2 * kClearRows}, kInk, false);
    return image;
}

// The safe's code in large digits, its own name under them: the clue a
// player of the placeholder game finds under the blanket.
Image paintSafeCode(const AssetEntry& entry, Colour fill) {
    Image image(entry.width, entry.height, fill);
    int border = borderFor(entry.width, entry.height);
    frame(image, {0, 0, entry.width, entry.height}, border, fill, darker(fill));
    std::string code;
    for (int digit : kSafeCode)
        code += static_cast<char>('0' + digit);
    const std::vector<std::string> lines{code};
    int nameHeight = entry.height / 4;
    Area digits = inside({0, nameHeight, entry.width, entry.height - nameHeight}, border);
    int scale = largestScale(lines, digits.height, digits.width);
    if (scale > 0) {
        int width = textWidth(lines, scale), height = textHeight(lines, scale);
        drawText(image, lines, digits.x + (digits.width - width) / 2, digits.y + (digits.height - height) / 2, scale,
                 false, kInk);
    }
    writeLabel(image, entry.file, inside({0, 0, entry.width, nameHeight}, border), kInk, false);
    return image;
}

// A gold disc filling the picture, its name across it: the money must stand
// out from the room's furniture at a glance.
Image paintCoin(const AssetEntry& entry) {
    Image image(entry.width, entry.height, kClear);
    const double cx = (entry.width - 1) / 2.0, cy = (entry.height - 1) / 2.0;
    const double radius = std::min(entry.width, entry.height) / 2.0;
    const double rim = std::max(2.0, radius / 8);
    for (int y = 0; y < entry.height; ++y) {
        const double dy = y - cy;
        for (int x = 0; x < entry.width; ++x) {
            const double distance = std::hypot(x - cx, dy);
            if (distance <= radius) image.fill(x, y, 1, 1, distance > radius - rim ? kGoldEdge : kGold);
        }
    }
    const int inset = static_cast<int>(radius * 0.3);
    writeLabel(image, entry.file, {inset, inset, entry.width - 2 * inset, entry.height - 2 * inset}, kInk, false);
    return image;
}

Image paintBoxes(const AssetEntry& entry, Colour fill) {
    Image image(entry.width, entry.height, kClear);
    for (const AssetBox& box : entry.boxes) {
        Area area{box.x, box.y, box.width, box.height};
        frame(image, area, borderFor(box.width, box.height), fill, darker(fill));
    }
    const AssetBox& first = entry.boxes.front();
    int border = borderFor(first.width, first.height);
    writeLabel(image, entry.file, inside({first.x, first.y, first.width, first.height}, border), kInk, false);
    return image;
}

Image paintCard(const AssetEntry& entry, Colour fill, Colour edge, Colour ink) {
    Image image(entry.width, entry.height, fill);
    int border = borderFor(entry.width, entry.height);
    Area whole{0, 0, entry.width, entry.height};
    frame(image, whole, border, fill, edge);
    writeLabel(image, entry.file, inside(whole, border), ink, false);
    return image;
}

}  // namespace

Colour folderColour(const std::string& file) {
    std::string_view folder(file.data(), std::min(file.find('/'), file.size()));
    for (const FolderColour& known : kFolderColours)
        if (known.folder == folder) return known.colour;
    return {200, 200, 200, 255};
}

Image paintPicture(const AssetEntry& entry) {
    Colour fill = folderColour(entry.file);
    switch (entry.drawing) {
    case AssetEntry::Drawing::Dark:
        return paintCard(entry, kDarkFill, kDarkBorder, kDarkInk);
    case AssetEntry::Drawing::Boxes:
        return paintBoxes(entry, fill);
    case AssetEntry::Drawing::Maze:
        return paintMaze(entry, fill);
    case AssetEntry::Drawing::Ladder:
        return paintLadder(entry, fill);
    case AssetEntry::Drawing::ColourBar:
        return paintColourBar(entry);
    case AssetEntry::Drawing::SafeCode:
        return paintSafeCode(entry, fill);
    case AssetEntry::Drawing::Coin:
        return paintCoin(entry);
    case AssetEntry::Drawing::Art:
        return drawArt(entry);
    case AssetEntry::Drawing::Plain:
        break;
    }
    return paintCard(entry, fill, darker(fill), kInk);
}
