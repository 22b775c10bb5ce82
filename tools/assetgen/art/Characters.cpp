// The people and creatures of the game, each on its pose rows.

#include "tools/assetgen/kit/ArtCall.h"

std::span<const Art> characterArt() {
    return {};
}
