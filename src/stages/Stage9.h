#pragma once

#include "stage_framework/StageFrame.h"
#include "ui/TouchTargets.h"

#include <memory>

// The menu button has fallen into the room: carried back up to its corner,
// it works again, and the menu's card leads on to the next stage. The room
// has no other way out and no way to lose.
class Stage9 final : public StageFrame {
public:
    static std::unique_ptr<Stage9> createScene();
    static TouchTargets touchTargets();
    Stage9();
    bool init();

private:
    enum MenuState { MenuInRoom, MenuCarried, MenuBack };

    void stageTouchDown(Point p) override;
    void dropItem(Point p) override;
    bool menuEnabled() const override { return m_menuState == MenuBack; }

    int m_menuState = MenuInRoom;
};
