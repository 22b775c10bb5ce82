#include "tools/assetgen/art/late/LateArt.h"

namespace late {

std::span<const Art> safeArt() {
    return {};
}

}  // namespace late
