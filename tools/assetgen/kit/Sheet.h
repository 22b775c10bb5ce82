#pragma once

#include "tools/assetgen/AssetList.h"
#include "tools/assetgen/Png.h"
#include "tools/assetgen/kit/Lang.h"

#include <optional>
#include <string>

// A contact sheet of one folder's pictures, each shrunk into a cell over a
// chequered ground (so transparency shows) with its file name under it.
// With `only`, the pictures of that language (and those without a language);
// a drawing that fails shows its error in red in its cell.
Image contactSheet(const AssetList& list, const std::string& folder, std::optional<Lang> only);
