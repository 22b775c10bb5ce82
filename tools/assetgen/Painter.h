#pragma once

#include "tools/assetgen/AssetList.h"
#include "tools/assetgen/Png.h"

// What the maze walls and the ladder's columns and rungs are drawn in.
inline constexpr Colour kWallColour{52, 44, 64, 255};

// The card's colour for a file: one per folder, so a screen shows at a glance
// where each piece comes from.
Colour folderColour(const std::string& file);

// The picture of a listed file: its drawing from the catalogue ("art"), one
// of the simple drawings, or the fallback name card with its own file name
// written on it for a picture not drawn yet. Throws ArtError when a drawing
// cannot be made as listed.
Image paintPicture(const AssetEntry& entry);
