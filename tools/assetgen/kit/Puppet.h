#pragma once

#include "tools/assetgen/kit/Style.h"

#include <cairo.h>

// The one puppet every person of the game is drawn with: a jointed body
// (head, torso, two arms and two legs with elbows and knees) dressed as one of
// the figures, posed by a row of angles, with a face and, in the hands,
// whatever a picture needs. The same figure in two poses is recognisably
// the same person.

enum class Who {
    Husband,  // short, round, blue shirt, a tuft of dark hair: the player's hero
    Wife,     // taller, red dress with a white apron, hair in a bun
    Runner,   // the sprinter in stage 18's race: track vest and headband
    Spirit,   // the pale floating spirit of the tree and the hose: no legs, a wispy tail
};

enum class Facing { Left, Front, Right };

enum class Face {
    Calm,
    Happy,
    Sly,  // tempted, scheming: narrowed eyes, one-sided grin
    Surprised,
    Pain,  // eyes shut tight, mouth wide
    Angry,
    Scared,
    Sleepy,
    Crying,
    Shout,
};

// A limb's two joints in degrees from hanging straight down; positive swings
// it towards where the figure faces (for a front-facing figure: outwards).
struct Limb {
    double upper = 0;
    double lower = 0;
};

struct Pose {
    Facing facing = Facing::Front;
    Face face = Face::Calm;
    double lean = 0;      // the torso, degrees, positive towards where the figure faces
    double headTilt = 0;  // degrees, positive towards where the figure faces
    Limb nearArm;         // the arm on the viewer's side (for Front: the figure's left, seen on the right)
    Limb farArm;
    Limb nearLeg;
    Limb farLeg;
    double squash = 1.0;  // below 1: pressed flat (the stone), above: stretched
};

// Where a figure stands: the point between its feet, in the canvas's frame,
// and its height standing upright.
struct Placement {
    double x = 0;
    double y = 0;
    double height = 0;
};

struct Point2 {
    double x = 0;
    double y = 0;
};

// Where the figure's parts ended up, for props and effects drawn after it.
struct FigureJoints {
    Point2 head;  // centre of the head
    double headRadius = 0;
    Point2 nearHand;
    Point2 farHand;
    double nearHandAngle = 0;  // the forearm's direction, degrees, 0 = pointing down
    double farHandAngle = 0;
};

FigureJoints drawFigure(cairo_t* cr, Who who, const Pose& pose, Placement at);
