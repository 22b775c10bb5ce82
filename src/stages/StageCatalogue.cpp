#include "stages/StageCatalogue.h"

#include "stages/Stage1.h"
#include "stages/Stage10.h"
#include "stages/Stage2.h"

#include <algorithm>
#include <iterator>

namespace {

using StageFactory = std::unique_ptr<Scene> (*)();
using TouchTable = TouchTargets (*)();

template <class T>
std::unique_ptr<Scene> build() {
    return T::createScene();
}

struct CatalogueEntry {
    int number;
    StageFactory factory;
    TouchTable touchTargets;
};

template <class T>
constexpr CatalogueEntry entry(int number) {
    return {number, &build<T>, &T::touchTargets};
}

// One line per stage of the game; a stage still missing has no line.
constexpr CatalogueEntry kStages[] = {
    entry<Stage1>(1),
    entry<Stage2>(2),
    entry<Stage10>(10),
};

const CatalogueEntry* find(int number) {
    auto found = std::find_if(std::begin(kStages), std::end(kStages),
                              [number](const CatalogueEntry& e) { return e.number == number; });
    return found != std::end(kStages) ? found : nullptr;
}

}  // namespace

std::unique_ptr<Scene> createStage(int number) {
    const CatalogueEntry* stage = find(number);
    return stage ? stage->factory() : nullptr;
}

TouchTargets stageTouchTargets(int number) {
    const CatalogueEntry* stage = find(number);
    return stage ? stage->touchTargets() : TouchTargets{};
}
