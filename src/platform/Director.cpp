/*
 * Drives the running screen: each frame puts a pending screen in place, runs the per-frame
 * callbacks, releases removed nodes and draws. Touches and the back key arrive between frames and
 * walk the same tree in reverse draw order, so what is drawn on top is asked first. A pending
 * replacement, a stopped animation or the end closes input. Callbacks may change the tree or ask
 * for another screen while a walk is under way, so each node is checked again just before its
 * turn.
 */
#include "platform/Director.h"

#include "platform/DisplayObserver.h"
#include "platform/Platform.h"
#include "platform/Renderer.h"
#include "platform/Store.h"

#include <algorithm>

Director::Director() = default;

Director::~Director() {
    releaseScenes();
}

void Director::releaseScenes() {
    // The claimer points into a screen's tree, so it is forgotten before the screens are
    // destroyed.
    m_touchClaimer = nullptr;
    m_pending.reset();
    m_running.reset();
    Node::releaseRemovedNodes();
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (!scene || m_running) return;
    m_running = std::move(scene);
    Node::noteDisplayChange();
    if (m_observer) m_observer->screenStarted(m_running->className());
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    if (!m_running) {
        runWithScene(std::move(scene));
        return;
    }
    // A second call before the next frame destroys the screen still waiting from the first, which
    // then never runs.
    m_pending = std::move(scene);
}

bool Director::isAcceptingInput(const Node& node) const {
    // The root test turns away nodes taken out of the tree as well as those of a screen not yet
    // running.
    return inputOpen() && &node.root() == m_running.get();
}

bool Director::inputOpen() const {
    return m_running && !m_pending && !m_ended && m_animating;
}

void Director::end() {
    if (m_ended) return;
    m_ended = true;
    if (m_observer) m_observer->applicationEnded();
}

bool Director::runFrame() {
    if (m_ended || !m_animating) return false;
    ++m_frames;

    if (m_pending) {
        m_touchClaimer = nullptr;
        // The old screen is kept alive until the new one is in place and announced, and destroyed
        // only then.
        std::unique_ptr<Scene> old = std::move(m_running);
        m_running = std::move(m_pending);
        Node::noteDisplayChange();
        if (m_observer) m_observer->screenStarted(m_running->className());
        old.reset();
    }

    if (m_running) {
        // Only the callbacks present when the step begins run in it, in the
        // order they were registered.
        m_walk.clear();
        collectInDrawOrder(*m_running, m_walk);
        m_due.clear();
        for (Node* node : m_walk)
            if (node->perFrameCallback()) m_due.push_back(node);
        // Callbacks run in order of registration, whatever the draw order of their nodes.
        std::sort(m_due.begin(), m_due.end(),
                  [](const Node* a, const Node* b) { return a->scheduleOrder() < b->scheduleOrder(); });
        for (Node* node : m_due) {
            // A callback that ends the game or replaces the screen keeps the remaining ones from
            // running.
            if (m_ended || m_pending) break;
            if (&node->root() != m_running.get()) continue;
            // Works on a copy, so the callback can replace or clear the node's own without
            // destroying itself in mid-call.
            auto callback = node->perFrameCallback();
            callback();
        }
    }
    afterDispatch();
    if (Platform* services = installedPlatform()) services->store.frameEnded();

    if (m_renderer && m_running) m_renderer->drawFrame(*m_running);
    return true;
}

void Director::collectInDrawOrder(Node& node, std::vector<Node*>& out) const {
    const std::vector<Node*>& ordered = node.childrenInDrawOrder();
    // Relies on the children being sorted by z: with -1, 0 and 2, the first comes before the
    // parent and the other two after it.
    auto firstAbove = std::find_if(ordered.begin(), ordered.end(), [](const Node* c) { return c->z() >= 0; });
    for (auto it = ordered.begin(); it != firstAbove; ++it)
        collectInDrawOrder(**it, out);
    out.push_back(&node);
    for (auto it = firstAbove; it != ordered.end(); ++it)
        collectInDrawOrder(**it, out);
}

void Director::afterDispatch() {
    // Must come before the release below, which could leave the claimer pointing at a destroyed
    // node.
    if (m_touchClaimer && !isAcceptingInput(*m_touchClaimer)) m_touchClaimer = nullptr;
    Node::releaseRemovedNodes();
}

void Director::touchDown(Point p) {
    m_touchClaimer = nullptr;
    if (!inputOpen()) return;
    m_walk.clear();
    collectInDrawOrder(*m_running, m_walk);
    // A list of its own, since a callback that leads to another dispatch would refill m_walk
    // during the loop.
    std::vector<Node*> listeners;
    for (auto it = m_walk.rbegin(); it != m_walk.rend(); ++it)
        if ((*it)->touchListener().began) listeners.push_back(*it);
    for (Node* node : listeners) {
        if (!isAcceptingInput(*node)) continue;
        auto began = node->touchListener().began;
        // The first listener to return true gets the later moves and the lift; those beneath it
        // are not asked.
        if (began(p)) {
            m_touchClaimer = node;
            break;
        }
    }
    afterDispatch();
}

void Director::touchMove(Point p) {
    if (m_touchClaimer && isAcceptingInput(*m_touchClaimer)) {
        auto moved = m_touchClaimer->touchListener().moved;
        if (moved) moved(p);
    }
    afterDispatch();
}

void Director::touchUp(Point p) {
    Node* claimer = m_touchClaimer;
    // Cleared before the callback, so a touch begun from inside it keeps its own claimer.
    m_touchClaimer = nullptr;
    if (claimer && isAcceptingInput(*claimer)) {
        auto ended = claimer->touchListener().ended;
        if (ended) ended(p);
    }
    afterDispatch();
}

void Director::backKeyReleased() {
    if (!inputOpen()) return;
    m_walk.clear();
    collectInDrawOrder(*m_running, m_walk);
    std::vector<Node*> listeners;
    for (auto it = m_walk.rbegin(); it != m_walk.rend(); ++it)
        if ((*it)->backKeyListener()) listeners.push_back(*it);
    // Unlike a touch, the key goes on to every listener, until one of them closes input, for
    // instance by replacing the screen.
    for (Node* node : listeners) {
        if (!isAcceptingInput(*node)) continue;
        auto listener = node->backKeyListener();
        listener();
    }
    afterDispatch();
}
