/*
 * Looks for a class name in the running scene's tree, the scene itself included, and can step the
 * director frame by frame until such a node turns up.
 */
#include "platform/DisplayQuery.h"

#include "platform/Director.h"

namespace {

bool containsClass(const Node& node, const std::string& className) {
    if (node.isGameClass() && node.className() == className) return true;
    for (const auto& child : node.children())
        if (containsClass(*child, className)) return true;
    return false;
}

}  // namespace

bool isOnDisplay(const Director& director, const std::string& className) {
    const Scene* running = director.runningScene();
    return running && containsClass(*running, className);
}

bool runUntilOnDisplay(Director& director, const std::string& className, long long attempts) {
    for (long long i = 0; i < attempts; ++i) {
        if (isOnDisplay(director, className)) return true;
        director.runFrame();
        if (director.hasEnded()) return true;
    }
    // The last frame may have brought the class up, so look once more; with attempts at 0 this is
    // the only look.
    return isOnDisplay(director, className);
}
