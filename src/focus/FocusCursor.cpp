/*
 * Moves a focus by keys over the places of the topmost layer and turns the keys into finger events
 * for the director. press, release and focused call follow first, which brings m_places in line
 * with what is on display. m_place and m_carriedFrom are indices into m_places, so whenever that
 * list is replaced they must be found again or reset. m_held is the key whose finger is down: it
 * starts with touchDown, each move of the focus sends touchMove, and letting go of that key sends
 * touchUp at m_fingerAt.
 */
#include "focus/FocusCursor.h"

#include "focus/FocusPlaces.h"
#include "platform/Director.h"
#include "platform/Node.h"
#include "stage_framework/StageFrame.h"
#include "ui/LivePlaces.h"

#include <algorithm>

namespace {

// The running screen, then its popups in the order they are drawn: the last
// one takes a touch.
void collectLayers(const Node& node, std::vector<const Node*>& layers) {
    // A parent goes in before its children, so the last entry is the one drawn on top.
    if (node.isGameClass()) layers.push_back(&node);
    for (const Node* child : node.childrenInDrawOrder())
        collectLayers(*child, layers);
}

// The lists are built anew each time, so the four edges are what tells whether a place is still
// the same one.
bool sameArea(const TouchArea& a, const TouchArea& b) {
    return a.left == b.left && a.right == b.right && a.bottom == b.bottom && a.top == b.top;
}

std::optional<std::size_t> placeWith(const std::vector<TouchTarget>& places, const TouchArea& area) {
    for (std::size_t i = 0; i < places.size(); ++i)
        if (sameArea(places[i].area, area)) return i;
    return std::nullopt;
}

// The places that move or come and go first, then the table's.
std::vector<TouchTarget> placesOf(const Node& layer, const std::string& className) {
    std::vector<TouchTarget> places;
    if (const auto* live = dynamic_cast<const LivePlaces*>(&layer)) places = live->livePlaces();
    const std::vector<TouchTarget> listed = focusPlacesOf(className);
    places.insert(places.end(), listed.begin(), listed.end());
    return places;
}

std::optional<FocusDirection> directionOf(FocusKey key) {
    switch (key) {
    case FocusKey::Left:
        return FocusDirection::Left;
    case FocusKey::Right:
        return FocusDirection::Right;
    case FocusKey::Up:
        return FocusDirection::Up;
    case FocusKey::Down:
        return FocusDirection::Down;
    default:
        return std::nullopt;
    }
}

}  // namespace

FocusCursor::FocusCursor(Director& director) : m_director(director) {}

void FocusCursor::follow() {
    std::vector<const Node*> layers;
    if (const Scene* running = m_director.runningScene()) collectLayers(*running, layers);
    const Node* top = layers.empty() ? nullptr : layers.back();
    // The class name is compared too, because a new layer can be allocated at the address of one
    // that was destroyed.
    if (top == m_layer && (!top || top->className() == m_className)) {
        if (top) followPlaces(*top);
        return;
    }

    auto onDisplay = [&](const Node* layer) { return std::find(layers.begin(), layers.end(), layer) != layers.end(); };
    // m_layer may point to a destroyed node by now, so it is only compared by address. Below,
    // className is called only on a layer just found on display.
    if (m_layer && m_place && onDisplay(m_layer)) m_covered.push_back({m_layer, m_className, *m_place});
    std::erase_if(m_covered,
                  [&](const Covered& c) { return !onDisplay(c.layer) || c.layer->className() != c.className; });

    m_layer = top;
    m_className = top ? top->className() : "";
    m_places = top ? placesOf(*top, m_className) : std::vector<TouchTarget>{};
    // m_held is not touched: a key still down when the layer changes sends its touchUp when
    // released.
    m_carrying = false;
    m_carriedFrom.reset();
    m_place.reset();
    if (m_places.empty()) return;
    auto covered = std::find_if(m_covered.begin(), m_covered.end(), [&](const Covered& c) { return c.layer == top; });
    if (covered != m_covered.end()) {
        // The list may have become shorter while covered: a saved place 7 among 5 places becomes
        // 4. Entries after this one were added later, above it, and go with it.
        m_place = std::min(covered->place, m_places.size() - 1);
        m_covered.erase(covered, m_covered.end());
    } else {
        m_place = firstFocusPlace(m_className, m_places);
    }
}

void FocusCursor::followPlaces(const Node& layer) {
    // Without live places the list depends on the class name alone, so it cannot have changed.
    if (!dynamic_cast<const LivePlaces*>(&layer)) return;
    std::vector<TouchTarget> places = placesOf(layer, m_className);
    const bool same = places.size() == m_places.size() &&
                      std::equal(places.begin(), places.end(), m_places.begin(),
                                 [](const TouchTarget& a, const TouchTarget& b) { return sameArea(a.area, b.area); });
    if (same) return;
    // The old areas are read before m_places is replaced, as the old indices mean nothing in the
    // new list.
    const std::optional<TouchArea> was = m_place ? std::optional(m_places[*m_place].area) : std::nullopt;
    const std::optional<std::size_t> carriedFrom =
        m_carriedFrom ? placeWith(places, m_places[*m_carriedFrom].area) : std::nullopt;
    std::optional<std::size_t> appeared;
    // The first area that was not there before, drop places excepted, since those only receive an
    // item.
    for (std::size_t i = 0; i < places.size() && !appeared; ++i)
        if (!placeWith(m_places, places[i].area) && places[i].use != TouchUse::Drop) appeared = i;
    m_places = std::move(places);
    m_carriedFrom = carriedFrom;
    // A place that comes up takes the focus, as a popup does; one that goes
    // leaves it on the place nearest to it.
    if (appeared && !m_held) {
        m_place = appeared;
    } else if (was) {
        // The same area may now have another index: with two places before it gone, 4 becomes 2.
        m_place = placeWith(m_places, *was);
        if (!m_place) {
            std::vector<TouchArea> areas;
            for (const TouchTarget& place : m_places)
                areas.push_back(place.area);
            m_place = placeNearest(areas, centreOf(*was));
        }
    } else if (!m_places.empty()) {
        m_place = firstFocusPlace(m_className, m_places);
    }
}

std::optional<TouchArea> FocusCursor::focused() {
    follow();
    if (!m_place) return std::nullopt;
    return m_places[*m_place].area;
}

void FocusCursor::press(FocusKey key) {
    // Counts every press, also one that changes nothing.
    ++m_presses;
    follow();
    switch (key) {
    case FocusKey::Touch:
        touch(key);
        break;
    case FocusKey::Carry:
        carry();
        break;
    // Back acts when it is released.
    case FocusKey::Back:
        break;
    default:
        move(key);
        break;
    }
}

// Releasing a direction key does nothing more than bring the places up to date.
void FocusCursor::release(FocusKey key) {
    follow();
    if (key == FocusKey::Back)
        m_director.backKeyReleased();
    else if (key == FocusKey::Touch || key == FocusKey::Carry)
        letGo(key);
}

std::optional<std::size_t> FocusCursor::itemSlot() const {
    for (std::size_t i = 0; i < m_places.size(); ++i)
        if (sameArea(m_places[i].area, kItemSlotOnScreen)) return i;
    return std::nullopt;
}

std::optional<std::size_t> FocusCursor::placeAfter(std::size_t from, FocusKey key, bool carrying) const {
    if (from >= m_places.size()) return std::nullopt;
    // The place it starts from first, then those the focus may go to: the
    // drop places while an item is carried, every place otherwise (a tap
    // lands on a drop place too), each area once.
    std::vector<TouchArea> areas{m_places[from].area};
    // Entry k of areas is place indices[k]. Carrying from place 3 with drops at 1 and 5 gives 3,
    // 1, 5, so an answer of 2 means place 5.
    std::vector<std::size_t> indices{from};
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        if (carrying && m_places[i].use != TouchUse::Drop) continue;
        const TouchArea& area = m_places[i].area;
        if (std::none_of(areas.begin(), areas.end(), [&](const TouchArea& a) { return sameArea(a, area); })) {
            areas.push_back(area);
            indices.push_back(i);
        }
    }
    std::optional<std::size_t> to;
    if (const std::optional<FocusDirection> direction = directionOf(key))
        to = placeToward(areas, 0, *direction);
    else if (key == FocusKey::Next || key == FocusKey::Previous)
        to = placeInReadingOrder(areas, 0, key == FocusKey::Next);
    // Entry 0 is the starting place itself, so it counts as no move.
    if (!to || *to == 0) return std::nullopt;
    return indices[*to];
}

void FocusCursor::move(FocusKey key) {
    if (!m_place) return;
    // A finger held on the item slot picks the item up as it moves off.
    if (m_held && !m_carrying && m_place == itemSlot()) {
        // Set before placeAfter is called, so that this first move already goes to drop places
        // only.
        m_carrying = true;
        m_carriedFrom = m_place;
    }
    const std::optional<std::size_t> to = placeAfter(*m_place, key, m_carrying);
    if (!to) return;
    m_place = to;
    // With no finger down only the focus moves, and the director hears nothing.
    if (!m_held) return;
    m_fingerAt = centreOf(m_places[*m_place].area);
    m_director.touchMove(m_fingerAt);
}

void FocusCursor::touch(FocusKey key) {
    // One finger at a time: a repeated press, or a second key while one is held, is ignored.
    if (m_held || !m_place) return;
    m_held = key;
    m_fingerAt = centreOf(m_places[*m_place].area);
    putDown(m_fingerAt);
}

void FocusCursor::carry() {
    const std::optional<std::size_t> slot = itemSlot();
    if (m_held || !slot) return;
    std::vector<TouchArea> drops;
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < m_places.size(); ++i)
        if (m_places[i].use == TouchUse::Drop) {
            drops.push_back(m_places[i].area);
            indices.push_back(i);
        }
    // Nothing has been sent or changed yet, so a layer without drop places is left as it was.
    if (drops.empty()) return;
    m_held = FocusKey::Carry;
    m_carrying = true;
    m_carriedFrom = m_place;
    // Measured from where the focus was, not from the slot, and taken before m_place changes. The
    // finger goes down on the slot and then moves to the nearest drop place in one press.
    const Point from = centreOf(m_places[m_place.value_or(*slot)].area);
    putDown(centreOf(m_places[*slot].area));
    m_place = indices[placeNearest(drops, from).value_or(0)];
    m_fingerAt = centreOf(m_places[*m_place].area);
    m_director.touchMove(m_fingerAt);
}

void FocusCursor::putDown(Point at) {
    ++m_fingersDown;
    m_lastDown = at;
    m_director.touchDown(at);
}

void FocusCursor::letGo(FocusKey key) {
    // Only the key that put the finger down can lift it; with no finger down nothing matches.
    if (m_held != key) return;
    m_held.reset();
    m_director.touchUp(m_fingerAt);
    if (!m_carrying) return;
    // The focus goes back to where the carrying started.
    m_carrying = false;
    // Empty if there was no focus when carrying began or its place has since gone; the focus then
    // stays where the item was let go.
    if (m_carriedFrom) m_place = m_carriedFrom;
    m_carriedFrom.reset();
}
