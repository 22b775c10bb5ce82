#pragma once

#include "tools/assetgen/kit/ArtCall.h"
#include "tools/assetgen/kit/Style.h"
#include "tools/assetgen/kit/Words.h"

#include <span>
#include <vector>

// The drawings of stages 13 to 25, one table per file; art/LateRooms.cpp
// joins them into the module's one table.
namespace late {

std::span<const Art> itemArt();
std::span<const Art> swingRoomArt();
std::span<const Art> haircutArt();
std::span<const Art> safeArt();
std::span<const Art> handGameArt();
std::span<const Art> oneTapArt();
std::span<const Art> endingArt();
std::span<const Art> variantArt();
std::span<const Art> resultArt();
std::span<const Art> previewArt();
std::span<const Art> poseArt();

std::span<const Words> handGameWords();
std::span<const Words> endingWords();
std::span<const Words> variantWords();
std::span<const Words> resultWords();

// The boxes an entry lists as "X,Y,W,H" arguments (origin bottom left, as
// the game's points), turned into Cairo boxes on the canvas.
std::vector<Box> boxArgs(const Canvas& canvas, const ArtCall& call, std::size_t first);

}  // namespace late
