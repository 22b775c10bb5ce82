#include "tools/assetgen/art/late/LateArt.h"

namespace late {

std::span<const Art> variantArt() {
    return {};
}

}  // namespace late
