#pragma once

#include "stage_framework/StageFrame.h"
#include "stages/TreeShake.h"
#include "ui/TouchTargets.h"

#include <memory>

// The apple tree and the trap: the money lies behind a trap. Shaking the
// tree brings down an apple (that he must not eat) and, later, item 2, which
// he carries to the trap so that it snaps shut on it instead of on him.
class Stage5 final : public StageFrame {
public:
    static std::unique_ptr<Stage5> createScene();
    static TouchTargets touchTargets();
    Stage5();
    bool init();

private:
    enum Scene { AppleFalls = 1, ItemFalls, AppleEaten, MoneyWalk, ItemToTrap };
    enum AppleState { AppleInTree, AppleFalling, AppleOnGround, AppleBeingEaten };
    enum ItemState { ItemInTree, ItemFalling, ItemOnGround, ItemCarried, ItemCarriedToTrap, TrapSprung };

    // Something shaken out of the tree on its way down.
    struct Drop {
        int x;
        int y;
    };

    void motionFunction() override;
    void stageTouchDown(Point p) override;
    void dropItem(Point p) override;
    std::vector<Node*> hudFadeList() const override;
    void touchTree();
    void appleFunction();
    void treeFunction();
    void dutFunction();
    bool fallFunction(Drop& drop, int lastDriftX, int ground, Sprite& picture);

    TreeShake m_shake;
    int m_treeTouches = 0;
    int m_appleState = AppleInTree;
    int m_itemState = ItemInTree;
    Drop m_apple{198, 877};
    Drop m_item{115, 870};
    int m_husbandX = 0;
};
