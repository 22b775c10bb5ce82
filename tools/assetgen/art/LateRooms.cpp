// The rooms of stages 13 to 25: furniture, items, figures' poses, game-over scenes.

#include "tools/assetgen/kit/ArtCall.h"
#include "tools/assetgen/kit/Words.h"

std::span<const Art> lateRoomArt() {
    return {};
}

std::span<const Words> lateRoomWords() {
    return {};
}
