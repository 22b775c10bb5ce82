#pragma once

#include "stage_framework/StageFrame.h"
#include "ui/TouchTargets.h"

#include <array>
#include <span>

// The rows of a snake room's table, in the order they are built.
enum SnakeRow { SnakeCoin, SnakeTree, SnakeUpperObject, SnakeFlute, SnakeHusband, SnakeSnake };

// Places both snake rooms share.
inline constexpr TouchArea kSnakeTreeArea{10, 346, 470, 950};
inline constexpr TouchArea kSnakeTreeCrown{10, 346, 700, 950};
inline constexpr TouchArea kSnakeTreeTrunk{10, 346, 470, 699};
inline constexpr TouchArea kSnakeCoinArea{527, 621, 328, 422};
inline constexpr TouchArea kSnakeFluteArea{90, 250, 230, 280};
inline constexpr TouchArea kSnakeDropArea{420, 600, 230, 370};
// Where item 2 pokes the snake, from further right (stage 8).
inline constexpr TouchArea kSnakePokeArea{500, 640, 290, 480};

// What one snake room makes of the shared puzzle: which object lands
// higher and when each one falls, what the sleeping snake looks like, how
// the snake scares the husband off, and whether the upper object is the
// golden flute (which plays the tune too) or item 2 (which pokes the snake).
struct SnakeLayout {
    StageLayout frame;
    int upperItem = 0;
    TouchArea upperArea;
    // The tree touch on which each object drops.
    int upperTouch = 0;
    int fluteTouch = 0;
    const char* asleepPicture = nullptr;
    bool goldenFlute = false;
    // The husband walks up to the awake snake.
    std::span<const Cue> walkUp;
    // Stage 8: he pokes it with item 2.
    std::span<const Cue> poke;
    // Stage 15: the tune on the ordinary flute only angers it.
    std::span<const Cue> roused;
};

// The snake rears at the husband, he takes fright and leaves: game over 7.
constexpr std::array<Cue, 4> snakeScaresHusband(void (Sound::*angrySound)() const, const char* angryPicture,
                                                Point frightenedAt) {
    return {{
        {10, angrySound, SnakeSnake, {angryPicture}},
        {20, &Sound::voicenolamsound, SnakeHusband, {"Action/action9.png"}, frightenedAt},
        {90, nullptr, SnakeHusband, {}, {}, Show::Hidden},
        {.at = 120, .gameOver = 7},
    }};
}

// A big tree on the left, a snake coiled on the coin on the right. Shaking
// the tree drops two objects; a flute dropped on the snake opens the piano,
// and a tune played through puts the snake to sleep so the coin can be
// taken. Every other way with the snake loses.
class SnakeStage : public StageFrame {
public:
    bool init();

protected:
    explicit SnakeStage(const SnakeLayout& layout) : StageFrame(layout.frame), m_layout(layout) {}

private:
    enum Phase { WalkUp = 1, Roused, Poke, Falling };
    enum ObjectState { InTree, Falls, OnGround, PickedUp };

    struct TreeObject {
        int state = InTree;
        int x = 0;
        int y = 950;
        int landing = 0;
    };

    void motionFunction() override;
    void stageTouchDown(Point p) override;
    void dropItem(Point p) override;
    void pianoResultFunction();
    void treeFunction();
    void shakeFunction();
    void fallFunction(TreeObject& object, Sprite& picture);
    void nampyunFunction();
    // He walks up by step while his x is at most the first bound; once past
    // the second the scene's cues count.
    void approachFunction(int step, int walksWhileAtMost, int arrivedPast, std::span<const Cue> cues);
    void touchTree();
    void dropFromTree(TreeObject& object, Sprite& picture);
    void pickUpFromGround(TreeObject& object, int item, SnakeRow row);

    const SnakeLayout m_layout;
    int m_shake = 0;
    int m_shakePhase = 0;
    int m_shakeOffset = 0;
    int m_treeTouches = 0;
    TreeObject m_flute{InTree, 106, 950, 250};
    TreeObject m_upperObject{InTree, 95, 950, 350};
    int m_husbandX = 0;
};
