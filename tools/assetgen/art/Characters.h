#pragma once

#include "tools/assetgen/kit/ArtCall.h"

// The parts of characterArt(): the opening story's wife and door, the
// how-to-play popup's wife and hand.
std::span<const Art> storyArt();
std::span<const Art> howToPlayArt();
