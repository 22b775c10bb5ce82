#include "stages/StageCatalogue.h"

#include <array>

namespace {

using StageFactory = std::unique_ptr<Scene> (*)();

// Stage n is entry n - 1; a stage still missing from the game has no entry.
const std::array<StageFactory, 25> kStages{};

}  // namespace

std::unique_ptr<Scene> createStage(int number) {
    if (number < 1 || number > static_cast<int>(kStages.size())) return nullptr;
    StageFactory factory = kStages[number - 1];
    return factory ? factory() : nullptr;
}
