#pragma once

#include "stages/StoneRunStage.h"

#include <memory>

// The stone run with hammers: knock the picture frame off the left wall,
// hang it on the right-hand nail, then break a hole into the wall it
// covered; the husband squeezes in while the stone passes.
class Stage16 final : public StoneRunStage {
public:
    Stage16();
    static std::unique_ptr<Stage16> createScene();
    static TouchTargets touchTargets();
    bool init() { return initFrame(); }

private:
    enum Phase { LeftNail = 2, RightNail, Wall };
    enum WallProgress { FrameOnWall, FrameOnFloor, FrameCarried, FrameHungRight, HoleInWall };

    void roomTouchDown(Point p) override;
    void dropItem(Point p) override;
    void prepareFunction() override;
    bool hidingPlaceReady() const override { return m_wallProgress == HoleInWall; }
    void comeOut() override;
    bool outOfHiding() const override { return true; }
    void swingHammer(const char* picture, Point at, Phase phase);
    void leftFrameFallFunction();

    int m_hammer1Taken = 0;
    int m_hammer2Taken = 0;
    int m_rightNailUsed = 0;
    int m_wallProgress = FrameOnWall;
    int m_fallingFrameY = 512;
};
