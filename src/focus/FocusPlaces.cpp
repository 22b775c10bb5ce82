/*
 * Expands a screen's touch targets into the places a focus visits, and picks the index to start
 * from; that pick relies on the order in which the list was built.
 */
#include "focus/FocusPlaces.h"

#include "screens/SelectScene.h"
#include "stages/TouchTables.h"
#include "state/SaveData.h"

#include <algorithm>

namespace {

constexpr std::string_view kStageGridScreen = "SelectScene";
constexpr std::string_view kResults = "ClearGameOverScene";
constexpr int kStages = 25;
// The results' buttons as its table lists them.
constexpr std::size_t kReplayButton = 1;
constexpr std::size_t kNextButton = 2;

bool holdsWholeGrid(const TouchArea& area) {
    const TouchArea first = SelectScene::stageArea(1), last = SelectScene::stageArea(kStages);
    return area.contains({first.left, first.top}) && area.contains({last.right, last.bottom});
}

}  // namespace

std::vector<TouchTarget> focusPlacesOf(std::string_view className) {
    const TouchTargets listed = targetsOf(className);
    if (className != kStageGridScreen) return {listed.begin(), listed.end()};
    // A saved 0 counts as 1 and a saved 30 as 25, so the grid gives at least one cell and never
    // one past its end.
    const int open = std::clamp(SaveData().getMystage(), 1, kStages);
    std::vector<TouchTarget> places;
    for (const TouchTarget& target : listed) {
        if (!holdsWholeGrid(target.area)) {
            places.push_back(target);
            continue;
        }
        for (int stage = 1; stage <= open; ++stage)
            places.push_back({SelectScene::stageArea(stage), target.use});
    }
    return places;
}

std::size_t firstFocusPlace(std::string_view className, const std::vector<TouchTarget>& places) {
    if (places.empty()) return 0;
    std::size_t first = 0;
    // Cells go in by rising stage number, so the last place is the newest open stage as long as
    // the grid is the last target listed.
    if (className == kStageGridScreen) first = places.size() - 1;
    if (className == kResults) first = SaveData().getcleargameover() == 1 ? kNextButton : kReplayButton;
    // Keeps the index inside a short list: 2 in a list of two places becomes 1.
    return std::min(first, places.size() - 1);
}
