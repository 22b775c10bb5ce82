/*
 * Turns a stage number into that stage's scene or its touch areas, using one constant table with a
 * row per stage class. Each row pairs the number with two plain function pointers, so nothing is
 * built until a caller asks. Both lookups share one search and give an empty answer for a number
 * the table does not hold.
 */
#include "stages/StageCatalogue.h"

#include "stages/Stage1.h"
#include "stages/Stage10.h"
#include "stages/Stage11.h"
#include "stages/Stage12.h"
#include "stages/Stage13.h"
#include "stages/Stage14.h"
#include "stages/Stage15.h"
#include "stages/Stage16.h"
#include "stages/Stage17.h"
#include "stages/Stage18.h"
#include "stages/Stage19.h"
#include "stages/Stage2.h"
#include "stages/Stage20.h"
#include "stages/Stage21.h"
#include "stages/Stage22.h"
#include "stages/Stage23.h"
#include "stages/Stage24.h"
#include "stages/Stage25.h"
#include "stages/Stage3.h"
#include "stages/Stage4.h"
#include "stages/Stage5.h"
#include "stages/Stage6.h"
#include "stages/Stage7.h"
#include "stages/Stage8.h"
#include "stages/Stage9.h"

#include <algorithm>
#include <iterator>

namespace {

using StageFactory = std::unique_ptr<Scene> (*)();
using TouchTable = TouchTargets (*)();

// Stage8 and Stage9 return a unique_ptr to their own class, which makes their createScene
// functions different types. Converting to Scene here gives every row the same pointer type.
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

// One line per stage of the game, in order.
// clang-format off
constexpr CatalogueEntry kStages[] = {
    entry<Stage1>(1),
    entry<Stage2>(2),
    entry<Stage3>(3),
    entry<Stage4>(4),
    entry<Stage5>(5),
    entry<Stage6>(6),
    entry<Stage7>(7),
    entry<Stage8>(8),
    entry<Stage9>(9),
    entry<Stage10>(10),
    entry<Stage11>(11),
    entry<Stage12>(12),
    entry<Stage13>(13),
    entry<Stage14>(14),
    entry<Stage15>(15),
    entry<Stage16>(16),
    entry<Stage17>(17),
    entry<Stage18>(18),
    entry<Stage19>(19),
    entry<Stage20>(20),
    entry<Stage21>(21),
    entry<Stage22>(22),
    entry<Stage23>(23),
    entry<Stage24>(24),
    entry<Stage25>(25),
};
// clang-format on

// The stages are numbered from 1 with none left out, so a number is a line.
constexpr bool numberedInOrder() {
    // The row at index 8 must carry number 9, for example.
    for (std::size_t line = 0; line < std::size(kStages); ++line)
        if (kStages[line].number != static_cast<int>(line) + 1) return false;
    return true;
}
// A skipped, repeated or misplaced row stops the build here. Callers rely on this when they count
// from 1 to stageCount().
static_assert(numberedInOrder());

const CatalogueEntry* find(int number) {
    auto found = std::find_if(std::begin(kStages), std::end(kStages),
                              [number](const CatalogueEntry& e) { return e.number == number; });
    return found != std::end(kStages) ? found : nullptr;
}

}  // namespace

int stageCount() {
    return static_cast<int>(std::size(kStages));
}

std::unique_ptr<Scene> createStage(int number) {
    const CatalogueEntry* stage = find(number);
    return stage ? stage->factory() : nullptr;
}

// The result is a view that owns nothing, so a stage has to return a table that outlives the call,
// as Stage9 does with its constant array.
TouchTargets stageTouchTargets(int number) {
    const CatalogueEntry* stage = find(number);
    return stage ? stage->touchTargets() : TouchTargets{};
}
