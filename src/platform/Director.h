#pragma once

#include "platform/Geometry.h"
#include "platform/Scene.h"
#include "platform/View.h"

#include <memory>
#include <vector>

class DisplayObserver;
class Renderer;

// Runs the screens: one running scene, replacements applied at the start of
// the next frame, per-frame callbacks, touch and back-key dispatch.
class Director {
public:
    Director();
    ~Director();

    View* view() const { return m_view.get(); }
    void setView(std::unique_ptr<View> view) { m_view = std::move(view); }
    void setContentScaleFactor(float factor) { m_contentScale = factor; }
    float contentScaleFactor() const { return m_contentScale; }
    void setDisplayStats(bool on) { m_displayStats = on; }
    bool displayStats() const { return m_displayStats; }
    void setAnimationInterval(double seconds) { m_interval = seconds; }
    double animationInterval() const { return m_interval; }

    // The first screen runs at once.
    void runWithScene(std::unique_ptr<Scene> scene);
    // Takes over at step 1 of the next frame; the old screen gets no more
    // input or frames from now on. An empty scene is ignored.
    void replaceScene(std::unique_ptr<Scene> scene);
    Scene* runningScene() const { return m_running.get(); }
    bool isAcceptingInput(const Node& node) const;

    void end();
    // Destroys every screen now; for shutting a run down.
    void releaseScenes();
    bool hasEnded() const { return m_ended; }
    // Background and foreground: no frame runs while stopped.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    // One frame: pending replacement, per-frame callbacks, drawing.
    // Does nothing (and returns false) while stopped or after the end.
    bool runFrame();
    long framesRun() const { return m_frames; }

    void touchDown(Point p);
    void touchMove(Point p);
    void touchUp(Point p);
    void backKeyReleased();

    void setRenderer(Renderer* renderer) { m_renderer = renderer; }
    void setObserver(DisplayObserver* observer) { m_observer = observer; }
    DisplayObserver* observer() const { return m_observer; }

private:
    bool inputOpen() const;
    void afterDispatch();
    void collectInDrawOrder(Node& node, std::vector<Node*>& out) const;

    std::unique_ptr<View> m_view;
    float m_contentScale = 1.0f;
    bool m_displayStats = true;
    double m_interval = 1.0 / 60;
    std::unique_ptr<Scene> m_running;
    std::unique_ptr<Scene> m_pending;
    bool m_ended = false;
    bool m_animating = true;
    long m_frames = 0;
    Node* m_touchClaimer = nullptr;
    Renderer* m_renderer = nullptr;
    DisplayObserver* m_observer = nullptr;
    // Reused every frame and dispatch, to keep the frame free of allocations.
    std::vector<Node*> m_walk;
    std::vector<Node*> m_due;
};
