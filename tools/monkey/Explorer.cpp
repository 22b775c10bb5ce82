#include "tools/monkey/Explorer.h"

#include "platform/Store.h"
#include "screens/SelectScene.h"
#include "script/ScriptText.h"
#include "stage_framework/StageFrame.h"

#include <algorithm>
#include <array>
#include <climits>
#include <initializer_list>
#include <numeric>
#include <vector>

namespace {

using Kind = ScriptCommand::Kind;

// Values a version of the game could have left under a key.
struct Planting {
    const char* key;
    std::vector<int> plausible;
    int absentPercent;
};

std::vector<int> oneTo25() {
    std::vector<int> stages;
    for (int n = 1; n <= 25; ++n)
        stages.push_back(n);
    return stages;
}

const std::vector<Planting>& plantings() {
    static const std::vector<Planting> kPlantings{
        {"backbuttoncnt", {0, 1, 2, 3}, 70},
        {"effectsoundonoff", {0, 1, 1, 1}, 30},
        {"backgroundsoundonoff", {0, 1, 1, 1}, 30},
        {"mystage", oneTo25(), 10},
        {"selectstage", oneTo25(), 30},
        {"cleargameover", {0, 1, 2}, 50},
        {"stage1hintcnt", {0, 1, 2, 5}, 60},
        {"menuonoff", {0, 1}, 60},
        {"menumoney", {0, 1, 2}, 60},
        {"piano1onoff", {0, 50, 51, 100, 101, 999}, 60},
        {"getitemscnt", {0, 1, 5, 11, 15, 26}, 50},
        {"okonoff", {0, 1, 2}, 60},
        {"itemfullonoff", {0, 1}, 50},
        {"gameovercnt", {0, 1, 5, 6, 13, 20}, 40},
        {"whatgetmoney", {0, 1, 2, 3, 4, 5, 6}, 50},
        {"tutorialcnt", {0, 1, 1, 1}, 20},
        {"storycnt", {0, 1, 1, 1, 1}, 10},
        {"endpopuponoff", {0, 1}, 60},
        {"adscnt", {0, 1, 2}, 50},
        {"avadscnt", {0, 1, 2}, 50},
        {"lv19plus", {0, 1, 4}, 60},
        {"lv15plus", {0, 2, 6}, 60},
    };
    return kPlantings;
}

// Values no version of the game writes: out of every range, the stages
// before the first and after the last, switches neither on nor off.
constexpr std::array<int, 14> kDamaged{-1, -2, -7, 0, 2, 3, 26, 27, 100, 999, 1000000, INT_MAX, INT_MIN, INT_MAX - 1};

// Keys no version of the game reads.
constexpr std::array<const char*, 3> kUnknownKeys{"soundonoff", "stage26", "lastversion"};

constexpr int kWorstDamagePercent = 30;
constexpr int kEverythingOpenPercent = 15;

}  // namespace

std::uint64_t Random::next() {
    // splitmix64
    std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

Explorer::Explorer(std::uint64_t seed, Session& session, std::function<void(const ScriptCommand&)> sent, bool keysOnly)
    : m_random(seed), m_session(session), m_sent(std::move(sent)), m_keysOnly(keysOnly) {}

std::optional<Failure> Explorer::send(const ScriptCommand& command) {
    m_sent(command);
    return m_session.play(command);
}

std::optional<Failure> Explorer::run(long frames) {
    if (auto failure = plantStore()) return failure;
    if (auto failure = send(makeCommand(Kind::Boot))) return failure;
    while (m_session.frames() < frames && !m_session.ended())
        if (auto failure = act()) return failure;
    return std::nullopt;
}

std::optional<Failure> Explorer::plantStore() {
    // Some runs start from a sound save, so that the deep screens are reached.
    int damage = m_random.percent(30) ? 0 : m_random.between(5, kWorstDamagePercent);
    for (const Planting& planting : plantings()) {
        if (m_random.percent(planting.absentPercent)) continue;
        int value = m_random.percent(damage)
                        ? kDamaged[m_random.below(kDamaged.size())]
                        : planting.plausible[m_random.below(static_cast<int>(planting.plausible.size()))];
        if (auto failure = send(makeSet(planting.key, value))) return failure;
    }
    // Some players have opened every stage: the last one, the ending, is
    // played only from such saves.
    if (m_random.percent(kEverythingOpenPercent))
        if (auto failure = send(makeSet("mystage", 25))) return failure;
    if (m_random.percent(damage))
        if (auto failure = send(makeSet(kUnknownKeys[m_random.below(kUnknownKeys.size())], m_random.between(-5, 5))))
            return failure;
    long long time = m_random.percent(50) ? 1000000000LL : static_cast<long long>(m_random.next() % (1ULL << 32));
    return send(makeCommand(Kind::Time, time));
}

std::optional<Failure> Explorer::act() {
    if (m_keysOnly) return actByKeys();
    const std::string top = m_session.watch().topClass();
    const TouchTargets targets = targetsOf(top);
    const bool onStage = stageNumberOf(top) > 0;
    const bool onSelect = top == "SelectScene";
    // Mostly what the screen on top answers to; on a stage, the room and
    // the carried item, since that is where the game is.
    enum Action { ChooseStage, AimedTouch, ItemDrag, TapAnywhere, DragAnywhere, Back, Away, Wait, HoldAnywhere };
    const std::array<int, 9> weights{
        onSelect ? 40 : 0,  // ChooseStage
        onStage ? 50 : 30,  // AimedTouch
        onStage ? 20 : 0,   // ItemDrag
        10,
        4,
        6,
        3,
        7,   // TapAnywhere, DragAnywhere, Back, Away, Wait
        10,  // HoldAnywhere
    };
    int roll = m_random.below(std::accumulate(weights.begin(), weights.end(), 0));
    int action = 0;
    while (roll >= weights[static_cast<std::size_t>(action)])
        roll -= weights[static_cast<std::size_t>(action++)];

    std::optional<Failure> failure;
    Point at = anywhere(), to = anywhere();
    switch (action) {
    case ChooseStage:
        failure = chooseStage();
        break;
    case AimedTouch:
        failure = touchTarget(targets);
        break;
    case ItemDrag:
        failure = dragFromSlot(targets);
        break;
    case TapAnywhere:
        failure = send(makeCommand(Kind::Tap, {at.x, at.y}));
        break;
    case DragAnywhere:
        failure = send(makeCommand(Kind::Drag, {at.x, at.y, to.x, to.y}));
        break;
    case Back:
        failure = send(makeCommand(Kind::Back));
        break;
    case Away:
        // Leave the app for a while: no frame runs until it comes back.
        if (!(failure = send(makeCommand(Kind::Background))) && !(failure = frames(m_random.between(0, 30))))
            failure = send(makeCommand(Kind::Foreground));
        break;
    case Wait:
        failure = frames(m_random.between(60, 600));
        break;
    default:
        failure = hold(at, m_random.between(1, 60));
        break;
    }
    if (failure) return failure;
    return frames(m_random.between(0, 20));
}

// The same random play without a pointer: the focus moved about, places
// touched, held and carried onto, the back key, trips away.
std::optional<Failure> Explorer::actByKeys() {
    const bool onStage = stageNumberOf(m_session.watch().topClass()) > 0;
    enum Action { Move, Touch, Hold, Carry, Back, Away, Wait };
    const std::array<int, 7> weights{40, 25, onStage ? 12 : 4, onStage ? 16 : 1, 4, 2, 7};
    int roll = m_random.below(std::accumulate(weights.begin(), weights.end(), 0));
    int action = 0;
    while (roll >= weights[static_cast<std::size_t>(action)])
        roll -= weights[static_cast<std::size_t>(action++)];
    constexpr FocusKey kMoves[] = {FocusKey::Left, FocusKey::Right, FocusKey::Up,
                                   FocusKey::Down, FocusKey::Next,  FocusKey::Previous};
    auto anyMove = [&] { return kMoves[m_random.below(6)]; };
    std::optional<Failure> failure;
    switch (action) {
    case Move:
        failure = key(anyMove());
        break;
    case Touch:
        // The rarely touched places get a touch now and then only, as by touch.
        failure = key(focusedUse() == TouchUse::Rare && !m_random.percent(5) ? anyMove() : FocusKey::Touch);
        break;
    case Hold:
    case Carry: {
        // Held down a while, the focus maybe moved on meanwhile.
        const FocusKey held = action == Hold ? FocusKey::Touch : FocusKey::Carry;
        if ((failure = key(held, PressOnly))) break;
        for (int moves = m_random.below(3); moves > 0 && !failure; --moves)
            if (!(failure = frames(m_random.between(0, 60)))) failure = key(anyMove());
        if (!failure && !(failure = frames(m_random.between(1, 300)))) failure = key(held, ReleaseOnly);
        break;
    }
    case Back:
        failure = key(FocusKey::Back);
        break;
    case Away:
        if (!(failure = send(makeCommand(Kind::Background))) && !(failure = frames(m_random.between(0, 30))))
            failure = send(makeCommand(Kind::Foreground));
        break;
    default:
        failure = frames(m_random.between(60, 600));
        break;
    }
    if (failure) return failure;
    return frames(m_random.between(0, 20));
}

std::optional<TouchUse> Explorer::focusedUse() {
    FocusCursor& focus = m_session.focus();
    const std::vector<TouchTarget>& places = focus.places();
    if (!focus.place()) return std::nullopt;
    return places[*focus.place()].use;
}

std::optional<Failure> Explorer::key(FocusKey key, KeyPhase phase) {
    // The keyboard or a gamepad, whichever comes up.
    const bool button = m_random.percent(50);
    std::vector<std::string_view> names;
    for (const FocusKeyName& entry : focusKeyNames(button))
        if (entry.key == key) names.push_back(entry.name);
    const std::string_view name = names[static_cast<std::size_t>(m_random.below(static_cast<int>(names.size())))];
    return send(makeKey(button ? Kind::Button : Kind::Key, name, phase));
}

const TouchTarget* Explorer::pick(TouchTargets targets, TouchUse use) {
    std::vector<const TouchTarget*> matching;
    for (const TouchTarget& target : targets)
        if (target.use == use) matching.push_back(&target);
    if (matching.empty()) return nullptr;
    return matching[m_random.below(static_cast<int>(matching.size()))];
}

std::optional<Failure> Explorer::touchTarget(TouchTargets targets) {
    int roll = m_random.below(100);
    const TouchTarget* target = nullptr;
    if (roll < 2)
        target = pick(targets, TouchUse::Rare);
    else if (roll < 35)
        target = pick(targets, TouchUse::Hold);
    if (!target) target = pick(targets, TouchUse::Press);
    if (!target) target = pick(targets, TouchUse::Drop);
    Point at = target ? pointIn(target->area) : anywhere();
    if (target && target->use == TouchUse::Hold) return hold(at, m_random.between(20, 400));
    if (m_random.percent(60)) return send(makeCommand(Kind::Tap, {at.x, at.y}));
    return hold(at, m_random.between(1, 40));
}

std::optional<Failure> Explorer::hold(Point at, int count) {
    if (auto failure = send(makeCommand(Kind::Down, {at.x, at.y}))) return failure;
    if (auto failure = frames(count)) return failure;
    // Slide off, maybe come back: the press must follow the finger.
    Point last = at;
    for (int slides = m_random.below(3); slides > 0; --slides) {
        last = m_random.percent(50) ? anywhere() : at;
        if (auto failure = send(makeCommand(Kind::Move, {last.x, last.y}))) return failure;
        if (auto failure = frames(m_random.between(0, 15))) return failure;
    }
    return send(makeCommand(Kind::Up, {last.x, last.y}));
}

std::optional<Failure> Explorer::dragFromSlot(TouchTargets targets) {
    Point from = pointIn(kItemSlotOnScreen);
    const TouchTarget* drop = pick(targets, TouchUse::Drop);
    Point to = drop && m_random.percent(70) ? pointIn(drop->area) : anywhere();
    if (auto failure = send(makeCommand(Kind::Down, {from.x, from.y}))) return failure;
    for (int step = 1, steps = m_random.between(1, 4); step <= steps; ++step) {
        float x = from.x + (to.x - from.x) * static_cast<float>(step) / static_cast<float>(steps);
        float y = from.y + (to.y - from.y) * static_cast<float>(step) / static_cast<float>(steps);
        if (auto failure = send(makeCommand(Kind::Move, {x, y}))) return failure;
        if (auto failure = frames(m_random.between(0, 10))) return failure;
    }
    return send(makeCommand(Kind::Up, {to.x, to.y}));
}

std::optional<Failure> Explorer::chooseStage() {
    // Mostly a stage that is open, so that the stages are really played,
    // and often the newest one, as a player goes on through the game.
    int open = std::clamp(m_session.store().read("mystage"), 1, 25);
    int stage = m_random.percent(30)   ? open
                : m_random.percent(85) ? m_random.between(1, open)
                                       : m_random.between(1, 25);
    Point at = pointIn(SelectScene::stageArea(stage));
    if (auto failure = send(makeCommand(Kind::Tap, {at.x, at.y}))) return failure;
    if (auto failure = frames(m_random.between(0, 5))) return failure;
    return send(makeCommand(Kind::Tap, {at.x, at.y}));
}

std::optional<Failure> Explorer::frames(int count) {
    if (count <= 0) return std::nullopt;
    return send(makeCommand(Kind::Frames, static_cast<long long>(count)));
}

Point Explorer::pointIn(const TouchArea& area) {
    // Edges count as inside, so they are touched on purpose, and so is the
    // point just outside.
    auto coordinate = [&](float low, float high) {
        int roll = m_random.below(100);
        if (roll < 10) return low;
        if (roll < 20) return high;
        if (roll < 23) return low - 1;
        if (roll < 26) return high + 1;
        return static_cast<float>(m_random.between(static_cast<int>(low), static_cast<int>(high)));
    };
    return {coordinate(area.left, area.right), coordinate(area.bottom, area.top)};
}

Point Explorer::anywhere() {
    // A little beyond the design area too: the letterbox bars are touchable.
    return {static_cast<float>(m_random.between(-20, 660)), static_cast<float>(m_random.between(-20, 1156))};
}
