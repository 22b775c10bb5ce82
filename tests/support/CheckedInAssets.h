#pragma once

#include "tools/assetgen/AssetList.h"

// The asset list the build draws and synthesizes the pack from, read once;
// a list that cannot be read fails the test that asked for it.
const AssetList& checkedInList();
