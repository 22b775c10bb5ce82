#include "stages/Stage14.h"

namespace {

// Drawn over the husband's way down, above the ladder's rungs.
constexpr SpriteLayout kFace[] = {
    {{"Stage/nampyunface4.png"}, {0, 0}, {0.5f, 0.5f}, 10, false},
};

// The broken rungs shown as the hammer smashes them; the last one stays.
constexpr std::array<SpriteLayout, 12> rungCovers() {
    std::array<SpriteLayout, 12> covers{};
    for (std::size_t slot = 0; slot < covers.size(); ++slot) {
        const LadderRung& rung = kLadderRungs[slot];
        const float x = rung.leftColumn == 1 ? 114 : 326;
        covers[slot] = {{"Stage/garige.png"}, {x, static_cast<float>(rung.y)}, {0, 0.5f}, 5, false};
    }
    return covers;
}
constexpr std::array<SpriteLayout, 12> kRungCovers = rungCovers();

constexpr RoomSprites kRoomSprites[] = {
    {RoomPlace::AfterHud, kLadderRoomTop},
    {RoomPlace::AfterHud, kFace},
    {RoomPlace::AfterHud, kLadderRoomBottom},
    {RoomPlace::AfterHud, kRungCovers},
};

const LadderLayout kLayout{
    .frame = {.number = 14, .titleX = 47, .menuCoverZ = 52, .usesItemFullFlag = false, .room = kRoomSprites},
    .rigged = true,
};

}  // namespace

Stage14::Stage14() : LadderStage(kLayout) {}

std::unique_ptr<Stage14> Stage14::createScene() {
    return buildNode<Stage14>();
}
