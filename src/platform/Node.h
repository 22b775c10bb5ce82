#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

// The single touch as a screen or popup sees it. began answers whether the
// node claims the touch; only the claimer gets its moves and its up.
struct TouchListener {
    std::function<bool(Point)> began;
    std::function<void(Point)> moved;
    std::function<void(Point)> ended;
};

// A scene-graph node. Parents own their children; everybody else keeps plain
// pointers. A node taken off the display is destroyed only once the dispatch
// that removed it has returned (see releaseRemovedNodes).
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    void setPosition(float x, float y) { change(m_position, Point{x, y}); }
    void setPosition(Point p) { change(m_position, p); }
    Point position() const { return m_position; }
    void setAnchorPoint(float x, float y) { change(m_anchor, Point{x, y}); }
    Point anchorPoint() const { return m_anchor; }
    void setContentSize(Size size) { change(m_contentSize, size); }
    Size contentSize() const { return m_contentSize; }
    // A new z also makes the node the last-added among equals, as re-adding would.
    void setZ(int z);
    int z() const { return m_z; }
    void setVisible(bool visible) { change(m_visible, visible); }
    bool isVisible() const { return m_visible; }
    // 0..255, applies to this node only, not its children.
    void setOpacity(int opacity);
    int opacity() const { return m_opacity; }
    void setScale(float scale) { change(m_scale, scale); }
    float scale() const { return m_scale; }
    // Degrees, positive turns clockwise on screen.
    void setRotation(float degrees) { change(m_rotation, degrees); }
    float rotation() const { return m_rotation; }
    void setFlippedX(bool flipped) { change(m_flippedX, flipped); }
    bool isFlippedX() const { return m_flippedX; }

    template <class T>
    T* addChild(std::unique_ptr<T> child, int z) {
        T* raw = child.get();
        if (raw) adoptChild(std::move(child), z);
        return raw;
    }
    template <class T>
    T* addChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        if (raw) adoptChild(std::move(child), raw->z());
        return raw;
    }
    // Detaches at once; the node is destroyed after the current dispatch.
    void removeFromParent();
    Node* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<Node>>& children() const { return m_children; }
    // Children sorted by z, equal z in the order they were added. Valid
    // until the children change.
    const std::vector<Node*>& childrenInDrawOrder() const;
    // The top of this node's tree: the screen it stands on, or itself.
    const Node& root() const;

    // One callback per frame while the node is on display.
    void schedule(std::function<void()> perFrame);
    void setTouchListener(TouchListener listener) { m_touch = std::move(listener); }
    void setBackKeyListener(std::function<void()> listener) { m_backKey = std::move(listener); }
    const std::function<void()>& perFrameCallback() const { return m_perFrame; }
    std::uint64_t scheduleOrder() const { return m_scheduleOrder; }
    const TouchListener& touchListener() const { return m_touch; }
    const std::function<void()>& backKeyListener() const { return m_backKey; }

    // The game's own classes (screens, popups) are named after their class;
    // the engine's plain nodes are not game classes.
    std::string className() const;
    bool isGameClass() const;

    // Destroys the nodes removed so far; called by the director once a
    // dispatch or a frame step has returned.
    static void releaseRemovedNodes();

    // Counts every change that can alter a drawing: a property that takes a
    // new value, a picture, a child added or removed, a new screen. Whoever
    // draws keeps the count of its last drawing; while it stays the same,
    // drawing again would show the very same picture.
    static std::uint64_t displayChanges();
    static void noteDisplayChange();

protected:
    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        noteDisplayChange();
    }

private:
    void adoptChild(std::unique_ptr<Node> child, int z);

    Point m_position{};
    Point m_anchor{0, 0};
    Size m_contentSize{};
    int m_z = 0;
    std::uint64_t m_arrival = 0;
    bool m_visible = true;
    int m_opacity = 255;
    float m_scale = 1.0f;
    float m_rotation = 0.0f;
    bool m_flippedX = false;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    mutable std::vector<Node*> m_drawOrder;
    mutable bool m_drawOrderStale = false;
    std::function<void()> m_perFrame;
    std::uint64_t m_scheduleOrder = 0;
    TouchListener m_touch;
    std::function<void()> m_backKey;
};

// The name className() gives a node of this type ("SelectScene").
std::string classNameOf(const std::type_info& type);

// Builds a game node the way every screen and popup is built: allocate, then
// run its init(); a failed build yields no object.
template <class T>
std::unique_ptr<T> buildNode() {
    auto node = std::make_unique<T>();
    if (!node->init()) return nullptr;
    return node;
}
