// The rooms of stages 13 to 25: furniture, items, figures' poses, game-over scenes.

#include "tools/assetgen/art/late/LateArt.h"
#include "tools/assetgen/kit/ArtError.h"

#include <charconv>
#include <vector>

namespace late {

// Reads every argument from first onwards as whole numbers X,Y,W,H, with Y counted from the
// bottom: "10,20,30,40" becomes x 10, top up(60), 30 by 40. If first is past the last argument the
// result is empty.
std::vector<Box> boxArgs(const Canvas& canvas, const ArtCall& call, std::size_t first) {
    std::vector<Box> boxes;
    for (std::size_t i = first; i < call.args.size(); ++i) {
        int v[4] = {};
        const char* p = call.args[i].data();
        const char* end = p + call.args[i].size();
        for (int k = 0; k < 4; ++k) {
            auto [next, error] = std::from_chars(p, end, v[k]);
            // The end test comes before the comma test, so next is never read past the text. A
            // missing, overflowing or space-led number also throws, since from_chars skips no
            // blanks.
            if (error != std::errc() || (k < 3 && (next == end || *next != ',')))
                throw ArtError("argument '" + call.args[i] + "' of drawing '" + call.entry.art + "' is not X,Y,W,H");
            p = next + (k < 3 ? 1 : 0);
        }
        boxes.push_back(
            {static_cast<double>(v[0]), canvas.up(v[1] + v[3]), static_cast<double>(v[2]), static_cast<double>(v[3])});
    }
    return boxes;
}

}  // namespace late

namespace {

// Copies the parts one after another, keeping their order and any duplicates.
template <typename T>
std::vector<T> joined(std::initializer_list<std::span<const T>> parts) {
    std::vector<T> all;
    for (std::span<const T> part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

std::span<const Art> lateRoomArt() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    static const std::vector<Art> all =
        joined<Art>({late::itemArt(), late::swingRoomArt(), late::haircutArt(), late::safeArt(), late::handGameArt(),
                     late::oneTapArt(), late::endingArt(), late::variantArt(), late::resultArt(), late::previewArt(),
                     late::poseArt()});
    return all;
}

std::span<const Words> lateRoomWords() {
    static const std::vector<Words> all =
        joined<Words>({late::handGameWords(), late::endingWords(), late::variantWords(), late::resultWords()});
    return all;
}
