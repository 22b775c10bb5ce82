/*
 * Steps a figure across the room, keeping its x with the caller, and brings figures on.
 */
#include "stages/RoomWalk.h"

#include "platform/Sprite.h"
#include "ui/SpriteTable.h"

Stride walkStep(int& x, const Walk& walk, Sprite& figure) {
    if (x > walk.last) return Stride::Standing;
    x += walk.step;
    figure.setPosition(static_cast<float>(x), walk.y);
    // Tested again after the step, so Arrived marks the crossing frame.
    return x > walk.last ? Stride::Arrived : Stride::Walking;
}

void showFigure(Sprite& figure, const char* picture, Point position) {
    changePicture(figure, {picture}, {0, 0});
    figure.setPosition(position);
    figure.setVisible(true);
}
