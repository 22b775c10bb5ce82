/*
 * Finds the touch areas of a screen, popup or stage from its class name. Screens and popups are
 * looked up in a map by name; anything else is read as a stage name and becomes an index into a
 * list of stage tables. Both collections are built on the first lookup and then kept unchanged,
 * because callers receive views and not copies.
 */
#include "stages/TouchTables.h"

#include "platform/Node.h"
#include "screens/BackButtonPopup.h"
#include "screens/DescriptionPopup.h"
#include "screens/IntroScene.h"
#include "screens/SelectScene.h"
#include "screens/SettingPopup.h"
#include "screens/StoryScene.h"
#include "stage_framework/ClearGameOverScene.h"
#include "stage_framework/FullPopup.h"
#include "stage_framework/GetItemPopup.h"
#include "stage_framework/MenuPopup.h"
#include "stage_framework/StageFrame.h"
#include "stages/PianoPopup.h"
#include "stages/StageCatalogue.h"

#include <array>
#include <charconv>
#include <map>
#include <string>
#include <vector>

namespace {

// Holding a reference is enough, since type_info objects live until the program ends.
struct TableEntry {
    const std::type_info& type;
    TouchTargets (*touchTargets)();
};

template <class T>
constexpr TableEntry entry() {
    return {typeid(T), &T::touchTargets};
}

// One line per screen and popup with buttons; the stages come from the
// stage catalogue.
// clang-format off
const TableEntry kScreens[] = {
    entry<IntroScene>(),
    entry<StoryScene>(),
    entry<SelectScene>(),
    entry<SettingPopup>(),
    entry<BackButtonPopup>(),
    entry<DescriptionPopup>(),
    entry<MenuPopup>(),
    entry<GetItemPopup>(),
    entry<FullPopup>(),
    entry<PianoPopup>(),
    entry<ClearGameOverScene>(),
};
// clang-format on

// A stage's own places, then the menu button and the item slot every stage has.
std::vector<TouchTarget> stageTargets(int number) {
    // The two tables lie apart in memory and a span needs one continuous run, so they are copied
    // into a single vector.
    const TouchTargets room = stageTouchTargets(number);
    const TouchTargets frame = StageFrame::frameTouchTargets();
    std::vector<TouchTarget> all(room.begin(), room.end());
    all.insert(all.end(), frame.begin(), frame.end());
    return all;
}

}  // namespace

int stageNumberOf(std::string_view className) {
    constexpr std::string_view kPrefix = "Stage";
    // The name must be longer than the prefix, so a bare "Stage" gives 0.
    if (className.size() <= kPrefix.size() || !className.starts_with(kPrefix)) return 0;
    int number = 0;
    const char* first = className.data() + kPrefix.size();
    const char* last = className.data() + className.size();
    auto [end, ec] = std::from_chars(first, last, number);
    // "Stage12x" fails because parsing stops before the x, and a number too large for int fails
    // through ec.
    if (ec != std::errc() || end != last || number < 1 || number > stageCount()) return 0;
    return number;
}

TouchTargets targetsOf(std::string_view className) {
    // The transparent std::less<> lets find take the string_view without making a string first.
    static const std::map<std::string, TouchTargets, std::less<>> kByName = [] {
        std::map<std::string, TouchTargets, std::less<>> byName;
        for (const TableEntry& screen : kScreens)
            byName.emplace(classNameOf(screen.type), screen.touchTargets());
        return byName;
    }();
    // Index 0 is what a name that is no stage gets: nothing.
    static const std::vector<std::vector<TouchTarget>> kStages = [] {
        // With 25 stages this makes 26 slots, so stage n sits at index n.
        std::vector<std::vector<TouchTarget>> stages(static_cast<std::size_t>(stageCount()) + 1);
        for (int n = 1; n <= stageCount(); ++n)
            stages[static_cast<std::size_t>(n)] = stageTargets(n);
        return stages;
    }();
    if (auto it = kByName.find(className); it != kByName.end()) return it->second;
    // The returned span points into the static vector, which must therefore never be changed after
    // it is built.
    return kStages[static_cast<std::size_t>(stageNumberOf(className))];
}
