// The mazes' and the ladders' pictures: the walls, columns and rungs the
// stages test the face against are where the pictures show them.

#include "platform/Geometry.h"
#include "stages/ChaseWalls.h"
#include "stages/LadderRungs.h"
#include "tools/assetgen/Png.h"
#include "tools/assetgen/kit/Style.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kPack = STASH_ASSET_DIR;

// A failed read is an EXPECT because a function that returns a value can't use gtest's ASSERT. The
// caller then goes on with whatever the reader left in the image, so this failure comes first and
// explains the ones after it.
Image packPicture(const std::string& file) {
    Image image;
    EXPECT_TRUE(readPng(kPack / file, image)) << file;
    return image;
}

// The palette holds each channel as 0 to 1 and the picture as a byte, so 0.5 becomes 128 after
// rounding. The match is exact: a shade next to the wall's colour is no wall. The point is pulled
// into the picture first, so a wall that ends at x equal to the width is read in the last column.
bool isWall(const Image& image, int x, int y) {
    auto channel = [](double value) { return static_cast<std::uint8_t>(value * 255 + 0.5); };
    const Colour wall{channel(palette::kTrackWall.r), channel(palette::kTrackWall.g), channel(palette::kTrackWall.b)};
    return image.at(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1)) == wall;
}

struct Maze {
    const char* file;
    std::span<const ChaseWall> walls;
    std::vector<Point> open;  // on the way through, away from every wall
};

TEST(AssetPack, MazePicturesDrawTheWallsTheFaceBumpsInto) {
    // Walls and open points are pixels of the picture as they stand, with no offset as for the
    // ladders below.
    const std::vector<Maze> mazes{
        {"Intro/mousebackground1.png",
         kStage2Walls,
         {{300, 250}, {300, 420}, {520, 600}, {560, 760}, {40, 800}, {60, 1060}}},
        {"Intro/mousebackground2.png",
         kStage10Walls,
         {{320, 300}, {300, 420}, {600, 640}, {20, 660}, {30, 800}, {335, 930}, {335, 1030}}},
    };
    for (const Maze& maze : mazes) {
        Image image = packPicture(maze.file);
        for (const ChaseWall& wall : maze.walls) {
            EXPECT_TRUE(isWall(image, wall.x + wall.width / 2, wall.y + wall.height / 2))
                << maze.file << " wall at " << wall.x << "," << wall.y;
            // The far corner is x + width, y + height itself, one step past the last pixel counted
            // from x, and it must still be wall colour.
            EXPECT_TRUE(isWall(image, wall.x, wall.y) && isWall(image, wall.x + wall.width, wall.y + wall.height))
                << maze.file << " wall corners at " << wall.x << "," << wall.y;
        }
        for (Point p : maze.open)
            EXPECT_FALSE(isWall(image, int(p.x), int(p.y))) << maze.file << " at " << p.x << "," << p.y;
    }
}

TEST(AssetPack, LadderPicturesDrawTheRungsOfTheirVariant) {
    for (std::size_t variant = 0; variant < kLadderVariants.size(); ++variant) {
        // The place in kLadderVariants is the number in the file name: variant 0 is checked
        // against sadari0.png. Reordering the variants means renaming the pictures.
        std::string file = "Stage/sadari" + std::to_string(variant) + ".png";
        Image image = packPicture(file);
        for (int column : kLadderColumnX)
            EXPECT_TRUE(isWall(image, column - kLadderPictureX, kLadderBottomY - kLadderPictureY)) << file;
        for (std::size_t slot = 0; slot < kLadderRungs.size(); ++slot) {
            const LadderRung& rung = kLadderRungs[slot];
            // leftColumn counts from 1: a rung with leftColumn 1 joins kLadderColumnX[0] and [1],
            // and is looked for halfway between them. It can't be the last column, as the next one
            // is read too.
            int middle = (kLadderColumnX[rung.leftColumn - 1] + kLadderColumnX[rung.leftColumn]) / 2;
            EXPECT_EQ(isWall(image, middle - kLadderPictureX, rung.y - kLadderPictureY), kLadderVariants[variant][slot])
                << file << " rung " << slot + 1;
            // Twelve pixels off the rung's line must be clear whether the variant has the rung or
            // not, so a filled patch can't pass for a rung.
            EXPECT_FALSE(isWall(image, middle - kLadderPictureX, rung.y - kLadderPictureY - 12))
                << file << " below rung " << slot + 1;
        }
    }
}

}  // namespace
