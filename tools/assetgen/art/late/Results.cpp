#include "tools/assetgen/art/late/LateArt.h"

namespace late {

std::span<const Art> resultArt() {
    return {};
}

}  // namespace late
