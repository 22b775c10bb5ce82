#pragma once

#include "focus/FocusKeys.h"
#include "focus/FocusMoves.h"
#include "ui/TouchTargets.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class Director;
class Node;

// Play without a pointer: a focus over the places of the screen or popup on
// top (the one a touch would go to), moved by arrow keys, the d-pad or the
// stick and in reading order, and a finger put down at the focused place's
// centre while the touch key is held. The game gets the touches a finger
// would give it, at design points, and cannot tell.
//
// A finger put down on the item slot carries the item: the focus then moves
// among the places an item is dropped on only (else it visits them all), the finger with it, and
// letting go drops it there. The carry key does all of it from anywhere on a
// stage. A popup coming up takes the focus; when it goes, the focus is back
// where it was on the screen below.
class FocusCursor {
public:
    explicit FocusCursor(Director& director);

    void press(FocusKey key);
    void release(FocusKey key);

    // The place the focus is on now, for the host to draw; nothing when the
    // screen on top has no place to touch.
    std::optional<TouchArea> focused();
    // The touch or carry key holds a finger down.
    bool holdsTouch() const { return m_held.has_value(); }
    // Keys and buttons pressed so far: a host shows the focus after one.
    long presses() const { return m_presses; }
    // Fingers put down so far, and where the last one went down.
    long fingersDown() const { return m_fingersDown; }
    Point lastFingerDown() const { return m_lastDown; }

    // For planning key play: the places of the screen or popup on top, the
    // one focused, and where a move key would take the focus from a place
    // (among the drop places while carrying) without taking it there.
    const std::vector<TouchTarget>& places() {
        follow();
        return m_places;
    }
    std::optional<std::size_t> place() const { return m_place; }
    std::optional<std::size_t> placeAfter(std::size_t from, FocusKey key, bool carrying) const;

private:
    struct Covered {
        const Node* layer;
        std::string className;
        std::size_t place;
    };

    // Catches up with what is on display: a new screen or popup on top.
    void follow();
    // The same screen or popup on top, whose places moved or came and went.
    void followPlaces(const Node& layer);
    void move(FocusKey key);
    void touch(FocusKey key);
    void carry();
    void letGo(FocusKey key);
    void putDown(Point at);
    std::optional<std::size_t> itemSlot() const;

    Director& m_director;
    const Node* m_layer = nullptr;
    std::string m_className;
    std::vector<TouchTarget> m_places;
    std::optional<std::size_t> m_place;
    std::vector<Covered> m_covered;
    std::optional<FocusKey> m_held;
    Point m_fingerAt;
    bool m_carrying = false;
    std::optional<std::size_t> m_carriedFrom;
    long m_presses = 0;
    long m_fingersDown = 0;
    Point m_lastDown;
};
