/*
 * Keeps the display tree: parents own their children, and a draw-order list is sorted again only
 * when asked for after a change. Adding or removing a node of a game class is also told to the
 * director's observer, if there is one. Removal detaches a node at once but parks it in a shared
 * list, which releaseRemovedNodes empties later.
 */
#include "platform/Node.h"

#include "platform/Director.h"
#include "platform/DisplayObserver.h"
#include "platform/Platform.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

#include <algorithm>
#include <cxxabi.h>
#include <typeinfo>

namespace {

std::uint64_t g_nextArrival = 1;
std::uint64_t g_nextScheduleOrder = 1;
std::uint64_t g_displayChanges = 0;

// Nodes taken off the display wait here until the dispatch that removed them
// has returned, so a popup may remove itself inside its own handler.
std::vector<std::unique_ptr<Node>>& removedNodes() {
    static std::vector<std::unique_ptr<Node>> nodes;
    return nodes;
}

DisplayObserver* displayObserver() {
    Platform* services = installedPlatform();
    return services ? services->director.observer() : nullptr;
}

}  // namespace

Node::Node() = default;
Node::~Node() = default;

std::uint64_t Node::displayChanges() {
    return g_displayChanges;
}

void Node::noteDisplayChange() {
    ++g_displayChanges;
}

void Node::setZ(int z) {
    if (z == m_z) return;
    m_z = z;
    // A fresh number puts the node last among its new equals: with arrivals 1, 2, 3 at z 0, 5, 5,
    // moving the first to 5 gives it arrival 4, behind both.
    m_arrival = g_nextArrival++;
    if (m_parent) m_parent->m_drawOrderStale = true;
    noteDisplayChange();
}

void Node::setOpacity(int opacity) {
    // Clamped before the comparison, so asking for 300 on a node already at 255 counts as no
    // change.
    change(m_opacity, std::clamp(opacity, 0, 255));
}

void Node::adoptChild(std::unique_ptr<Node> child, int z) {
    Node* raw = child.get();
    if (raw->m_parent) return;  // a node stands in one place only
    raw->m_parent = this;
    raw->m_z = z;
    raw->m_arrival = g_nextArrival++;
    m_children.push_back(std::move(child));
    m_drawOrderStale = true;
    noteDisplayChange();
    if (raw->isGameClass())
        if (DisplayObserver* observer = displayObserver()) observer->popupAdded(raw->className(), z);
}

void Node::removeFromParent() {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return;
    // Ownership moves out before the erase, which would otherwise destroy this node while its own
    // method is running.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    m_parent->m_drawOrderStale = true;
    m_parent = nullptr;
    noteDisplayChange();
    if (isGameClass())
        if (DisplayObserver* observer = displayObserver()) observer->popupRemoved(className());
    removedNodes().push_back(std::move(self));
}

void Node::releaseRemovedNodes() {
    // Destroying a node may remove further nodes; keep going until calm.
    while (!removedNodes().empty()) {
        // The batch leaves the shared list first, because destructors may append to that list
        // while the batch is being cleared; those nodes wait for the next round.
        auto batch = std::move(removedNodes());
        removedNodes().clear();
        batch.clear();
    }
}

const std::vector<Node*>& Node::childrenInDrawOrder() const {
    if (m_drawOrderStale) {
        m_drawOrder.clear();
        for (const auto& child : m_children)
            m_drawOrder.push_back(child.get());
        // Siblings have distinct arrival numbers, so no two compare equal and the unstable
        // std::sort still gives one fixed order.
        std::sort(m_drawOrder.begin(), m_drawOrder.end(), [](const Node* a, const Node* b) {
            return a->m_z != b->m_z ? a->m_z < b->m_z : a->m_arrival < b->m_arrival;
        });
        m_drawOrderStale = false;
    }
    return m_drawOrder;
}

const Node& Node::root() const {
    const Node* node = this;
    while (node->m_parent)
        node = node->m_parent;
    return *node;
}

void Node::schedule(std::function<void()> perFrame) {
    m_perFrame = std::move(perFrame);
    m_scheduleOrder = g_nextScheduleOrder++;
}

std::string classNameOf(const std::type_info& type) {
    const char* mangled = type.name();
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence std::free as the deleter; if it fails, the
    // mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

std::string Node::className() const {
    if (!isGameClass()) return "Sprite";
    return classNameOf(typeid(*this));
}

bool Node::isGameClass() const {
    // typeid sees the dynamic type, so a class derived from Scene or Sprite counts as a game
    // class. Inside a base constructor or destructor it would see only that base.
    const std::type_info& type = typeid(*this);
    return type != typeid(Node) && type != typeid(Sprite) && type != typeid(Scene);
}
