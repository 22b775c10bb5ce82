#include "tools/assetgen/art/late/LateArt.h"

namespace late {

std::span<const Art> oneTapArt() {
    return {};
}

}  // namespace late
