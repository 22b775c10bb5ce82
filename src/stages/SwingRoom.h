#pragma once

#include "ui/SpriteTable.h"
#include "ui/TouchArea.h"

#include <array>

class Sprite;

// The room with the swing: a coin hanging out of reach at the top, two
// stones swinging under a bar, the floor low at the bottom. Watering,
// felling and flying all happen in it.
inline constexpr int kSwingRoomLineHeight = 300;

// The first rows of a swing room's table.
enum SwingRow { SwingCoin, SwingBar, SwingStone1, SwingStone2, kSwingRows };

inline constexpr TouchArea kSwingCoinArea{274, 368, 942, 1036};

// The coin, the bar (its picture tells how wide its gap is) and the two
// stones hanging from their top points.
constexpr std::array<SpriteLayout, kSwingRows> swingRoomSprites(const char* bar, float stone1X, float stone2X) {
    constexpr float kStoneTop = 904;
    return {{
        {{"Stage/money.png"}, {284, 952}, {0, 0}, 5},
        {{bar}, {0, 880}, {0, 0}, 12},
        {{"Stage/swingstone.png"}, {stone1X, kStoneTop}, {0.5f, 1}, 13},
        {{"Stage/swingstone.png"}, {stone2X, kStoneTop}, {0.5f, 1}, 13},
    }};
}

// Both stones swing together about their tops, out to 30 degrees one way
// and back; a slow swing shows only a third of its angle.
class Swing {
public:
    constexpr Swing(int step, int divisor) : m_step(step), m_divisor(divisor) {}
    // One frame of the swing for the two stones.
    void swingFunction(Sprite& stone1, Sprite& stone2);

private:
    static constexpr int kReach = 30;

    int m_step;
    int m_divisor;
    int m_angle = 0;
    int m_phase = 0;
};
