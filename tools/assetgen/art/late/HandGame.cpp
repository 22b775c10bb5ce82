#include "tools/assetgen/art/late/LateArt.h"

namespace late {

std::span<const Art> handGameArt() {
    return {};
}

}  // namespace late
