// The rooms of stages 1 to 12: furniture, items, figures' poses, game-over scenes.

#include "tools/assetgen/kit/ArtCall.h"
#include "tools/assetgen/kit/Words.h"

std::span<const Art> earlyRoomArt() {
    return {};
}

std::span<const Words> earlyRoomWords() {
    return {};
}
