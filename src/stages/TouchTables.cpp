#include "stages/TouchTables.h"

#include "stage_framework/StageFrame.h"
#include "stages/StageCatalogue.h"

#include <array>
#include <charconv>
#include <map>

namespace {

// A button of the given size with its bottom-left corner at (x, y).
constexpr TouchArea box(float x, float y, float width, float height) {
    return {x, x + width, y, y + height};
}

// The whole stage grid, gaps between the buttons included, as one target:
// it is one way on among the screen's others.
constexpr TouchArea kStageGrid{30, 610, 300, 800};

// A stage's own places, then the menu button and the item slot every stage has.
std::vector<TouchTarget> stageTargets(int number) {
    const TouchTargets room = stageTouchTargets(number);
    std::vector<TouchTarget> all(room.begin(), room.end());
    all.push_back({kMenuButtonArea, TouchUse::Press});
    all.push_back({kItemSlot, TouchUse::Press});
    return all;
}

// The two-part panels (settings, menu) share the close button and switches.
const std::vector<TouchTarget> kPanelButtons{
    {{458, 538, 745, 825}, TouchUse::Press},  // close
    {{109, 303, 633, 743}, TouchUse::Press},  // music switch
    {{321, 531, 633, 743}, TouchUse::Press},  // effect switch
};

std::vector<TouchTarget> panel(std::vector<TouchTarget> more) {
    std::vector<TouchTarget> all = kPanelButtons;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

const std::map<std::string, std::vector<TouchTarget>, std::less<>>& table() {
    static const std::map<std::string, std::vector<TouchTarget>, std::less<>> kTable{
        {"IntroScene", {{box(120, 90, 400, 100), TouchUse::Press}}},
        {"StoryScene", {{box(430, 966, 200, 60), TouchUse::Press}}},
        {"SelectScene",
         {
             {box(90, 966, 200, 54), TouchUse::Press},   // story
             {box(340, 966, 200, 54), TouchUse::Press},  // settings
             {kStageGrid, TouchUse::Press},
         }},
        {"SettingPopup", panel({
                             {{109, 531, 505, 615}, TouchUse::Press},  // store page
                             {{109, 531, 377, 487}, TouchUse::Press},  // social page
                         })},
        {"BackButtonPopup",
         {
             {{453, 533, 619, 699}, TouchUse::Press},  // close
             {{215, 405, 414, 494}, TouchUse::Rare},   // quit
         }},
        {"DescriptionPopup", {{{511, 591, 824, 904}, TouchUse::Press}}},  // close
        {"MenuPopup", panel({
                          {{109, 387, 505, 615}, TouchUse::Press},  // stage list
                          {{402, 531, 505, 615}, TouchUse::Press},  // restart, or next stage in stage 9
                          {{109, 531, 377, 487}, TouchUse::Press},  // how to play
                          {{116, 210, 738, 832}, TouchUse::Press},  // the coin of stage 10
                          {{139, 210, 748, 824}, TouchUse::Press},  // the hammer of stage 14
                      })},
        {"GetItemPopup", {{{227, 407, 369, 449}, TouchUse::Press}}},
        {"FullPopup", {{{227, 407, 490, 570}, TouchUse::Press}}},
        {"PianoPopup",
         {
             {{0, 160, 0, 1136}, TouchUse::Press},  // the four columns
             {{161, 322, 0, 1136}, TouchUse::Press},
             {{323, 483, 0, 1136}, TouchUse::Press},
             {{484, 640, 0, 1136}, TouchUse::Press},
             {{0, 640, 0, 300}, TouchUse::Press},  // the row of the start tile
         }},
        {"ClearGameOverScene",
         {
             {{38, 238, 953, 1023}, TouchUse::Press},   // stage list
             {{276, 362, 945, 1031}, TouchUse::Press},  // replay
             {{402, 602, 953, 1023}, TouchUse::Press},  // next stage
             {{105, 535, 70, 188}, TouchUse::Press},    // review or social page
             {{114, 276, 50, 212}, TouchUse::Press},    // game list
         }},
    };
    return kTable;
}

}  // namespace

TouchArea stageCell(int n) {
    // The 5 x 5 grid: 100 x 100 cells centred 120 apart across, 100 apart down.
    float x = 80.0f + 120.0f * static_cast<float>((n - 1) % 5);
    float y = 750.0f - 100.0f * static_cast<float>((n - 1) / 5);
    return {x - 50, x + 50, y - 50, y + 50};
}

int stageNumberOf(const std::string& className) {
    constexpr std::string_view kPrefix = "Stage";
    if (className.size() <= kPrefix.size() || className.compare(0, kPrefix.size(), kPrefix) != 0) return 0;
    int number = 0;
    const char* first = className.data() + kPrefix.size();
    const char* last = className.data() + className.size();
    auto [end, ec] = std::from_chars(first, last, number);
    if (ec != std::errc() || end != last || number < 1 || number > 25) return 0;
    return number;
}

const std::vector<TouchTarget>& targetsOf(const std::string& className) {
    static const std::vector<TouchTarget> kNone;
    static const std::array<std::vector<TouchTarget>, 26> kStages = [] {
        std::array<std::vector<TouchTarget>, 26> stages;
        for (int n = 1; n <= 25; ++n)
            stages[static_cast<std::size_t>(n)] = stageTargets(n);
        return stages;
    }();
    auto it = table().find(className);
    if (it != table().end()) return it->second;
    const int stage = stageNumberOf(className);
    return stage ? kStages[static_cast<std::size_t>(stage)] : kNone;
}
