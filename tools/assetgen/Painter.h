#pragma once

#include "tools/assetgen/AssetList.h"
#include "tools/assetgen/Png.h"

// What the maze walls and the ladder's columns and rungs are drawn in.
inline constexpr Colour kWallColour{52, 44, 64, 255};

// The card's colour for a file: one per folder, so a screen shows at a glance
// where each piece comes from.
Colour folderColour(const std::string& file);

// The placeholder picture of a listed file, its own name written on it.
Image paintPicture(const AssetEntry& entry);
