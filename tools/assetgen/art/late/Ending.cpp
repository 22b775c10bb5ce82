#include "tools/assetgen/art/late/LateArt.h"

namespace late {

std::span<const Art> endingArt() {
    return {};
}

}  // namespace late

namespace late {
std::span<const Words> endingWords() {
    return {};
}
std::span<const Words> variantWords() {
    return {};
}
std::span<const Words> resultWords() {
    return {};
}
}  // namespace late
