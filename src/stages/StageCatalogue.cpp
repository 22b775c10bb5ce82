#include "stages/StageCatalogue.h"

#include "stages/Stage1.h"
#include "stages/Stage10.h"
#include "stages/Stage2.h"

#include <algorithm>
#include <iterator>

namespace {

using StageFactory = std::unique_ptr<Scene> (*)();

template <class T>
std::unique_ptr<Scene> build() {
    return T::createScene();
}

struct CatalogueEntry {
    int number;
    StageFactory factory;
};

// One line per stage of the game; a stage still missing has no line.
constexpr CatalogueEntry kStages[] = {
    {1, &build<Stage1>},
    {2, &build<Stage2>},
    {10, &build<Stage10>},
};

}  // namespace

std::unique_ptr<Scene> createStage(int number) {
    auto entry = std::find_if(std::begin(kStages), std::end(kStages),
                              [number](const CatalogueEntry& e) { return e.number == number; });
    return entry != std::end(kStages) ? entry->factory() : nullptr;
}
