#pragma once

#include "stage_framework/StageFrame.h"
#include "ui/SpriteTable.h"
#include "ui/TouchTargets.h"

// The rows every stone room's table starts with (kStoneRunSprites); a
// room's own rows follow.
enum StoneRow { StoneMoney, StoneBell, StoneHusband, StoneStone, kStoneRows };

// The money, the bell, the husband off the left edge and the stone off the
// right.
inline constexpr SpriteLayout kStoneRunSprites[] = {
    {{"Stage/money.png"}, {537, 248}, {0, 0}, 30},
    {{"Stage/warningbell1.png"}, {156, 789}, {0, 0}, 30},
    {{"Action/action3-1.png"}, {-250, 194}, {0, 0}, 21},
    {{"Stage/bigstone.png"}, {948, 492}, {0.5f, 0.5f}, 32},
};

// The money on the floor at the right: touching it starts the run.
inline constexpr TouchArea kStoneMoneyArea{527, 621, 238, 332};

// What one stone room makes of the run: when the husband sees the stone
// coming, and how he looks and sounds getting into his hiding place.
struct StoneRunLayout {
    StageLayout frame;
    int surpriseOffset = 0;
    Picture hidingPose;
    Point hidingPosition;
    void (Sound::*hidingSound)() const = nullptr;
};

// The money lies at the right. Touching it sends the husband in from the
// left under a ringing bell; a big stone rolls in from the right, and unless
// a hiding place was made beforehand it flattens him. Hidden, he lets it
// pass, comes out and walks to the money. Each room prepares its own hiding
// place and says how he gets out of it.
class StoneRunStage : public StageFrame {
protected:
    explicit StoneRunStage(const StoneRunLayout& layout) : StageFrame(layout.frame), m_layout(layout) {}

    // The room's hiding place is ready for him.
    virtual bool hidingPlaceReady() const = 0;
    // He has just got in.
    virtual void enterHidingPlace() {}
    // The stone has passed: he starts to come out.
    virtual void comeOut() = 0;
    // Out of the hiding place and on his way to the money.
    virtual bool outOfHiding() const = 0;
    // The room's own work in each frame of the run, after the stone's.
    virtual void hiddenFunction() {}
    // The room's preparations, in the frames before the run.
    virtual void prepareFunction() {}
    virtual void roomTouchDown(Point) {}

    // The walk animation starts again with this picture, from here.
    void startWalking(const char* picture);
    void setHusbandX(int x) { m_husbandX = x; }

private:
    enum Phase { StoneRun = 1 };
    enum Hiding { Exposed = 0, Hidden = 1, ComingOut = 2, Lost = 9, AtTheMoney = 111 };

    void motionFunction() override;
    void stageTouchDown(Point p) override;
    void stoneRunFunction();
    void bellFunction();
    void walkFunction();
    void walkInFunction();
    void stoneFunction();
    void surpriseFunction();
    void hideFunction();
    void flattenFunction();
    void walkToMoneyFunction();
    void clearCountdownFunction();
    void placeHusband(float y);

    const StoneRunLayout m_layout;
    int m_hiding = Exposed;
    int m_flattened = 0;
    int m_husbandX = -250;
    int m_stoneOffset = 650;
    int m_stoneRotation = 0;
    int m_surpriseCounter = 0;
    int m_walking = 0;
    int m_walkCounter = 0;
    int m_bellPictureCounter = 0;
    int m_bellSoundCounter = 0;
    int m_stoneSoundCounter = 0;
    int m_finalCounter = 0;
};
