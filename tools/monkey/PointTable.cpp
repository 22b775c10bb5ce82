#include "tools/monkey/PointTable.h"

#include <charconv>
#include <map>

namespace {

// A button of the given size with its bottom-left corner at (x, y).
constexpr Area box(float x, float y, float width, float height) {
    return {x, y, x + width, y + height};
}

constexpr Area kMenuButton{530, 966, 630, 1026};

// The whole stage grid, gaps between the buttons included, as one target:
// it is one way on among the screen's others.
constexpr Area kStageGrid{30, 300, 610, 800};

// Every stage has the menu button and the item slot.
std::vector<Target> stage(std::vector<Target> room) {
    room.push_back({kMenuButton, Use::Press});
    room.push_back({kItemSlot, Use::Press});
    return room;
}

// The chase stages move the face for as long as a move button is held.
std::vector<Target> chaseStage() {
    return stage({
        {{0, 0, 224, 150}, Use::Hold},
        {{225, 0, 416, 150}, Use::Hold},
        {{417, 0, 640, 150}, Use::Hold},
    });
}

// The two-part panels (settings, menu) share the close button and switches.
const std::vector<Target> kPanelButtons{
    {{458, 745, 538, 825}, Use::Press},  // close
    {{109, 633, 303, 743}, Use::Press},  // music switch
    {{321, 633, 531, 743}, Use::Press},  // effect switch
};

std::vector<Target> panel(std::vector<Target> more) {
    std::vector<Target> all = kPanelButtons;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

const std::map<std::string, std::vector<Target>, std::less<>>& table() {
    static const std::map<std::string, std::vector<Target>, std::less<>> kTable{
        {"IntroScene", {{box(120, 90, 400, 100), Use::Press}}},
        {"StoryScene", {{box(430, 966, 200, 60), Use::Press}}},
        {"SelectScene",
         {
             {box(90, 966, 200, 54), Use::Press},   // story
             {box(340, 966, 200, 54), Use::Press},  // settings
             {kStageGrid, Use::Press},
         }},
        {"SettingPopup", panel({
                             {{109, 505, 531, 615}, Use::Press},  // store page
                             {{109, 377, 531, 487}, Use::Press},  // social page
                         })},
        {"BackButtonPopup",
         {
             {{453, 619, 533, 699}, Use::Press},  // close
             {{215, 414, 405, 494}, Use::Rare},   // quit
         }},
        {"DescriptionPopup", {{{511, 824, 591, 904}, Use::Press}}},  // close
        {"MenuPopup", panel({
                          {{109, 505, 387, 615}, Use::Press},  // stage list
                          {{402, 505, 531, 615}, Use::Press},  // restart, or next stage in stage 9
                          {{109, 377, 531, 487}, Use::Press},  // how to play
                          {{116, 738, 210, 832}, Use::Press},  // the coin of stage 10
                          {{139, 748, 210, 824}, Use::Press},  // the hammer of stage 14
                      })},
        {"GetItemPopup", {{{227, 369, 407, 449}, Use::Press}}},
        {"FullPopup", {{{227, 490, 407, 570}, Use::Press}}},
        {"ClearGameOverScene",
         {
             {{38, 953, 238, 1023}, Use::Press},   // stage list
             {{276, 945, 362, 1031}, Use::Press},  // replay
             {{402, 953, 602, 1023}, Use::Press},  // next stage
             {{105, 70, 535, 188}, Use::Press},    // review or social page
             {{114, 50, 276, 212}, Use::Press},    // game list
         }},
        {"Stage1", stage({
                       {{192, 597, 286, 681}, Use::Press},  // money
                       {{140, 600, 340, 770}, Use::Press},  // blanket
                       {{128, 383, 354, 800}, Use::Press},  // wardrobe
                       {{15, 175, 125, 285}, Use::Press},   // can opener
                       {{525, 170, 625, 320}, Use::Drop},   // the can
                   })},
        {"Stage2", chaseStage()},
        {"Stage10", chaseStage()},
    };
    return kTable;
}

}  // namespace

Area stageCell(int n) {
    // The 5 x 5 grid: 100 x 100 cells centred 120 apart across, 100 apart down.
    float x = 80.0f + 120.0f * static_cast<float>((n - 1) % 5);
    float y = 750.0f - 100.0f * static_cast<float>((n - 1) / 5);
    return {x - 50, y - 50, x + 50, y + 50};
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

const std::vector<Target>& targetsOf(const std::string& className) {
    static const std::vector<Target> kOtherStage = stage({});
    static const std::vector<Target> kNone;
    auto it = table().find(className);
    if (it != table().end()) return it->second;
    return stageNumberOf(className) ? kOtherStage : kNone;
}
