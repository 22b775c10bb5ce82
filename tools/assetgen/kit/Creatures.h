#pragma once

#include "tools/assetgen/kit/Puppet.h"

#include <cairo.h>

// The animals of the game, one design each, drawn by one function with the
// few states the rooms show. Each stands like a figure of the puppet: at
// (x, y), the point under its feet (the middle of the underside for the
// snake, the middle of the body for the flying bee), `height` tall as
// it sits or flies, facing left or right (Front is drawn as Right).

enum class CatPose {
    Sit,      // sitting upright, tail curled round, watching
    Walk,     // on all fours, one step
    WalkToo,  // the other step of the walk
    Eat,      // head down into a bowl in front of it
    Chew,     // head lifted, chewing, eyes shut with pleasure
    Hiss,     // back arched, fur up, fangs out
    Pounce,   // leaping forwards, paws out
};
void drawCat(cairo_t* cr, CatPose pose, Facing facing, Placement at);

enum class MousePose {
    Sit,     // on its haunches, whiskers out, looking
    Run,     // stretched out running
    Squeak,  // up on its hind legs, mouth open: caught
};
void drawMouse(cairo_t* cr, MousePose pose, Facing facing, Placement at);
// The mouse's face alone, fitted in a square of `size`: reads from 20 pixels.
void drawMouseFace(cairo_t* cr, Point2 centre, double size);

enum class SnakeMood {
    Awake,   // coiled, head up, tongue out, watching
    Angry,   // reared high, mouth wide, fangs, hood spread
    Asleep,  // coiled flat, head resting on the coil, eyes shut
};
void drawSnake(cairo_t* cr, SnakeMood mood, Facing facing, Placement at);

// The bee in flight; `wingsUp` gives the other frame of its beating wings.
// `angry` gives it a frown and a bared sting.
void drawBee(cairo_t* cr, bool wingsUp, bool angry, Facing facing, Placement at);

// A spider hanging from its thread (from the top of the canvas to it).
void drawSpider(cairo_t* cr, Placement at);
