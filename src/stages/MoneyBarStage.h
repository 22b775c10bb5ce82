#pragma once

#include "platform/Geometry.h"
#include "stage_framework/StageFrame.h"
#include "stage_framework/TouchRect.h"
#include "ui/LivePlaces.h"
#include "ui/TouchTargets.h"

#include <array>

// The rows of the money-bar room: the money, the bar with its filling, the
// hearts left, and the markers that float up from each miss.
enum MoneyBarRow { MoneyBarMoney, MoneyBarFrame, MoneyBarFilling, MoneyBarHeart, MoneyBarHeartsDigit, MoneyBarMarker1 };

inline constexpr std::size_t kMoneyBarMarkers = 7;
extern const std::array<SpriteLayout, 5 + kMoneyBarMarkers> kMoneyBarRoom;

// What one money bar makes of the shared reaction test.
struct MoneyBarLayout {
    StageLayout frame;
    // Frames until the bar is full and the money flashes up.
    int fillFrames = 0;
    // Width of the filling per frame.
    double fillFactor = 0;
    // The money goes away when its shown count reaches this.
    int shownLimit = 0;
    int hearts = 0;
    // Each loss lengthens the flash by a frame until the player has passed
    // this stage; the losses are kept in the save.
    bool easesAfterLosses = false;
};

// A bar fills, then the money flashes up somewhere for a moment: touching it
// wins, and every other touch above the inventory costs a heart.
class MoneyBarStage : public StageFrame, public LivePlaces {
public:
    bool init();
    static TouchTargets touchTargets();
    // The money while it shows.
    std::vector<TouchTarget> livePlaces() const override;

protected:
    explicit MoneyBarStage(const MoneyBarLayout& layout) : StageFrame(layout.frame), m_layout(layout) {}

private:
    struct Marker {
        int x = -100;
        int y = -100;
        int rise = 0;
    };

    void motionFunction() override;
    void stageTouchDown(Point p) override;
    std::vector<Node*> hudFadeList() const override;

    void moneyFunction();
    void markerFunction();
    void showFilling(float width);
    void placeMoney(int x, int y);
    int shownLimit() const;
    void miss(Point p);
    void showHearts();

    const MoneyBarLayout m_layout;
    TouchRect m_moneyBox{-100, -100, 74, 74};
    TouchRect m_touchBox{-100, -100, 1, 1};
    int m_barCounter = 0;
    int m_shownCounter = 0;
    int m_hearts = 0;
    std::array<Marker, kMoneyBarMarkers> m_markers{};
    int m_lastMarker = -1;
};
